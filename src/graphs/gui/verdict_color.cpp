/*
 * Maps an interaction verdict to its display colour; None, or any value outside the three named
 * verdicts, falls through to light grey.
 */
#include "graphs/gui/verdict_color.h"

namespace vesk {

QColor VerdictColor(InteractionVerdict verdict) {
    switch (verdict) {
        case InteractionVerdict::Green: return {0, 255, 0};
        case InteractionVerdict::Yellow: return {255, 255, 0};
        case InteractionVerdict::Red: return {255, 0, 0};
        case InteractionVerdict::None: break;
    }
    return {211, 211, 211};
}

}  // namespace vesk
