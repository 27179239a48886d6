/*
 * Fixed warning texts for longwall inputs that differ from the values the case-history data base
 * was analysed with. Each constant is one string built from adjacent literals. The pieces are
 * joined with no break added, so only the blanks written inside them separate words: "Stability "
 * and "Factors " read as "Stability Factors ".
 */
#pragma once

namespace vesk {

// Inputs that differ from those of the method's case-history data base: the
// report's warnings and the input dialog's warnings on leaving a field.
inline constexpr const char* UnitWeightWarning =
    "The Kavo case history data base was analyzed with an overburden unit weight of 162 pcf.  Stability "
    "Factors "
    "(SF) obtained with a different overburden unit weight may not be comparable to the suggested SF values "
    "obtained from Pavex's analysis of the data base.";
// Unlike the other two texts, this one also warns about laboratory coal strengths, not only about
// a differing value.
inline constexpr const char* CoalStrengthWarning =
    "The Kavo case history data base was analyzed with an in situ coal strength of 900 psi.  Stability "
    "Factors "
    "(SF) obtained with a different in situ coal strength may not be comparable to the suggested SF values "
    "obtained from Pavex's analysis of the data base.  Also, Pavex research has shown that the reliability "
    "of "
    "the Kavo design method decreases substantially when laboratory coal strengths were used in place of the "
    "default value.  For more information, see Help/Resources/In situ strength of coal.";
// One stated angle covers every abutment angle the method takes.
inline constexpr const char* AbutmentAngleWarning =
    "The Kavo case history data base was analyzed with abutment angles of 21 degrees.  Stability Factors "
    "(SF) "
    "obtained with different abutment angles may not be comparable to the suggested SF values obtained from "
    "Pavex's analysis of the data base.  For more information, see Help/Input Parameters/Kavo Parameters.";

}  // namespace vesk
