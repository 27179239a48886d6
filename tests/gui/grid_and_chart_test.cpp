/*
 * Tests the model grid window, its colour dialog and the critical-interburden chart, against
 * synthetic data set straight into the workspace and once against a real calculation. The fixture
 * fills the model codes and interaction bounds each test needs, and counts history lines so tests
 * can check that a message was logged exactly once. Grid checks read the table model's cell texts
 * and colours and the window's labels at given sizes and zooms. Chart checks trace the star's
 * centre through the bar's linear scale, then render the picture and read pixels at fixed offsets
 * from that centre.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "analysis/calculation_driver.h"
#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "graphs/gui/critical_interburden_chart.h"
#include "graphs/gui/grid_colors_dialog.h"
#include "graphs/gui/grid_qcolor.h"
#include "graphs/gui/model_grid_table_model.h"
#include "graphs/gui/model_grid_window.h"
#include "gui/workspace_fixture.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// Element indices in the model strings are zero-based, while the grid's rows put seam 1's codes on
// row 10, seam 2's on row 19, and the edge marker strip on rows 0 to 9 or 11 to 18.
class GridAndChartTest : public test::WorkspaceFixture {
protected:
    // 120 elements, critical element 40 on seam 1: seam 1 is coal "A" with a
    // blank at element 61 and an unknown code "#" at element 62, seam 2 is "0".
    void SyntheticModel(int elementCount = 120, int critical = 40, int seam = 1) {
        ws.Model.ElementCount = static_cast<int16_t>(elementCount);
        ws.Model.CriticalElement = static_cast<int16_t>(critical);
        ws.Model.CriticalSeam = static_cast<int16_t>(seam);
        ws.Model.GridCodes[0] = std::string(elementCount, 'A');
        // Zero-based positions 60 and 61 are elements 61 and 62, the cells the colour test expects
        // to stay white.
        ws.Model.GridCodes[0][60] = ' ';
        ws.Model.GridCodes[0][61] = '#';
        ws.Model.GridCodes[1] = std::string(elementCount, '0');
    }

    // Bounds 1000..1400 psi for development and retreat.
    void ChartInputs(float devStress, float retreatStress, bool retreat) {
        // Index 0 of each bound array is left at 0; the code reads the pair at indices 1 and 2, so
        // element 1 is the lower bound and element 2 the upper one.
        ws.Interaction.CriticalInterburdenDev = {0, 40, 60};
        ws.Interaction.AllowableStressDev = {0, 1000, 1400};
        ws.Interaction.CriticalInterburdenRet = {0, 45, 70};
        ws.Interaction.AllowableStressRet = {0, 1000, 1400};
        // A retreat case is flagged with -1 and its absence with 0, which decides whether the
        // chart draws a second bar.
        ws.Interaction.HasRetreatChart = retreat ? -1 : 0;
        ws.Stress.DevTotalStress = devStress;
        ws.Stress.RetreatTotalStress = retreatStress;
        ws.Run.SavedUnitSystem = 0;
    }

    // The search resumes one character after each hit, so overlapping occurrences would count too;
    // tests use it to catch a message logged twice.
    size_t historyCount(const std::string& line) const {
        size_t count = 0;
        for (size_t at = ws.History.Text.find(line); at != std::string::npos;
             at = ws.History.Text.find(line, at + 1))
            ++count;
        return count;
    }
};

// Full grid on load, then the detail grid: the columns shown, the code rows,
// the marker strip above the critical seam and the edge label.
TEST_F(GridAndChartTest, GridShowsTheRangeAndMarksTheCriticalEdge) {
    SyntheticModel();
    ModelGridWindow window(ws);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const ModelGridTableModel& cells = window.cells();
    auto* edgeLabel = window.findChild<QLabel*>("lblCriticalEdge");
    ASSERT_NE(edgeLabel, nullptr);

    // Every element is one column and the edge column is the critical element minus one: 40 gives
    // column 39.
    EXPECT_EQ(cells.columnCount(), 120);
    EXPECT_EQ(cells.rowCount(), 22);
    EXPECT_EQ(window.edgeColumn(), 39);
    EXPECT_EQ(cells.cellText(10, 0), "A");
    EXPECT_EQ(cells.cellText(19, 0), "0");
    EXPECT_EQ(cells.cellText(9, 0), "");
    EXPECT_TRUE(edgeLabel->isVisible());

    // The detail grid for critical element 40 spans elements 20 to 60, 41 columns, so the edge
    // moves to column 40 - 20 = 20.
    window.findChild<QRadioButton*>("optGrid_1")->click();
    EXPECT_EQ(window.range(), (GridElementRange{20, 60}));
    EXPECT_EQ(cells.columnCount(), 41);
    EXPECT_EQ(window.edgeColumn(), 20);
    for (int row = 0; row <= 9; ++row)
        EXPECT_EQ(cells.cellBack(row, 20), ModelGridWindow::EdgeMarkerColour) << row;
    // The strip's top row is two cells wide; below it only the edge column carries the marker
    // colour.
    EXPECT_EQ(cells.cellBack(0, 21), ModelGridWindow::EdgeMarkerColour);  // beside the strip's top
    EXPECT_EQ(cells.cellBack(1, 21), GridWhite);
    EXPECT_EQ(cells.cellBack(11, 20), GridWhite);
    EXPECT_TRUE(edgeLabel->isVisible());
    // The label sits right of the strip's top cell.
    const QRect strip = window.grid()->visualRect(window.grid()->model()->index(0, 20));
    // The label is placed against the strip cell's visual rectangle, so it moves with scrolling
    // and column width rather than with a fixed offset.
    EXPECT_EQ(edgeLabel->pos(), QPoint(strip.right() + 1, strip.top()));

    // Scrolled past the edge, the label goes.
    window.findChild<QRadioButton*>("optGrid_0")->click();
    EXPECT_EQ(cells.columnCount(), 120);
    // At scroll position 60 the edge at column 39 is off the left of the view, so the label must
    // be hidden rather than drawn outside the grid.
    window.grid()->horizontalScrollBar()->setValue(60);
    EXPECT_FALSE(edgeLabel->isVisible());
    // The interburden label follows to the left-most whole column of row 11.
    auto* interburden = window.findChild<QLabel*>("lblInterburden");
    const int left = window.grid()->columnAt(interburden->x());
    EXPECT_GT(left, 39);
    EXPECT_EQ(interburden->pos(),
              window.grid()->visualRect(window.grid()->model()->index(11, left)).topLeft());
    // A position of -1 would mean the column is scrolled out of view; the label has to sit on a
    // column that is visible.
    EXPECT_GT(window.grid()->columnViewportPosition(left), -1);
}

TEST_F(GridAndChartTest, DetailRangeStopsAtTheLastElementAndTheSecondSeamStripIsBelowTheFirst) {
    // With critical element 200 the detail range would run to 300, but it is cut at the last
    // element, 250; both detail tests' ranges fit half to one and a half times the critical
    // element.
    SyntheticModel(250, 200, 2);
    ModelGridWindow window(ws);
    window.showDetailGrid();
    EXPECT_EQ(window.range(), (GridElementRange{100, 250}));
    EXPECT_EQ(window.cells().columnCount(), 151);
    EXPECT_EQ(window.edgeColumn(), 100);
    EXPECT_EQ(window.cells().cellBack(9, 100), GridWhite);
    // On seam 2 the strip runs below seam 1, over rows 11 to 18, and row 9 above seam 1 stays
    // white.
    for (int row = 11; row <= 18; ++row) EXPECT_EQ(window.cells().cellBack(row, 100), 0) << row;
    EXPECT_EQ(window.cells().cellBack(19, 100), ws.Options.GridBackColors[27]);
}

// Codes take their colours; a blank cell is white and logged once; an
// unknown code keeps the grid's white.
TEST_F(GridAndChartTest, CellsTakeTheColoursOfTheirCodes) {
    SyntheticModel();
    // Entry 1 of the colour arrays is the one the 'A' cells take, as the next checks show on row
    // 10.
    ws.Options.GridBackColors[1] = RgbColour(10, 20, 30);
    ws.Options.GridForeColors[1] = RgbColour(200, 100, 0);
    ModelGridWindow window(ws);
    const ModelGridTableModel& cells = window.cells();
    EXPECT_EQ(cells.cellBack(10, 0), RgbColour(10, 20, 30));
    EXPECT_EQ(cells.cellFore(10, 0), RgbColour(200, 100, 0));
    // The blank at zero-based 60 and the unknown '#' at 61 both keep the grid's white instead of
    // picking up a code colour.
    EXPECT_EQ(cells.cellBack(10, 60), GridWhite);
    EXPECT_EQ(cells.cellBack(10, 61), GridWhite);
    EXPECT_EQ(cells.cellBack(5, 5), GridWhite);
    // The blank is logged once per grid, not once per blank cell.
    EXPECT_EQ(historyCount("Blank cell detected in Grid"), 1u);
    const QModelIndex a = window.grid()->model()->index(10, 0);
    // The table model must hand the same colour to the view through Qt::BackgroundRole, not only
    // through its own accessor.
    EXPECT_EQ(a.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(10, 20, 30));
}

TEST_F(GridAndChartTest, GridFollowsTheWindowSize) {
    SyntheticModel();
    ModelGridWindow window(ws);
    window.resize(600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // 700 twips below the grid for the controls and the legend's line, 300
    // right of it.
    EXPECT_EQ(window.grid()->geometry(),
              QRect(8, 8, 600 - 8 - 20, 500 - 8 - 47 - ModelGridWindow::LegendHeight));
    // The legend names each code the model writes.
    const QString legend = window.findChild<QLabel*>("legend")->text();
    for (const char* meaning : {"pillar coal", "opening", "previous-seam coal", "gob"})
        EXPECT_TRUE(legend.contains(meaning)) << meaning;
}

TEST_F(GridAndChartTest, ZoomSetsFontSizeAndColumnWidth) {
    SyntheticModel();
    ModelGridWindow window(ws);
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "6");
    // Moving the zoom bar updates the caption, the grid font and every column width together.
    window.findChild<QScrollBar*>("zoom")->setValue(12);
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "12");
    EXPECT_EQ(window.grid()->font().pointSize(), 12);
    // Zoom 12 gives columns of 540 twips, 540 / 15 = 36 pixels, and the same width on the first
    // and last columns.
    EXPECT_EQ(window.grid()->columnWidth(0), 540 / 15);
    EXPECT_EQ(window.grid()->columnWidth(119), 540 / 15);
}

// At every zoom, with the critical edge in either seam, in the full and the
// detail grid: the labels shown never run over one another, grid lines only
// where they leave the cell its colour, letters only where they fit their
// cell and can be read; at the start zoom everything shows.
TEST_F(GridAndChartTest, EveryZoomKeepsLabelsApartAndCellsReadable) {
    for (int seam : {1, 2}) {
        SyntheticModel(120, 40, seam);
        ModelGridWindow window(ws);
        window.resize(900, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (const char* option : {"optGrid_0", "optGrid_1"}) {
            window.findChild<QRadioButton*>(option)->click();
            for (int zoom : {1, 2, 3, 4, 6, 12, 36}) {
                SCOPED_TRACE("seam " + std::to_string(seam) + " " + option + " zoom " + std::to_string(zoom));
                window.setZoom(zoom);
                QTableView* grid = window.grid();
                std::vector<QRect> shown;
                for (const char* name : {"lblCriticalEdge", "lblOverburden", "lblInterburden"}) {
                    auto* label = window.findChild<QLabel*>(name);
                    if (!label->isVisible()) continue;
                    for (const QRect& other : shown)
                        EXPECT_FALSE(other.intersects(label->geometry())) << name;
                    shown.push_back(label->geometry());
                }
                EXPECT_FALSE(shown.empty());
                const int cellWidth = grid->columnWidth(0);
                // Grid lines are drawn only once a column is at least 6 pixels wide, so narrow
                // cells are not covered by lines.
                EXPECT_EQ(grid->showGrid(), cellWidth >= 6);
                const QFontMetrics metrics(grid->font());
                // Letters are shown only when the widest letter, 'W', fits inside a cell;
                // otherwise the display text is empty.
                if (window.cells().lettersShown()) {
                    EXPECT_LE(metrics.horizontalAdvance('W'), cellWidth);
                }
                const QString a = grid->model()->index(10, 0).data(Qt::DisplayRole).toString();
                EXPECT_EQ(a, window.cells().lettersShown() ? "A" : "");
                // The codes are kept for the colours whatever is shown.
                EXPECT_EQ(window.cells().cellText(10, 0), "A");
                // At zoom 1 the cells are too small for either lines or letters.
                if (zoom == 1) {
                    EXPECT_FALSE(grid->showGrid());
                    EXPECT_FALSE(window.cells().lettersShown());
                }
                // At the start zoom in the detail grid with the edge on seam 1, all three labels
                // fit without overlapping.
                if (zoom == 6 && seam == 1 && std::string(option) == "optGrid_1") {
                    EXPECT_TRUE(window.cells().lettersShown());
                    EXPECT_EQ(shown.size(), 3u);
                }
            }
        }
    }
}

TEST_F(GridAndChartTest, ColourDialogBlackAndWhiteThenOkStoresAndWritesTheColours) {
    GridColorsDialog dialog(ws);
    // The colour grid is loaded when the dialog is built, and that load is logged once.
    EXPECT_EQ(historyCount("Loading Grid Colors"), 1u);
    EXPECT_EQ(dialog.windowTitle(), "Color Assignments");
    QTableWidget* grid = dialog.colourGrid();
    EXPECT_EQ(grid->item(0, 0)->text(), "A");
    EXPECT_EQ(grid->item(2, 7)->text(), "1");
    EXPECT_EQ(grid->item(2, 8)->text(), "");
    EXPECT_EQ(grid->item(0, 0)->background().color(), QColor(255, 0, 0));

    // The doubled ampersand is how Qt writes a literal '&' in a button text.
    button(dialog, "Black && White")->click();
    EXPECT_EQ(grid->item(0, 0)->background().color(), QColor(Qt::white));
    button(dialog, "OK")->click();
    // Black and White fills all 28 entries only after OK; entry 0 is not part of the check.
    for (int entry = 1; entry <= 28; ++entry) {
        EXPECT_EQ(ws.Options.GridBackColors[entry], GridWhite) << entry;
        EXPECT_EQ(ws.Options.GridForeColors[entry], GridBlack) << entry;
    }
    EXPECT_EQ(historyCount("Grid Colors Modified"), 1u);
    const std::string ini = test::ReadTextFile(ws.Paths.IniFileName);
    // 16777215 is white with each of its three channels at 255, written as one integer in the
    // settings file.
    EXPECT_NE(ini.find("GridBackColorsA=16777215"), std::string::npos);

    // A grid opened now shows every coded cell white with black text.
    SyntheticModel();
    ModelGridWindow window(ws);
    EXPECT_EQ(window.cells().cellBack(10, 0), GridWhite);
    EXPECT_EQ(window.cells().cellBack(19, 0), GridWhite);
}

TEST_F(GridAndChartTest, ColourDialogChoosesCellColoursAndCancelKeepsTheSettings) {
    const Settings before = ws.Options;
    GridColorsDialog dialog(ws);
    QColor offered;
    QColor answer(1, 2, 3);
    // The injected chooser replaces the modal colour dialog: it records the colour offered and
    // returns the test's answer, where an invalid colour stands for Cancel.
    dialog.setColourChooser([&](const QColor& initial, QWidget*) {
        offered = initial;
        return answer;
    });
    QTableWidget* grid = dialog.colourGrid();
    // Column 1 of row 0 is code 'B', stored in entry 2, and the default colour is offered first.
    grid->cellClicked(0, 1);  // "B", background
    EXPECT_EQ(offered, QColor(252, 118, 54));
    EXPECT_EQ(dialog.colours().Back[2], RgbColour(1, 2, 3));
    EXPECT_EQ(grid->item(0, 1)->background().color(), QColor(1, 2, 3));

    // The second option switches clicks to the foreground colour; a cancelled chooser leaves that
    // colour black.
    dialog.findChild<QRadioButton*>("Option1_1")->click();
    answer = QColor();  // the user cancels the chooser
    grid->cellClicked(0, 1);
    EXPECT_EQ(offered, QColor(Qt::black));
    EXPECT_EQ(dialog.colours().Fore[2], GridBlack);

    // Default Set restores the default background, and Cancel then leaves the settings as they
    // were before the dialog opened, logging only the not-modified line.
    button(dialog, "Default Set")->click();
    EXPECT_EQ(dialog.colours().Back[2], RgbColour(252, 118, 54));
    button(dialog, "Cancel")->click();
    EXPECT_EQ(ws.Options.GridBackColors, before.GridBackColors);
    EXPECT_EQ(historyCount("Grid Colors Not Modified"), 1u);
    EXPECT_EQ(historyCount("Grid Colors Modified"), 0u);
}

// Draws the chart picture at its logical size on a white RGB image, so pixel checks use the same
// coordinates as markerCentre.
QImage Render(const InterburdenChartPainter& picture) {
    QImage image(picture.logicalSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(painter, QRectF(QPointF(0, 0), picture.logicalSize()));
    return image;
}

// The star for stresses below, inside and above the bounds 1000..1400 psi,
// found in the drawn picture.
TEST_F(GridAndChartTest, ChartMarkerFollowsTheStress) {
    struct Row {
        float stress;
        double x;
    };
    // The bar starts at x 200 and is 150 wide for bounds 1000 to 1400, so x = 200 + (stress -
    // 1000) * 150 / 400; for example 500 gives 200 - 187.5 = 12.5 and 2000 gives 575.
    const Row rows[] = {{500, 50 - 37.5}, {1000, 200}, {1200, 275}, {1400, 350}, {2000, 575}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stress);
        ChartInputs(row.stress, 1300, true);
        CriticalInterburdenChart chart(ws);
        const auto centre = chart.picture().markerCentre(0);
        ASSERT_TRUE(centre.has_value());
        EXPECT_DOUBLE_EQ(centre->x(), row.x);
        EXPECT_DOUBLE_EQ(centre->y(), 75);
        const QImage image = Render(chart.picture());
        const QPoint middle = centre->toPoint();
        // The star's centre, a point inside one arm and a point in the notch between two arms tell
        // a drawn star apart from a filled square.
        EXPECT_EQ(image.pixelColor(middle), QColor(Qt::black));
        // Inside an arm of the star, and in the notch between two arms.
        EXPECT_EQ(image.pixelColor(middle + QPoint(6, 6)), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(middle + QPoint(3, 9)), QColor(Qt::black));
    }
}

TEST_F(GridAndChartTest, ChartHasTheRetreatBarOnlyWithARetreatCase) {
    ChartInputs(1200, 1300, false);
    CriticalInterburdenChart development(ws);
    EXPECT_EQ(development.windowTitle(), "Vesk");
    // Without a retreat case the chart has one bar and no second marker.
    EXPECT_EQ(development.picture().chartCount(), 1);
    EXPECT_FALSE(development.picture().markerCentre(1).has_value());

    ChartInputs(1200, 1300, true);
    CriticalInterburdenChart both(ws);
    EXPECT_EQ(both.picture().chartCount(), 2);
    EXPECT_GT(both.picture().logicalSize().height(), development.picture().logicalSize().height());
    // Retreat stress 1300 sits 300 of 400 psi along its bar: 200 + 150 * 0.75 = 312.5, on a row
    // 130 below the first bar's 75.
    EXPECT_DOUBLE_EQ(both.picture().markerCentre(1)->x(), 50 + 150 + 150 * 300.0 / 400);
    EXPECT_DOUBLE_EQ(both.picture().markerCentre(1)->y(), 205);
    const QImage image = Render(both.picture());
    EXPECT_EQ(image.pixelColor(both.picture().markerCentre(1)->toPoint()), QColor(Qt::black));

    EXPECT_FALSE(both.picture().hasNegativeStress());

    // A negative allowable stress gets its note below the bars.
    ws.Interaction.AllowableStressDev = {0, -465, 1000};
    CriticalInterburdenChart negative(ws);
    EXPECT_TRUE(negative.picture().hasNegativeStress());
    // A negative bound adds exactly one note strip to the picture's height.
    EXPECT_EQ(negative.picture().logicalSize().height(),
              both.picture().logicalSize().height() + InterburdenChartPainter::NoteHeight);

    // Equal bounds give the bar no scale: no star.
    ws.Interaction.AllowableStressDev = {0, 1000, 1000};
    CriticalInterburdenChart flat(ws);
    EXPECT_FALSE(flat.picture().markerCentre(0).has_value());
}

TEST_F(GridAndChartTest, SaveWritesPlotBmpBesideTheSettingsFile) {
    ChartInputs(1200, 1300, true);
    CriticalInterburdenChart chart(ws);
    const QString path = chart.savePlot();
    const std::filesystem::path expected =
        std::filesystem::path(ws.Paths.IniFileName).parent_path() / "plot.bmp";
    EXPECT_EQ(std::filesystem::path(path.toStdString()), expected);
    const QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    // The saved image may be larger than the logical size on a scaled display, never smaller.
    EXPECT_GE(saved.width(), chart.picture().logicalSize().width());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().prompt, "File saved to " + expected.string());
    // Saving again asks before it replaces the picture: No keeps it.
    ui.scriptedAnswers = {MessageAnswer::No};
    EXPECT_TRUE(chart.savePlot().isEmpty());
    EXPECT_NE(ui.messages.back().prompt.find("already exists"), std::string::npos);
    ui.scriptedAnswers = {MessageAnswer::Yes};
    EXPECT_EQ(chart.savePlot(), path);

    // Copy puts the same picture on the clipboard; Print draws it on a page.
    chart.copyToClipboard();
    EXPECT_EQ(
        QApplication::clipboard()->image().size(),
        chart.picture().logicalSize() * std::max<qreal>(1, chart.devicePixelRatioF()));  // sharp on HiDPI
    const QString pdf =
        QString::fromStdString((std::filesystem::path(data_.path()) / "printed.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    chart.print(printer);
    EXPECT_GT(std::filesystem::file_size(pdf.toStdString()), 0u);

    QString error;
    const QString svg = QString::fromStdString((std::filesystem::path(data_.path()) / "plot.svg").string());
    EXPECT_TRUE(chart.saveAs(svg, error)) << error.toStdString();
    EXPECT_NE(test::ReadTextFile(svg.toStdString()).find("Critical Interburden"), std::string::npos);
}

// After a real run the grid shows the model's codes and the chart both cases
// (a longwall run always has the tailgate case).
TEST_F(GridAndChartTest, WindowsShowTheResultsOfARun) {
    // A real metric run checks that the grid mirrors the model's code strings at both ends and
    // that the saved unit system becomes 1.
    ws.Header.ProjectFileName = (test::ExamplesDir() / "Longwall_Gob_Over_Metric.VSK").string();
    ASSERT_TRUE(FileOpen(ws));
    ASSERT_TRUE(Calculate(ws)) << (ui.messages.empty() ? "" : ui.messages.back().prompt);
    ASSERT_GT(ws.Model.ElementCount, 0);

    ModelGridWindow grid(ws);
    EXPECT_EQ(grid.cells().columnCount(), ws.Model.ElementCount);
    EXPECT_EQ(grid.cells().cellText(10, 0).toStdString(), ws.Model.GridCodes[0].substr(0, 1));
    EXPECT_EQ(grid.cells().cellText(19, ws.Model.ElementCount - 1).toStdString(),
              ws.Model.GridCodes[1].substr(ws.Model.ElementCount - 1, 1));
    // The edge column follows the same zero-based rule as the synthetic model.
    EXPECT_EQ(grid.edgeColumn(), ws.Model.CriticalElement - 1);

    CriticalInterburdenChart chart(ws);
    EXPECT_EQ(chart.picture().chartCount(), 2);
    EXPECT_EQ(ws.Run.SavedUnitSystem, 1);
}

}  // namespace
}  // namespace vesk
