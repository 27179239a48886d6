/*
 * Carries out a study window's menu commands with one painting routine. The clipboard image, the
 * printer, the preview and the picture file each draw through paint_ at the logical size given at
 * construction, on a device of their own. addMenus wires File, Edit and Help to this object's
 * print, preview and savePicture, and to the window's own export and copy routines. History lines
 * and errors go through the workspace's messenger.
 */
#include "analysis/gui/study_window_commands.h"

#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

#include "analysis/workspace.h"
#include "base/error_handler.h"
#include "base/gui/export_file_dialog.h"
#include "base/gui/help_window.h"
#include "base/messages.h"

namespace vesk {

StudyWindowCommands::StudyWindowCommands(Workspace& ws, QMainWindow& window, PicturePainter paint,
                                         QSize logicalSize, QString name, QString fileBase)
    : ws_(ws),
      window_(window),
      paint_(std::move(paint)),
      size_(logicalSize),
      name_(std::move(name)),
      fileBase_(std::move(fileBase)) {}

void StudyWindowCommands::addMenus(const std::function<void(const QString&)>& exportTo,
                                   const std::function<void()>& copy, const QString& helpCaption,
                                   const QString& helpTopic) {
    QMenuBar* bar = window_.menuBar();
    QMenu* file = bar->addMenu("&File");
    // The actions use the window as their context, so they go with it. The lambdas use this, which
    // the window keeps alive through its commands_.
    file->addAction("&Print", &window_, [this] { print(); });
    file->addAction("Print Pre&view...", &window_, [this] { preview(); });
    file->addAction("&Save Picture...", &window_, [this] { savePicture(); });
    // exportTo is captured by copy because the reference passed to addMenus does not outlive the
    // call. An empty path, meaning the user cancelled the dialog, does nothing.
    file->addAction("&Export...", &window_, [this, exportTo] {
        const QString path =
            AskExportFileName(&window_, ws_.messenger(), QString::fromStdString(ws_.Options.DataPath));
        if (!path.isEmpty()) exportTo(path);
    });
    file->addSeparator();
    file->addAction("E&xit", &window_, &QWidget::close);
    QMenu* edit = bar->addMenu("&Edit");
    edit->addAction("&Copy", QKeySequence("Ctrl+C"), &window_, copy);
    QMenu* help = bar->addMenu("&Help");
    help->addAction(helpCaption, &window_, [this, helpTopic] { showHelpTopic(helpTopic, &window_); });
}

QImage StudyWindowCommands::picture() const {
    // The image is sized in device pixels while the painter works in logical ones. For example,
    // 1040×720 at ratio 2 makes a 2080×1440 image, and setDevicePixelRatio keeps the drawing in
    // 1040×720 coordinates.
    const qreal ratio = window_.devicePixelRatioF();
    QImage image(size_ * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint_(painter, QRectF(QPointF(), size_));
    return image;
}

void StudyWindowCommands::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Landscape is the default before the dialog opens, and the user can still change it.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    printOn(printer);
}

bool StudyWindowCommands::drawPage(QPrinter& printer) {
    return PrintPicture(printer, size_, paint_,
                        PrintFooter(ws_.Header.ProjectTitle, ws_.Header.ProjectFileName));
}

void StudyWindowCommands::preview() {
    PreviewPicturePage(&window_, [this](QPrinter& page) { drawPage(page); });
}

void StudyWindowCommands::printOn(QPrinter& printer) {
    AddHistory(ws_.messenger(), "Printing " + name_.toStdString());
    // The page is drawn again for as long as the error handler answers Retry; any other answer
    // gives up without a further message.
    while (!drawPage(printer)) {
        if (HandleError(ws_.messenger(), ErrorPrinter, ErrorDescription(ErrorPrinter)) != ErrorAction::Retry)
            return;
    }
}

bool StudyWindowCommands::savePictureTo(const QString& path) {
    QString error;
    if (!SavePicture(path, size_, paint_, error)) {
        ShowMessage(ws_.messenger(), error.toStdString(), MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
    return true;
}

void StudyWindowCommands::savePicture() {
    const QString path = AskPictureFileName(&window_, ws_.messenger(),
                                            QString::fromStdString(ws_.Options.DataPath), fileBase_);
    if (!path.isEmpty()) savePictureTo(path);
}

bool StudyWindowCommands::exportTo(const QString& path, const std::string& refusal,
                                   const TableWriter& write) {
    // With a refusal nothing is written; it appears as information under the study's name.
    if (!refusal.empty()) {
        ShowMessage(ws_.messenger(), refusal, MessageButtons::Ok, MessageIcon::Information,
                    name_.toStdString());
        return false;
    }
    std::string error;
    // The suffix is compared without case, so "table.CSV" writes CSV, while ".xlsx", any other
    // suffix or none at all writes the workbook.
    if (!write(QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0, path.toStdString(),
               error)) {
        ShowMessage(ws_.messenger(), error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    AddHistory(ws_.messenger(), "Saving: " + path.toStdString());
    return true;
}

}  // namespace vesk
