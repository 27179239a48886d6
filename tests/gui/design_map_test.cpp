// The design map's dialog and window: where they open from, the dialog's
// starting values and refusals, and the map drawn cell by cell.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <algorithm>
#include <map>
#include <set>

#include "analysis/gui/design_map_dialog.h"
#include "analysis/gui/design_map_window.h"
#include "app/main_window.h"
#include "base/text_format.h"
#include "graphs/gui/verdict_color.h"
#include "gui/workspace_fixture.h"
#include "longwall/gui/kavo_results_window.h"
#include "project/project_file.h"
#include "retreat/gui/ondar_results_window.h"

namespace vesk {
namespace {

constexpr int MapWaitMs = 300000;  // the worst case of a slow shared machine, not a pace

QString FieldText(double value) {
    return QString::fromStdString(FormatGeneral(static_cast<float>(value)));
}

std::string ExamplePath(const char* name) {
    return (test::ExamplesDir() / name).string();
}

// The main window with the program's own front end.
class DesignMapEntryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static test::TempDir home;
        test::UseHomeFolder(home.path());
        test::EnsureOffscreenApplication();
    }
};

TEST_F(DesignMapEntryTest, MenuEntryOpensTheDialogWithTheGraphsRangeAndOkRunsTheMap) {
    MainWindow window;
    window.startUp(ExamplePath("Longwall_Gob_Over.VSK"), false);
    Workspace& ws = window.workspace();
    ws.Options.DisplayHistoryWin = 1;
    QAction* entry = window.action(Command::DesignMap);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Design &Map...");
    entry->trigger();
    auto* dialog = window.findChild<DesignMapDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());

    // Depth across, interburden up, from the design graphs' percentages of
    // the project's values, 11 points each.
    const MapAxis depth = DefaultMapAxis(ws, ws.Options, MapInput::Depth);
    const MapAxis interburden = DefaultMapAxis(ws, ws.Options, MapInput::Interburden);
    EXPECT_EQ(dialog->findChild<QComboBox*>("xInput")->currentText(), "Depth of Cover");
    EXPECT_EQ(dialog->findChild<QLabel*>("xProject")->text(), "750 (ft)");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("xFrom")->text(), FieldText(depth.From));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("xTo")->text(), FieldText(depth.To));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("xCount")->text(), "11");
    EXPECT_EQ(dialog->findChild<QComboBox*>("yInput")->currentText(), "Interburden Thickness");
    EXPECT_EQ(dialog->findChild<QLabel*>("yProject")->text(), "60 (ft)");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("yFrom")->text(), FieldText(interburden.From));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("yTo")->text(), FieldText(interburden.To));

    // OK opens the map window on the dialog's opener and the map runs to its
    // end while the main window stays enabled.
    dialog->findChild<QLineEdit*>("xCount")->setText("2");
    dialog->findChild<QLineEdit*>("yCount")->setText("2");
    dialog->accept();
    auto* map = window.findChild<DesignMapWindow*>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(window.isEnabled());
    QSignalSpy finished(map, &DesignMapWindow::finished);
    ASSERT_TRUE(finished.wait(MapWaitMs));
    EXPECT_EQ(map->map().cellsDone(), 4);
    EXPECT_EQ(map->map().count(MapCellStatus::Ok), 4);
    EXPECT_NE(ws.History.Text.find("Design Map: 4 of 4 cells calculated"), std::string::npos);
    map->close();
}

