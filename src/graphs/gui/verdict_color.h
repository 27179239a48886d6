#pragma once
#include <QColor>

#include "interaction/interaction_results.h"

namespace vesk {

// The colour of a predicted condition wherever the program shows one (the
// zones of the critical-interburden chart, the cells of the design map):
// pure green, yellow and red; light grey for a case without a verdict.
QColor VerdictColor(InteractionVerdict verdict);

}  // namespace vesk
