/*
 * Shows a dialog with one button for each of three solver output files, named by extension, plus
 * Exit. A click resolves the file path only then, through pathOf_, and hands the file to launcher_
 * with the configured viewer. A missing file shows an information message, and a viewer that fails
 * to start shows an error.
 */
#include "stresslink/gui/solver_output_window.h"

#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/gui/desktop_open.h"
#include "base/gui/window_keys.h"
#include "project/data_paths.h"
#include "project/settings.h"
#include "stresslink/solver_files.h"

namespace vesk {
namespace {

// The configured viewer, else the desktop's default one for text files.
bool StartViewer(const QString& program, const QStringList& arguments) {
    // With no arguments it reports failure without starting anything; only the first argument is
    // opened.
    return !arguments.isEmpty() && OpenInTextViewer(program, arguments.first());
}

}  // namespace

SolverOutputWindow::SolverOutputWindow(const Settings& options, const DataPaths& paths,
                                       const std::string& projectFileName, const Messenger& messenger,
                                       QWidget* parent)
    : QDialog(parent),
      viewer_(options.ExternalEditor),
      pathOf_([options, paths, projectFileName](const std::string& extension) {
          return SolverFilePath(options, paths, projectFileName, extension);
      }),
      messenger_(messenger),
      launcher_(StartViewer) {
    setWindowTitle(QStringLiteral("Access Jirn2D Output File(s)"));
    WindowKeys::setHelpTopic(this, QStringLiteral("Resources.htm#solver"));
    auto* layout = new QVBoxLayout(this);
    const struct {
        const char* name;
        const char* caption;
        const char* extension;
    } buttons[] = {{"cmdOutput", "Jirn2D Progress ", ".out"},
                   {"cmdInput", "Jirn2D Generated Input File", ".dat"},
                   {"cmdResults", "Jirn2D Results", ".vk1"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        // Keeps Enter from opening a file, since Exit is made the default button below.
        button->setAutoDefault(false);
        layout->addWidget(button);
        // Copied into a std::string so each button's lambda owns its own extension.
        const std::string extension = b.extension;
        connect(button, &QPushButton::clicked, this, [this, extension] { openFile(extension); });
    }
    layout->addSpacing(8);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setDefault(true);
    layout->addWidget(exit);
    // Escape rejects the dialog, so Exit is also the cancel button.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // Wide enough for the title text plus 120 pixels.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Access Jirn2D Output File(s)")) + 120);
}

void SolverOutputWindow::openFile(const std::string& extension) {
    const std::string path = pathOf_(extension);
    const QString file = QString::fromStdString(path);
    // An empty path also counts as not found, so the viewer is never started without a file.
    if (path.empty() || !QFileInfo::exists(file)) {
        ShowMessage(messenger_, "Jirn2D output file not found: " + path + CrLf + "Run a calculation first.",
                    MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    if (!launcher_(QString::fromStdString(viewer_), {file}))
        ShowMessage(messenger_,
                    "The text viewer '" + viewer_ + "' could not be started for " + path + CrLf +
                        "Choose the viewer under Utilities, Settings.",
                    MessageButtons::Ok, MessageIcon::Error);
}

}  // namespace vesk
