#pragma once
#include "base/history_log.h"
#include "base/messages.h"
#include "base/report_pages.h"
#include "base/user_interface.h"
#include "project/data_paths.h"
#include "project/project_document.h"
#include "project/recent_files.h"
#include "project/settings.h"

namespace vesk {

// What the file, settings and start-up commands work on: the open project
// with its report pages, the settings, folders and recent files, and the
// front end that shows messages. Calculation state lies above, in the
// workspace that extends this.
struct ProjectSession : ProjectDocument {
    Settings Options;
    DataPaths Paths;
    RecentFiles Recent;
    HistoryLog History;
    ReportPages OutBuf;

    // The front end that shows messages and progress; never null.
    UserInterface* Ui = nullptr;

    explicit ProjectSession(UserInterface& ui) : Ui(&ui) {}

    Messenger messenger() {
        return Messenger{*Ui, History, Options.DisplayHistoryWin, Options.MaxDisplaySize};
    }
};

}  // namespace vesk
