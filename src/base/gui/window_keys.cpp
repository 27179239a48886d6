#include "base/gui/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "base/gui/help_window.h"

namespace vesk {
namespace {

constexpr const char* kHelpTopic = "veskHelpTopic";
constexpr const char* kClosesOnEscape = "veskClosesOnEscape";

}  // namespace

void WindowKeys::install() {
    static QPointer<WindowKeys> handler;
    if (handler) return;
    handler = new WindowKeys(qApp);
    qApp->installEventFilter(handler);
}

void WindowKeys::setHelpTopic(QWidget* window, const QString& topic) {
    install();  // wherever a window of the program is made, its keys work
    window->setProperty(kHelpTopic, topic);
}

QString WindowKeys::helpTopic(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant topic = w->property(kHelpTopic);
        if (topic.isValid()) return topic.toString();
    }
    return QString();
}

void WindowKeys::closeOnEscape(QWidget* window) {
    install();
    window->setProperty(kClosesOnEscape, true);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    // The key reaches the focus widget first: what it means here depends on
    // the window holding that widget, never on a popup (a menu, a list of a
    // combo box), which keeps its own Escape.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (key->key() == Qt::Key_F1) {
        showHelpTopic(helpTopic(static_cast<QWidget*>(watched)), window);
        return true;
    }
    if (key->key() == Qt::Key_Escape && window->property(kClosesOnEscape).toBool()) {
        window->close();
        return true;
    }
    return false;
}

}  // namespace vesk
