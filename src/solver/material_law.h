#pragma once
// The material laws of the element stress: each material's parameters
// with the quotients its law uses, and the law of one element.
#include <array>
#include <cstdint>

#include "exponential.h"
#include "veskjirn2d_doc.h"

namespace veskjirn {

// The parameters of one material with the quotients its law uses on every
// element worked out once per call (the same operations on the same values).
struct Law {
    int32_t type = 0;
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    double initialSlope = 0;  // p1 / p2 (types 2..4)
    double hardening = 0;     // b = (p2 - p1) / p3 (type 5)
    double scale = 0;         // p1 / b (type 5)
};

std::array<Law, kMaterialSlots> MakeLaws(const CVeskJirn2DDoc& doc);

// The law of one material with its scalar cases, for one element of strain e;
// `previous` is the element's stress before the call (openings only).
inline double OneElement(const Law& law, int32_t m, double e, double previous, double rockModulus,
                         int& error) {
    if (m < kMaterialSlots) {
        switch (m >= 0 ? law.type : 0) {
            case 1: return law.p1 * e;
            case 2:
                if (e < law.p2) return law.initialSlope * e;
                if (e < law.p4) return law.p1 + (law.p3 - law.p1) * (e - law.p2) / (law.p4 - law.p2);
                return law.p3;
            case 3: return e < law.p2 ? law.initialSlope * e : law.p1 + law.p3 * (e - law.p2);
            case 4: {
                const double eg = e / law.p4;
                return eg < law.p2 ? law.initialSlope * eg : law.p1 + law.p3 * (eg - law.p2);
            }
            case 5: {
                const double eg = e / law.p4;
                return law.scale * (Exp(law.hardening * eg) - 1.0);
            }
            case 6: return (e / law.p3) * law.p1;
            default: error = 3; return 0.0;
        }
    }
    if (m == kMaterialSlots) {
        error = 1;
        return 0.0;
    }
    if (m > kOpeningMaterial) {
        error = 2;
        return 0.0;
    }
    // Opening: no stress until roof meets floor, then the contact stress moves
    // a tenth of the way towards its target on every call.
    return e <= 1.0 ? 0.0 : 0.9 * previous + 0.1 * (e - 1.0) * rockModulus;
}

// Writes the message of an ElementStress error code (1, 2 or 3) to ErrLog.
void WriteElementStressError(CVeskJirn2DDoc& doc, int error);

}  // namespace veskjirn
