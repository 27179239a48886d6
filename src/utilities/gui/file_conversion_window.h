#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

class QRadioButton;

namespace vesk {

struct ProjectSession;

// "File Conversion Utility": converts the open project's stored copies to
// the other unit system, renames it "Metric_..." or "English_..." and marks
// it unsaved; nothing is written to disk. The project's own system is shown
// disabled, the other one chosen.
class FileConversionWindow : public QDialog {
    Q_OBJECT
public:
    FileConversionWindow(ProjectSession& session, QWidget* parent);
    ~FileConversionWindow() override;

    // The File Conversion command: an empty or unsaved project says so and
    // the window does not open; otherwise it runs modally. True when the
    // project was converted (the caller refreshes its caption).
    static bool openFor(ProjectSession& session, QWidget* parent);

    // "feet, psi, pcf" (0) and "meters, MPa, kN/m3" (1).
    QRadioButton* unitOption(int16_t system) const { return units_[static_cast<size_t>(system)]; }

private:
    void convert();

    ProjectSession& session_;
    std::array<QRadioButton*, 2> units_{};
};

}  // namespace vesk