TEST_F(DesignMapEntryTest, ResultsWindowsGraphListOpensTheDialog) {
    for (const char* example : {"Longwall_Gob_Over.VSK", "RoomPillar_Retreat1_Gob_Over.VSK"}) {
        SCOPED_TRACE(example);
        MainWindow window;
        window.startUp(ExamplePath(example), false);
        ASSERT_TRUE(window.calculate());
        QWidget* results = window.findChild<KavoResultsWindow*>();
        if (results == nullptr) results = window.findChild<OndarResultsWindow*>();
        ASSERT_NE(results, nullptr);
        auto* list = results->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem*> items = list->findItems("Design Map...", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(list->row(items[0]), list->count() - 2);  // the uncertainty study's entry comes last
        emit list->itemClicked(items[0]);
        auto* dialog = results->findChild<DesignMapDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
        results->close();
    }
}

// A workspace with a recording front end and the longwall example open.
class DesignMapTest : public test::WorkspaceFixture {
protected:
    void SetUp() override {
        WorkspaceFixture::SetUp();
        ws.Header.ProjectFileName = ExamplePath("Longwall_Gob_Over.VSK");
        ASSERT_TRUE(FileOpen(ws));
        ui.messages.clear();
    }

    // 3 x 3 cells around the project's depth (750 ft) and interburden (60 ft):
    // the middle cell is the project itself.
    const MapAxis depth{MapInput::Depth, 500, 1000, 3};
    const MapAxis interburden{MapInput::Interburden, 20, 100, 3};

    static QColor PixelAt(const QImage& image, QPointF logical) {
        return image.pixelColor((logical * image.devicePixelRatio()).toPoint());
    }
    // The colour most of five points of the cell (its centre and corners, a
    // little inside) have: the line and the mark cover at most two of them.
    QColor CellFill(const DesignMapWindow& window, const QImage& image, const DesignMapCell& c) const {
        const QRectF r = window.painter()
                             .cellRect(QRectF(QPointF(), DesignMapPainter::logicalSize()), c.XIndex, c.YIndex)
                             .adjusted(4, 4, -4, -4);
        const QPointF points[] = {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
        std::map<QRgb, int> votes;
        for (const QPointF& p : points) ++votes[PixelAt(image, p).rgb()];
        for (const auto& [rgb, n] : votes)
            if (n >= 3) return QColor(rgb);
        return QColor();
    }
};

TEST_F(DesignMapTest, DialogRefusesAxesItCannotMapAndRefillsAChangedInput) {
    DesignMapDialog dialog(ws);
    auto* yInput = dialog.findChild<QComboBox*>("yInput");
    yInput->setCurrentIndex(static_cast<int>(MapInput::Cmrr));
    const MapAxis cmrr = DefaultMapAxis(ws, ws.Options, MapInput::Cmrr);
    EXPECT_EQ(dialog.findChild<QLabel*>("yProject")->text(), FieldText(ws.VeskInput.ActiveSeamCMRR));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("yFrom")->text(), FieldText(cmrr.From));

    const struct {
        const char* box;
        QString text;
        int yInputIndex;
        std::string message;
    } refusals[] = {
        {"xCount", "1", static_cast<int>(MapInput::Cmrr),
         "Depth of Cover: COUNT must be a whole number from 2 to 101"},
        {"yTo", "", static_cast<int>(MapInput::Cmrr), "CMRR: TO must be a number"},
        {"xFrom", "600", static_cast<int>(MapInput::Depth), "The two axes must vary different inputs"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        yInput->setCurrentIndex(r.yInputIndex);
        dialog.findChild<QLineEdit*>(r.box)->setText(r.text);
        ui.messages.clear();
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, r.message);
        EXPECT_EQ(ui.messages[0].title, "Design Map: Range Error");
        // The default of the input puts the box right for the next row.
        yInput->setCurrentIndex(static_cast<int>(MapInput::Interburden));
        dialog.findChild<QComboBox*>("xInput")->setCurrentIndex(static_cast<int>(MapInput::Height));
        dialog.findChild<QComboBox*>("xInput")->setCurrentIndex(static_cast<int>(MapInput::Depth));
    }
    ui.messages.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialog.xAxis().Input, MapInput::Depth);
    EXPECT_EQ(dialog.yAxis().Input, MapInput::Interburden);
}

