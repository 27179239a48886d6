#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "base/messages.h"

namespace vesk {

struct Settings;
struct DataPaths;

// "Access Jirn2D Output File(s)": opens the solver's progress log, its echo
// of the generated input and its critical-stress results in the text viewer
// of the settings.
class SolverOutputWindow : public QDialog {
    Q_OBJECT
public:
    // Starts a program with its arguments; true when it started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    // The solver files of the project file `projectFileName` in the folder of
    // the options; messages go to `messenger`.
    SolverOutputWindow(const Settings& options, const DataPaths& paths, const std::string& projectFileName,
                       const Messenger& messenger, QWidget* parent = nullptr);

    // Replaces the way the viewer is started (the tests record the call).
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    // Opens the solver file with that extension (".out", ".dat", ".vk1").
    void openFile(const std::string& extension);

private:
    std::string viewer_;
    std::function<std::string(const std::string&)> pathOf_;
    Messenger messenger_;
    Launcher launcher_;
};

}  // namespace vesk
