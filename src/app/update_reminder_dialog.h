#pragma once
#include <QDialog>
#include <QString>
#include <chrono>

namespace vesk {

struct Settings;

// The annual update reminder: the release-age text and a link to the update
// page, shown modally at start-up when the reminder is due.
class UpdateReminderDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kReminderText =
        "This version was released over a year ago. "
        "Although major updates may not be scheduled, interim updates may be released with bug fixes. "
        "Check for updates by clicking on the URL below.";

    explicit UpdateReminderDialog(QWidget* parent = nullptr, const QString& updateUrl = defaultUpdateUrl());

    // The update page the build names (VESK_UPDATE_URL).
    static QString defaultUpdateUrl();

    // Shows the reminder modally when it is due (AnnualUpdateReminderDue
    // with this build's update page) and notes the day in the settings;
    // returns whether it was shown.
    static bool showIfDue(Settings& settings, std::chrono::sys_days today, QWidget* parent);
};

}  // namespace vesk
