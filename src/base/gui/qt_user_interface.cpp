#include "base/gui/qt_user_interface.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpacerItem>

#include "base/messages.h"

namespace vesk {
namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
        case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Cancel: return QMessageBox::Cancel;
        case MessageAnswer::Yes: return QMessageBox::Yes;
        case MessageAnswer::No: return QMessageBox::No;
        case MessageAnswer::Retry: return QMessageBox::Retry;
        case MessageAnswer::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Retry: return MessageAnswer::Retry;
        default: return MessageAnswer::Ok;
    }
}

}  // namespace

QWidget* MessageOwner(QWidget* fallback) {
    // The active window, unless a modal window blocks it (a graph window
    // opened from the menu blocks the main window): then the modal one. A
    // window of the modal one's own (the graph window of a results window)
    // stays the owner.
    QWidget* active = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    auto within = [](const QWidget* window, const QWidget* ancestor) {
        for (; window != nullptr; window = window->parentWidget())
            if (window == ancestor) return true;
        return false;
    };
    if (active != nullptr && active->isVisible() && (modal == nullptr || within(active, modal)))
        return active;
    if (modal != nullptr && modal->isVisible()) return modal;
    return fallback;
}

std::unique_ptr<QMessageBox> NewMessageBox(const MessageRequest& request, QWidget* parent) {
    const QString title =
        QString::fromStdString(request.title.empty() ? std::string(ProgramTitle) : request.title);
    auto box =
        std::make_unique<QMessageBox>(IconOf(request.icon), title, QString::fromStdString(request.prompt),
                                      ButtonsOf(request.buttons), parent);
    box->setDefaultButton(ButtonOf(request.defaultAnswer));
    // The box sizes itself to its text; the window manager's title bar also
    // holds an icon and three buttons in a bold font, so a short message
    // would cut a long title ("Project Parameters: Range Error") short.
    QFont bold = box->font();
    bold.setBold(true);
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(title) + TitleBarAllowance;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

MessageAnswer QtUserInterface::showMessage(const MessageRequest& request) {
    // The box belongs to the window the user is working in, so that closing
    // it hands that window back on top: a child window's box parented to the
    // main window would leave the main window, disabled behind the child's
    // modality, in front.
    QPointer<QWidget> owner = MessageOwner(parent_);
    // Held weakly: an owner closed meanwhile takes its box with it.
    QPointer<QMessageBox> box = NewMessageBox(request, owner).release();
    const int answer = box->exec();
    delete box.data();
    if (!owner.isNull() && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
    return AnswerOf(answer);
}

void QtUserInterface::appendProgress(std::string_view text) {
    if (!progress_) return;
    QString current = progress_->toPlainText();
    current += QString::fromUtf8(text.data(), static_cast<int>(text.size())).remove('\r');
    progress_->setPlainText(current);
    progress_->verticalScrollBar()->setValue(progress_->verticalScrollBar()->maximum());
}

void QtUserInterface::processEvents() {
    QApplication::processEvents();
}

}  // namespace vesk