TEST_F(DesignMapTest, WindowColoursEachCellByItsConditionAndMarksTheProject) {
    DesignMapWindow window(ws, depth, interburden);
    window.show();
    QSignalSpy cells(&window, &DesignMapWindow::cellCalculated);
    QSignalSpy finished(&window, &DesignMapWindow::finished);
    window.start(2);
    ASSERT_TRUE(finished.wait(MapWaitMs));
    EXPECT_EQ(cells.count(), 9);
    ASSERT_EQ(window.map().count(MapCellStatus::Ok), 9);
    EXPECT_FALSE(window.running());

    const QRectF target(QPointF(), DesignMapPainter::logicalSize());
    for (const bool extraSupport : {false, true}) {
        for (const MapCase which : {MapCase::Development, MapCase::SecondCase}) {
            window.setColouring({which, extraSupport, false});
            const QImage picture = window.picture();
            std::set<QRgb> seen;
            for (const DesignMapCell& c : window.map().cells()) {
                SCOPED_TRACE(testing::Message() << c.XIndex << "," << c.YIndex);
                const QColor expected = VerdictColor(c.Condition(which, extraSupport));
                EXPECT_EQ(CellFill(window, picture, c), expected);
                seen.insert(expected.rgb());
            }
            if (which == MapCase::Development && !extraSupport) {
                // The interburden from 20 to 100 ft crosses the development bounds.
                EXPECT_GE(seen.size(), 2u);
            }
        }
    }
    // The project's own point is the middle cell: its mark sits at that
    // cell's centre and is drawn in black.
    const std::optional<QPointF> mark = window.painter().projectPoint(target);
    ASSERT_TRUE(mark.has_value());
    const QPointF middle = window.painter().cellRect(target, 1, 1).center();
    EXPECT_NEAR(mark->x(), middle.x(), 0.01);
    EXPECT_NEAR(mark->y(), middle.y(), 0.01);
    EXPECT_EQ(PixelAt(window.picture(), *mark), QColor(Qt::black));
    // The ring is filled with the project's own result.
    ASSERT_NE(window.map().projectCell(), nullptr);
    for (const MapCase which : {MapCase::Development, MapCase::SecondCase}) {
        window.setColouring({which, false, false});
        EXPECT_EQ(PixelAt(window.picture(), *mark + QPointF(4, 0)),
                  VerdictColor(window.map().projectCell()->Condition(which, false)));
    }

    // By stability factor the scale turns at the suggested value: red shades
    // below it, green ones from it up.
    window.setColouring({MapCase::SecondCase, false, true});
    const QImage byFactor = window.picture();
    for (const DesignMapCell& c : window.map().cells()) {
        SCOPED_TRACE(testing::Message() << c.XIndex << "," << c.YIndex);
        ASSERT_GT(c.SuggestedStabilityFactor(MapCase::SecondCase), 0);
        const QColor fill = CellFill(window, byFactor, c);
        const bool reachesSuggested =
            c.StabilityFactor(MapCase::SecondCase) >= c.SuggestedStabilityFactor(MapCase::SecondCase);
        EXPECT_EQ(fill.green() > fill.red(), reachesSuggested) << fill.name().toStdString();
    }
    // The project's own calculation and the middle cell agree.
    const DesignMapCell& project = window.map().cell(1, 1);
    EXPECT_EQ(VerdictWord(project.Condition(MapCase::Development, false)), "YELLOW");
    EXPECT_EQ(VerdictWord(project.Condition(MapCase::SecondCase, false)), "RED");
}

