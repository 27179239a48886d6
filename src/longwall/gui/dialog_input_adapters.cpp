#include "longwall/gui/dialog_input_adapters.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QTextDocument>
#include <QTimer>

namespace vesk {
namespace {

// Selecting inside the focus event would be undone by the mouse press that
// gave the focus, so the selection waits for the event loop.
class SelectAllOnFocusFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
};

void printDocument(QPrinter& printer, const QString& text) {
    QTextDocument document;
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.setPlainText(QString(text).remove('\r'));
    document.print(&printer);
}

}  // namespace

void installNumericKeyFilter(QLineEdit* box) {
    static const QRegularExpression numberStart(R"(^\s*[-+]?[0-9]*\.?[0-9]*([eE][-+]?[0-9]*)?\s*$)");
    box->setValidator(new QRegularExpressionValidator(numberStart, box));
}

void selectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new SelectAllOnFocusFilter(box));
}

bool printReportText(QWidget* parent, const QString& text) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    printDocument(printer, text);
    return true;
}

bool exportReportPdf(const QString& path, const QString& text) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // An older file of that name must not pass for the new one.
    QFile::remove(path);
    printDocument(printer, text);
    return printer.printerState() != QPrinter::Error && QFileInfo::exists(path);
}

}  // namespace vesk
