/*
 * Builds one PDF from the help folder's pages. Each page file's body is cut out and the bodies are
 * joined in the order HelpPages lists them, with a page break before every page but the first. A
 * QTextDocument styled by manual.css lays them out and prints them through a QPdfWriter onto A4
 * with 20 mm margins.
 */
#include "base/gui/manual_pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include "base/gui/help_pages.h"

namespace vesk {
namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    // An unreadable file yields an empty string, so a missing page or stylesheet adds nothing
    // rather than failing.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The part of a page between its <body> tags.
QString BodyOf(const QString& html) {
    static const QRegularExpression body(
        QStringLiteral("<body[^>]*>(.*)</body>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = body.match(html);
    // Greedy match from the first <body> to the last </body>; text without body tags is used
    // whole.
    return match.hasMatch() ? match.captured(1) : html;
}

}  // namespace

bool writeManualPdf(const QString& helpFolder, const QString& pdfPath) {
    const HelpPages pages(helpFolder);
    if (pages.pages().isEmpty()) return false;
    QString html;
    for (const HelpPage& page : pages.pages()) {
        const QString body = BodyOf(ReadText(helpFolder + '/' + page.fileName));
        html += html.isEmpty()
                    ? body
                    : QStringLiteral("<div style=\"page-break-before: always\">%1</div>").arg(body);
    }
    QTextDocument document;
    document.setDefaultStyleSheet(ReadText(helpFolder + QStringLiteral("/manual.css")));
    document.setHtml(html);
    QPdfWriter writer(pdfPath);
    if (!QFileInfo(QFileInfo(pdfPath).absolutePath()).isWritable()) return false;
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Vesk User Manual"));
    document.print(&writer);
    // Success is judged by the written file being non-empty.
    return QFileInfo(pdfPath).size() > 0;
}

}  // namespace vesk
