/*
 * Builds the notice layout inside the dialog it is given. The layouts are installed on the dialog,
 * so it owns every widget made here, and the caller keeps only the returned text label to adjust
 * further.
 */
#include "app/notice_layout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vesk {

QLabel* layOutNotice(QDialog* dialog, const QPixmap& picture, const QString& richText) {
    auto* icon = new QLabel;
    icon->setPixmap(picture);
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(richText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(icon);
    // Stretch factor 1 gives the text all the spare width, while the icon keeps its pixmap's size.
    body->addWidget(text, 1);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(body);
    layout->addWidget(buttons);
    return text;
}

}  // namespace vesk
