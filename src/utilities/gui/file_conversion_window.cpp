/*
 * A modal dialog that picks the unit system to convert the open project into and, on Convert,
 * hands the session to ConvertProjectUnits. openFor checks CanConvertProject before building the
 * window, so it only opens for a non-empty, saved project, and it reports whether the dialog ended
 * accepted. The constructor checks and enables only the system the project is not in, so the
 * Convert handler can read the target from the Metric button alone. A failed conversion leaves the
 * dialog open; a successful one shows the completion message and closes it as accepted.
 */
#include "utilities/gui/file_conversion_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "project/project_session.h"
#include "project/units.h"
#include "utilities/project_conversion.h"

namespace vesk {

FileConversionWindow::FileConversionWindow(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle("File Conversion Utility");
    WindowKeys::setHelpTopic(this, QStringLiteral("Units.htm#file-conversion"));
    AddHistory(session_.messenger(), "Loading File Conversion Form");

    auto* units = new QGroupBox("Units", this);
    auto* unitsLayout = new QVBoxLayout(units);
    units_[English] = new QRadioButton("feet, psi, pcf", units);
    units_[Metric] = new QRadioButton("meters, MPa, kN/m3", units);
    // Any UnitSystem value other than Metric counts as English, so exactly one option is disabled.
    // Example: a Metric project gets "feet, psi, pcf" checked and enabled, and "meters, MPa,
    // kN/m3" unchecked and disabled.
    const int16_t current = session_.Header.UnitSystem == Metric ? Metric : English;
    for (int16_t system : {English, Metric}) {
        QRadioButton* option = units_[static_cast<size_t>(system)];
        // The object names Option1_0 and Option1_1 follow the system codes used to index units_.
        option->setObjectName(QString("Option1_%1").arg(system));
        option->setChecked(system != current);
        option->setEnabled(system != current);
        unitsLayout->addWidget(option);
    }

    auto* options = new QGroupBox("File options", this);
    auto* optionsLayout = new QVBoxLayout(options);
    auto* load = new QRadioButton("Load converted project ", options);
    load->setChecked(true);
    auto* keep = new QRadioButton("Keep original project", options);
    keep->setEnabled(false);
    optionsLayout->addWidget(load);
    optionsLayout->addWidget(keep);

    auto* convertButton = new QPushButton("Convert", this);
    convertButton->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("Help", this);  // no help page for this window
    connect(convertButton, &QPushButton::clicked, this, &FileConversionWindow::convert);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(units);
    frames->addWidget(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {convertButton, cancel, help}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
}

FileConversionWindow::~FileConversionWindow() = default;

// CanConvertProject shows its own message when it refuses, so false here means the window never
// appeared.
bool FileConversionWindow::openFor(ProjectSession& session, QWidget* parent) {
    if (!CanConvertProject(session)) return false;
    FileConversionWindow window(session, parent);
    return window.exec() == QDialog::Accepted;
}

void FileConversionWindow::convert() {
    // Only the other system's option is enabled and checked, so a checked Metric button means
    // Metric and anything else means English.
    const int16_t target = units_[Metric]->isChecked() ? Metric : English;
    // On failure ConvertProjectUnits has already restored the records and shown any message, so
    // the dialog stays open for Cancel or another try.
    if (!ConvertProjectUnits(session_, target)) return;
    ShowMessage(session_.messenger(), ConversionCompletedMessage);
    // Accepted is what makes openFor return true.
    accept();
}

}  // namespace vesk
