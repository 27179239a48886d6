/*
 * Builds the Progress dialog: a ProgressBox, sized to about 48 characters by 10 lines, above a
 * single Cancel button that is connected to reject.
 */
#include "analysis/gui/run_progress_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/gui/progress_box.h"

namespace vesk {

RunProgressWindow::RunProgressWindow(QWidget* owner) : QDialog(owner) {
    setObjectName("runProgress");
    setWindowTitle("Progress");
    auto* layout = new QVBoxLayout(this);
    box_ = new ProgressBox(this);
    box_->start(true);
    box_->setMinimumSize(box_->fontMetrics().averageCharWidth() * 48, box_->fontMetrics().lineSpacing() * 10);
    layout->addWidget(box_, 1);
    auto* buttons = new QDialogButtonBox(this);
    cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancel_->setObjectName("cmdCancelRun");
    layout->addWidget(buttons);
    connect(cancel_, &QPushButton::clicked, this, &RunProgressWindow::reject);
}

void RunProgressWindow::reject() {
    // Cancel and closing both end here without closing the dialog. The button greys out, so the
    // request is sent only once, and the owner closes the dialog when its run ends.
    cancel_->setEnabled(false);
    emit cancelRequested();
}

}  // namespace vesk
