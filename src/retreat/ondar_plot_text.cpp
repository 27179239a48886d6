/*
 * Turns the retreat model's results into the text of the layout plot: a fixed name for each plot
 * type, a title line that carries the unit label the report chose, and one string for each label
 * of the layout geometry. OndarPlotLabelTexts reads the per-column arrays of OndarModelState by
 * each label's Column and the leave-row arrays by its LeaveRow. The state must therefore be
 * filled, and its report units set, before the plot text is built.
 */
#include "retreat/ondar_plot_text.h"

#include "base/text_format.h"
#include "project/units.h"
#include "retreat/ondar_layout_geometry.h"
#include "retreat/ondar_model_state.h"

namespace vesk {

// All five enumerators have a case; the final return only serves a value cast from an integer
// outside them.
const char* OndarPlotName(OndarPlotType type) {
    switch (type) {
        case OndarPlotType::PillarDimensions: return "Pillar Dimensions";
        case OndarPlotType::UnitPillarStrength: return "Unit Pillar Strength";
        case OndarPlotType::PillarLoadBearingCapacity: return "Pillar Load Bearing Capacity";
        case OndarPlotType::StressesAbutment: return "Individual Pillar Stresses - Abutment";
        case OndarPlotType::StressesTotal: return "Individual Pillar Stresses - Total";
    }
    return "";
}

bool OndarPlotHasValues(OndarPlotType type) {
    return type == OndarPlotType::PillarDimensions || type == OndarPlotType::UnitPillarStrength ||
           type == OndarPlotType::PillarLoadBearingCapacity;
}

// Apart from the dimensions plot, the label is appended directly to the name, so a metric strength
// plot reads "Unit Pillar Strength (kPa)". The two stress plots also take StressLabel.
std::string OndarPlotTitle(OndarPlotType type, int16_t unitSystem, const OndarModelState& results) {
    std::string name;
    if (type == OndarPlotType::PillarDimensions) {
        name = std::string("Actual Pillar Dimensions (width*length, ") + (unitSystem == Metric ? "m" : "ft") +
               ")";
    } else {
        name = OndarPlotName(type);
        name += type == OndarPlotType::PillarLoadBearingCapacity ? results.LoadLabel : results.StressLabel;
    }
    return "Ondar: " + name + ".  Entries shown from left to right.";
}

std::vector<std::string> OndarPlotLabelTexts(const OndarLayoutGeometry& layout, OndarPlotType type,
                                             const OndarModelState& results) {
    std::vector<std::string> texts;
    texts.reserve(layout.Labels.size());
    for (const OndarLayoutLabel& label : layout.Labels) {
        const auto column = static_cast<size_t>(label.Column);
        const auto row = static_cast<size_t>(label.LeaveRow);
        // A label on a leave pillar has a non-zero LeaveRow (1 or 2). It reads LeaveStrength or
        // LeaveCapacity by that row instead of the column arrays.
        const bool leave = label.LeaveRow != 0;
        switch (type) {
            case OndarPlotType::PillarDimensions: texts.push_back(label.DimensionText); break;
            case OndarPlotType::UnitPillarStrength:
                // The "#0" pattern prints whole numbers in whatever units OndarSetReportUnits left
                // the values in.
                texts.push_back(FormatNumber(
                    leave ? results.LeaveStrength.at(row) : results.PillarStrength.at(column), "#0"));
                break;
            case OndarPlotType::PillarLoadBearingCapacity:
                texts.push_back(FormatNumber(
                    leave ? results.LeaveCapacity.at(row) : results.PillarCapacity.at(column), "#0"));
                break;
            // The two stress plots get an empty string, so the result still has one entry for each
            // label, in the same order.
            default: texts.emplace_back(); break;
        }
    }
    return texts;
}

}  // namespace vesk