// Axis labels are round values written alike, each at its own place: never
// a cell centre such as 643.75 beside 1081.3.
TEST_F(DesignMapTest, AxisTicksAreRoundValuesAtTheirPlace) {
    const struct {
        MapAxis axis;
        const char* labels;  // as drawn, in order
    } cases[] = {
        {{MapInput::Depth, -100, 1125, 5}, "-250 0 250 500 750 1000 1250"},
        {{MapInput::Depth, 500, 1000, 11}, "500 600 700 800 900 1000"},
        {{MapInput::Interburden, 20, 100, 3}, "0 20 40 60 80 100 120"},
        {{MapInput::Interburden, 120, 40, 9}, "40 60 80 100 120"},
        {{MapInput::Height, 1.5, 2.25, 4}, "1.4 1.6 1.8 2.0 2.2"},
    };
    for (const auto& c : cases) {
        const MapAxis other = c.axis.Input == MapInput::Depth ? interburden : depth;
        DesignMap map(ws, c.axis, other);
        ASSERT_EQ(map.axisError(), "");
        const DesignMapPainter painter(map);
        const std::vector<double>& values = map.xValues();
        const double n = double(values.size());
        QStringList labels;
        for (const DesignMapPainter::Tick& t : painter.axisTicks(true)) {
            labels << t.Label;
            // Inside the map, at the place of its value.
            EXPECT_GE(t.Position, -0.5 - 1e-9) << t.Label.toStdString();
            EXPECT_LE(t.Position, n - 0.5 + 1e-9) << t.Label.toStdString();
            const double at = values.front() + (values.back() - values.front()) * t.Position / (n - 1);
            EXPECT_NEAR(at, t.Label.toDouble(), 1e-6 * std::max(1.0, std::abs(at))) << t.Label.toStdString();
        }
        EXPECT_EQ(labels.join(' ').toStdString(), c.labels);
    }
}

TEST_F(DesignMapTest, CancelStopsAfterTheCellsUnderWayAndKeepsThem) {
    DesignMapWindow window(ws, depth, interburden);
    // Cancelled from the worker the moment the first cell is done: with two
    // workers at most the other cell under way comes through.
    QObject::connect(
        &window, &DesignMapWindow::cellCalculated, &window, [&window] { window.cancel(); },
        Qt::DirectConnection);
    QSignalSpy finished(&window, &DesignMapWindow::finished);
    window.start(2);
    ASSERT_TRUE(finished.wait(MapWaitMs));
    const int done = window.map().cellsDone();
    EXPECT_GE(done, 1);
    EXPECT_LE(done, 2);
    EXPECT_EQ(window.map().count(MapCellStatus::NotRun), 9 - done);
    EXPECT_EQ(window.findChild<QProgressBar*>("progress")->value(), done);
    EXPECT_TRUE(window.findChild<QLabel*>("timeLeft")->text().startsWith("Cancelled after"));

    const QImage picture = window.picture();
    for (const DesignMapCell& c : window.map().cells()) {
        const QColor expected = c.Status == MapCellStatus::NotRun
                                    ? QColor(Qt::white)
                                    : VerdictColor(c.Condition(MapCase::Development, false));
        EXPECT_EQ(CellFill(window, picture, c), expected);
    }
}

TEST_F(DesignMapTest, ExportWritesTheBatchProgramsTable) {
    DesignMapWindow window(ws, depth, interburden);
    QSignalSpy finished(&window, &DesignMapWindow::finished);
    window.start(2);
    ASSERT_TRUE(finished.wait(MapWaitMs));
    const std::string csv = data_.file("window.csv");
    const std::string xlsx = data_.file("window.xlsx");
    ASSERT_TRUE(window.exportTo(QString::fromStdString(csv)));
    ASSERT_TRUE(window.exportTo(QString::fromStdString(xlsx)));
    EXPECT_EQ(test::ReadTextFile(xlsx).rfind("PK", 0), 0u);

    const std::string batchCsv = data_.file("batch.csv");
    QProcess batch;
    batch.start(
        QString::fromStdString((test::BinaryDir() / "vesk-cli").string()),
        {"map", QString::fromStdString(ExamplePath("Longwall_Gob_Over.VSK")), "--x", "depth=500:1000:3",
         "--y", "interburden=20:100:3", "--jobs", "1", "--csv", QString::fromStdString(batchCsv)});
    ASSERT_TRUE(batch.waitForFinished(MapWaitMs));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    const std::string table = test::ReadTextFile(csv);
    EXPECT_EQ(table, test::ReadTextFile(batchCsv));
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 10);  // the names and nine cells
}

}  // namespace
}  // namespace vesk
