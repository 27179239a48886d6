#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>
#include <set>

#include "analysis/gui/report_print_commands.h"
#include "analysis/workspace.h"
#include "base/gui/history_window.h"
#include "base/gui/print_preview_window.h"
#include "base/gui/qt_user_interface.h"
#include "base/gui/report_pages_panel.h"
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

    // A link as the target: the file it names gets the pages and the link
    // stays; nothing else is left in the folder.
    ui.messages.clear();
    const std::string real = dir.file("real.pdf");
    test::WriteTextFile(real, "old");
    std::filesystem::create_symlink(real, dir.file("linked.pdf"));
    ASSERT_EQ(printer.exportPdf("x\r\n", QString::fromStdString(dir.file("linked.pdf"))),
              PrintOutcome::Printed);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("linked.pdf")));
    EXPECT_EQ(test::ReadTextFile(real).substr(0, 4), "%PDF");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"linked.pdf", "real.pdf", "report.pdf"}));
}

// The pages of both results windows: paging stops at either end, the copy
// is the page shown, and the button column keeps its width when a wide list
// the window keeps hidden opens in it (the page must not shrink under it).
TEST_F(PrintAndBrowseTest, ResultsPagesStopAtTheirEndsAndTheButtonColumnKeepsItsWidth) {
    const QStringList pages{"input echo\r\n", "statistics\r\n", "loads\r\nline 2\r\n"};
    QWidget window;
    auto* panel = new ReportPagesPanel(
        msg, [&](int p) { return pages[p]; }, 2, &window);
    auto* wide = new QListWidget;
    wide->setFixedWidth(420);
    wide->hide();
    panel->addSideWidget(new QPushButton("View Plots"));
    panel->addSideWidget(wide);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(panel);
    window.resize(1000, 600);
    window.show();

    panel->showPage(7);
    EXPECT_EQ(panel->page(), 2);
    EXPECT_FALSE(panel->nextButton()->isEnabled());
    EXPECT_EQ(panel->findChild<QLabel*>("Label1")->text(), "Page 2 of 2");
    panel->copyPage();
    EXPECT_EQ(QApplication::clipboard()->text(), "loads\nline 2\n");
    EXPECT_EQ(history.Text, "1. Output page # 2copied to clipboard\r\n");
    EXPECT_EQ(panel->allPagesText(), pages.join(""));
    panel->showPage(-1);
    EXPECT_EQ(panel->page(), 0);
    EXPECT_TRUE(panel->nextButton()->isEnabled());

    auto* text = panel->findChild<QPlainTextEdit*>("RichTextBox1");
    auto* column = panel->findChild<QWidget*>("buttonColumn");
    layout->activate();
    const int textWidth = text->width();
    EXPECT_GE(column->width(), 420);
    wide->show();
    panel->layout()->activate();
    layout->activate();
    EXPECT_EQ(text->width(), textWidth);
    EXPECT_EQ(column->width(), wide->width());
}

// A short message under a long title: the box is as wide as the title bar
// needs for the whole title, which the window manager would otherwise cut.
TEST_F(PrintAndBrowseTest, MessageBoxesAreWideEnoughForTheirWholeTitle) {
    MessageRequest request;
    request.prompt = "Blank field not allowed";
    request.title = "Project Parameters: Range Error";
    request.icon = MessageIcon::Error;
    std::unique_ptr<QMessageBox> box = NewMessageBox(request, nullptr);
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance("Project Parameters: Range Error") + 100);
    EXPECT_EQ(box->windowTitle(), "Project Parameters: Range Error");
}

// A message raised while a window-modal child (a graph window over the main
// window) is up belongs to that child, whichever window the system thinks
// active: closing the box then hands the child back on top of its disabled
// owner instead of raising the owner over it.
TEST_F(PrintAndBrowseTest, MessagesBelongToTheModalChildWindow) {
    QWidget main;
    main.show();
    auto* graph = new QWidget(&main, Qt::Window);
    graph->setWindowModality(Qt::WindowModal);
    graph->show();
    EXPECT_EQ(MessageOwner(&main), graph);
    delete graph;
    EXPECT_NE(MessageOwner(&main), nullptr);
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
    // The preview shows the pages the print routine lays out, not one box.
    EXPECT_EQ(preview.pageCount(), 1);
    std::string longReport;
    for (int i = 1; i <= 200; ++i) longReport += "line " + std::to_string(i) + "\r\n";
    PrintPreviewWindow pages(longReport, printer, msg, "");
    EXPECT_GT(pages.pageCount(), 1);
    // Every page is in sight when the window opens, not a corner of the
    // first one at the printer's resolution.
    pages.show();
    auto* view = pages.findChild<QPrintPreviewWidget*>("pages");
    ASSERT_NE(view, nullptr);
    auto* scene = view->findChild<QGraphicsView*>();
    ASSERT_NE(scene, nullptr);
    const QRectF shown = scene->mapToScene(scene->viewport()->rect()).boundingRect();
    EXPECT_TRUE(shown.adjusted(-1, -1, 1, 1).contains(scene->sceneRect()))
        << shown.width() << " " << scene->sceneRect().width();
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
        // The settings' proportional "Arial" gives way to a fixed-pitch font:
        // the solver files are laid out in columns.
        const QFontMetricsF columns(browser.findChild<QPlainTextEdit*>()->font());
        EXPECT_EQ(columns.horizontalAdvance("iiii"), columns.horizontalAdvance("MMMM"));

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
