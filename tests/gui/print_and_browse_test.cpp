#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "analysis/gui/report_print_commands.h"
#include "analysis/workspace.h"
#include "base/gui/history_window.h"
#include "base/gui/print_preview_window.h"
#include "base/gui/report_printer.h"
#include "gui/offscreen_application.h"
#include "project/data_paths.h"
#include "project/settings.h"
#include "stresslink/gui/text_browser_dialog.h"
#include "support/recording_messenger.h"
#include "support/test_support.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace vesk {
namespace {

class PrintAndBrowseTest : public ::testing::Test, protected test::RecordingMessenger {
protected:
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }
};

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Report line " + std::to_string(i) + "\r\n";
    return text;
}

// The PDF's pages as text (pdftotext separates them with form feeds).
QStringList PdfPages(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

TEST_F(PrintAndBrowseTest, TwoHundredLinesExportToPdfPagesEachWithItsHeader) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    test::TempDir dir;
    ReportPrinter printer(msg);
    printer.printer().setPageSize(QPageSize(QPageSize::Letter));
    const QString path = QString::fromStdString(dir.file("report.pdf"));
    ASSERT_EQ(printer.exportPdf(NumberedLines(200), path), PrintOutcome::Printed);
    EXPECT_FALSE(QFile::exists(path + ".tmp"));

    const QStringList pages = PdfPages(path);
    ASSERT_GE(pages.size(), 3);
    int nextLine = 1;
    for (int i = 0; i < pages.size(); ++i) {
        const QString& page = pages[i];
        EXPECT_TRUE(
            page.contains(QRegularExpression(R"(VESK, \d{1,2}/\d{1,2}/\d{4}, \d{1,2}:\d\d:\d\d [AP]M)")))
            << page.left(200).toStdString();
        EXPECT_TRUE(page.contains(QString("Page: %1").arg(i + 1))) << i;
        // Every line once, in order, across the pages.
        while (page.contains(QRegularExpression(QString(R"(Report line %1\b)").arg(nextLine)))) ++nextLine;
    }
    EXPECT_EQ(nextLine, 201);
    EXPECT_TRUE(pages.last().contains("Report line 200"));

    // An unwritable target goes through the error handler (Retry / Cancel).
    ui.scriptedAnswers = {MessageAnswer::Cancel};
    EXPECT_EQ(printer.exportPdf("x\r\n", QString::fromStdString(dir.file("missing/report.pdf"))),
              PrintOutcome::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Error occurred: Permission denied (70)");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::RetryCancel);
}

TEST_F(PrintAndBrowseTest, PreviewShowsTheReportAndCopiesIt) {
    ReportPrinter printer(msg);
    PrintPreviewWindow preview("[PROJECT TITLE]\r\nPanel 4\r\n\r\n", printer, msg, "");
    EXPECT_EQ(preview.windowTitle(), "Print Preview");
    EXPECT_EQ(preview.reportText(), "[PROJECT TITLE]\r\nPanel 4\r\n\r\n");
    preview.copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "[PROJECT TITLE]\nPanel 4\n\n");
    EXPECT_EQ(history.Text, "1. Preview displayed\r\n2. Output copied to clipboard\r\n");
    EXPECT_EQ(ReportPrinter::SuggestedPdfPath("/data/Longwall_Gob_Over.VSK", "/home/u/"),
              "/data/Longwall_Gob_Over.pdf");
    EXPECT_EQ(ReportPrinter::SuggestedPdfPath("", "/home/u/"), "/home/u/Untitled.pdf");
}

TEST_F(PrintAndBrowseTest, EmptyProjectAsksBeforeItsEchoReportIsPrinted) {
    Workspace ws(ui);
    ws.State.NoData = 255;
    ws.Header.ProjectTitle = "Stored title";
    ReportPrintCommands commands(ws, nullptr);
    EXPECT_FALSE(commands.prepareEchoReport());  // No, the default answer
    EXPECT_TRUE(ws.OutBuf[0].empty());
    ui.scriptedAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(commands.prepareEchoReport());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].prompt, "Current file is empty. Continue?");
    EXPECT_NE(ws.OutBuf[0].find("[PROJECT TITLE]\r\nStored title\r\n"), std::string::npos);
}

