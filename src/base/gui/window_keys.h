#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace vesk {

// The keys every window of the program shares, handled once for the whole
// application: F1 opens the manual at the topic of the window it is pressed
// in (the contents where a window names none) and Escape closes the result,
// plot, graph, grid, chart and map windows as it cancels a dialog.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    // Installs the handler on the application (once).
    static void install();

    // The manual's page for F1 and the Help items in `window` and the
    // windows it owns that name no topic of their own.
    static void setHelpTopic(QWidget* window, const QString& topic);
    static QString helpTopic(const QWidget* widget);

    // Marks a window that is not a dialog as closed by Escape.
    static void closeOnEscape(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace vesk
