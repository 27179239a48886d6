/*
 * Builds one law record per material slot from the document's types and parameters, with each
 * law's quotients worked out once, and writes the messages of the element stress error codes.
 */
#include "material_law.h"

namespace veskjirn {

std::array<Law, kMaterialSlots> MakeLaws(const CVeskJirn2DDoc& doc) {
    // Value-initialized, so the quotients a slot's type does not use stay 0; parameters are read
    // from p[1]..p[4].
    std::array<Law, kMaterialSlots> laws{};
    for (int k = 0; k < kMaterialSlots; ++k) {
        const auto& p = doc.MaterialParam[static_cast<std::size_t>(k)];
        Law& law = laws[static_cast<std::size_t>(k)];
        law.type = doc.MaterialType[static_cast<std::size_t>(k)];
        law.p1 = p[1];
        law.p2 = p[2];
        law.p3 = p[3];
        law.p4 = p[4];
        // Only types 2 to 4 use the initial slope and only type 5 the hardening and scale, so
        // other types skip these divisions.
        if (law.type >= 2 && law.type <= 4) law.initialSlope = p[1] / p[2];
        if (law.type == 5) {
            law.hardening = (p[2] - p[1]) / p[3];
            law.scale = p[1] / law.hardening;
        }
    }
    return laws;
}

void WriteElementStressError(CVeskJirn2DDoc& doc, int error) {
    // Entry 0 is an empty placeholder so that error codes 1 to 3 index their message directly.
    static const char* const kMessages[] = {"",
                                            "Material Code Out of Range in Element Stress Routine - ES1\n",
                                            "Material Code Out of Range in Element Stress Routine - ES2\n",
                                            "Material Code Out of Range in Element Stress Routine - ES3\n"};
    doc.ErrLog.Write(kMessages[error]);
}

}  // namespace veskjirn