TEST_F(PrintAndBrowseTest, HistoryWindowMenuItemsFollowTheWindow) {
    history.Text = "1. Opening: a.VSK\r\n";
    HistoryWindow window(history);
    QAction clear("Clear History Window"), closeRestore("Close History Window"), copy("Copy History Window");
    window.attachMenuItems(&clear, &closeRestore, &copy, true);
    EXPECT_EQ(window.toPlainText(), "1. Opening: a.VSK");
    closeRestore.trigger();
    EXPECT_EQ(closeRestore.text(), "Restore History &Window");
    EXPECT_FALSE(copy.isEnabled());
    closeRestore.trigger();
    EXPECT_EQ(closeRestore.text(), "Close History &Window");
    EXPECT_TRUE(copy.isEnabled());
    copy.trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "1. Opening: a.VSK");
    clear.trigger();
    EXPECT_TRUE(history.Text.empty());
    EXPECT_TRUE(window.toPlainText().isEmpty());

    window.attachMenuItems(&clear, &closeRestore, &copy, false);
    EXPECT_FALSE(clear.isEnabled() || closeRestore.isEnabled() || copy.isEnabled());
}

TEST_F(PrintAndBrowseTest, TextBrowserListsByPatternShowsAFileAndStoresItsSettings) {
    test::TempDir dir;
    const std::string data = dir.path().string() + "/";
    for (const char* name : {"Gob.VSK", "panel.vsk", "run.in2", "run.out"})
        test::WriteTextFile(data + name, "text\r\n");
    test::WriteTextFile(data + "run.out", "Stress at element 12\r\n");
    std::filesystem::create_directory(dir.path() / "Temp");
    Settings options;
    options.DataPath = data;
    options.ExternalEditor = "no-such-viewer";
    DataPaths paths;
    paths.UserDataFolder = data;
    paths.UserTempFolder = data + "Temp/";
    paths.SystemTempFolder = data + "Temp/";
    std::string lastFolder;
    int writes = 0;
    {
        TextBrowserDialog browser(options, paths, lastFolder, msg, [&writes] { ++writes; });
        EXPECT_EQ(browser.windowTitle(), "View Source Files");
        EXPECT_EQ(browser.pattern(), "*.VSK");
        EXPECT_EQ(browser.listedFiles(), (QStringList{"Gob.VSK", "panel.vsk"}));

        auto* pattern = browser.findChild<QLineEdit*>();
        pattern->setText("*.in2;*.out");
        browser.applyPattern();
        EXPECT_EQ(browser.listedFiles(), (QStringList{"run.in2", "run.out"}));
        browser.openFile("run.out");
        EXPECT_EQ(browser.findChild<QPlainTextEdit*>()->toPlainText(), "Stress at element 12\n");

        pattern->setText("sub/*.x");
        browser.applyPattern();
        EXPECT_EQ(pattern->text(), "*.*");
        EXPECT_EQ(browser.listedFiles().size(), 4);
        pattern->setText("*.out");
        browser.applyPattern();
        browser.accept();
    }
    EXPECT_EQ(options.BrowseDefaultFilter, "*.out");
    EXPECT_EQ(lastFolder, data);
    EXPECT_EQ(writes, 1);

    // The external viewer gets a copy in the temporary folder; a viewer that
    // cannot start is reported.
    options.BrowseUseNotepad = 1;
    TextBrowserDialog browser(options, paths, lastFolder, msg, {});
    browser.openFile("run.out");
    EXPECT_EQ(test::ReadTextFile(paths.SystemTempFolder + "~tmpbr.tmp"), "Stress at element 12\r\n");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().prompt,
              "Shell operation failed. Check status of External Viewer: no-such-viewer");
}

}  // namespace
}  // namespace vesk
