#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "analysis/workspace.h"
#include "base/recording_user_interface.h"
#include "gui/modal_answer.h"
#include "gui/workspace_fixture.h"
#include "longwall/gui/kavo_input_dialog.h"
#include "longwall/gui/kavo_plot_painter.h"
#include "longwall/gui/kavo_plot_window.h"
#include "longwall/gui/kavo_results_window.h"
#include "longwall/kavo_model_state.h"
#include "project/data_folders.h"
#include "project/project_file.h"
#include "project/settings.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

class KavoPlotTest : public test::WorkspaceFixture {
protected:
    // One column of six pillars: entries 100 ft apart, 20 ft wide,
    // crosscuts every 100 ft.
    void useTwoEntryLayout() {
        ws.KavoWork.EntryWidth = 20;
        ws.KavoWork.CrosscutSpacing = 100;
        ws.KavoWork.NumberOfEntries = 2;
        ws.KavoWork.EntryCenters = {0, 100, 0, 0, 0, 0};
    }

    // Opens the example, runs it from the input dialog and opens the plot
    // from its results window as the main window does.
    KavoPlotWindow* plotFromResults(const char* example) {
        ws.Header.ProjectFileName = (test::ExamplesDir() / example).string();
        EXPECT_TRUE(FileOpen(ws));
        dialog_ = std::make_unique<KavoInputDialog>(ws, nullptr);
        QSignalSpy shown(dialog_.get(), &KavoInputDialog::resultsShown);
        dialog_->findChild<QPushButton*>("cmdResults")->click();
        if (shown.count() != 1) return nullptr;
        results_ = qobject_cast<KavoResultsWindow*>(shown.at(0).at(0).value<QWidget*>());
        KavoPlotWindow* plot = nullptr;
        const auto opens = QObject::connect(results_, &KavoResultsWindow::plotsRequested, results_, [&] {
            plot = new KavoPlotWindow(ws, results_, KavoPlotOwner::ResultsWindow);
        });
        for (QPushButton* b : results_->findChildren<QPushButton*>())
            if (b->text() == "&View Plots") b->click();
        QObject::disconnect(opens);
        return plot;
    }

    // Non-white pixels of the plot drawn into a 450 px square, inside a
    // rectangle given in layout units.
    static int inkInside(const KavoPlotWindow& plot, const QRectF& layoutRect) {
        QImage image(450, 450, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            plot.paintPlot(painter, image.rect());
        }
        const QRect pixels =
            plot.plotPainter().layoutToArea(image.rect()).mapRect(layoutRect).toAlignedRect();
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (image.rect().contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
        return ink;
    }

    std::unique_ptr<KavoInputDialog> dialog_;
    QPointer<KavoResultsWindow> results_;
};

// The two-entry system from the input dialog: one column of six 80 x 80
// pillars, the sizes in row 4, only the pillar-size mode, offered disabled.
TEST_F(KavoPlotTest, TwoEntryLayoutFromTheDialogShowsThePillarSizes) {
    useTwoEntryLayout();
    QWidget owner;
    auto* plot = new KavoPlotWindow(ws, &owner, KavoPlotOwner::InputDialog);
    EXPECT_EQ(plot->windowTitle(), "View Plots");
    EXPECT_EQ(plot->plotPainter().geometry().Columns, 1);
    EXPECT_EQ(plot->plotPainter().pillarOutlines().size(), 6);
    EXPECT_EQ(plot->plotPainter().pillarLabel(1), "80x80");
    EXPECT_EQ(plot->plotPainter().caption(),
              "Kavo: Actual Pillar Dimensions (width*length, ft).  Entries shown from left to right.");
    ASSERT_EQ(plot->modeActions().size(), 5);
    for (QAction* mode : plot->modeActions()) {
        EXPECT_FALSE(mode->isEnabled()) << mode->text().toStdString();
        EXPECT_FALSE(mode->isChecked()) << mode->text().toStdString();
    }
    EXPECT_TRUE(ui.messages.empty());
    delete plot;
}

// Capacity labels wider than narrow pillars: each label is either wholly
// inside its pillar at a readable size or above the pillar system, clear of
// every pillar and of the other labels, with a leader to its column; a large
// picture keeps them all inside.
TEST(KavoPlotLabels, StayInsideTheirPillarOrMoveOutsideWithALeader) {
    std::array<float, 6> centers{0, 80, 80, 80, 80, 80};
    KavoPlotPainter painter(20, 120, 4, centers);
    KavoModelState results;
    for (size_t i = 1; i <= 3; ++i) results.CapacityClassicOut[i] = 26148840.0f;
    Settings options;
    painter.setPlotContent(KavoPlotMode::LoadBearingCapacity, options, 0, results);
    QVector<QPolygonF> pillars;
    for (const QRectF area : {QRectF(0, 0, 300, 300), QRectF(0, 0, 2400, 2400)}) {
        SCOPED_TRACE(area.width());
        const QTransform toArea = painter.layoutToArea(area);
        pillars.clear();
        for (const QPolygonF& outline : painter.pillarOutlines()) pillars.append(toArea.map(outline));
        const QVector<KavoPlotLabel> labels = painter.labelPlacements(area);
        ASSERT_EQ(labels.size(), 3);
        int outside = 0;
        for (const KavoPlotLabel& label : labels) {
            EXPECT_EQ(label.Text, "26,148,840");
            EXPECT_GE(label.PixelSize, KavoPlotPainter::MinimumLabelPixels);
            EXPECT_GE(label.Box.left(), area.left());
            EXPECT_LE(label.Box.right(), area.right());
            if (label.Leader.isNull()) {
                const bool inOwnPillar = std::any_of(pillars.begin(), pillars.end(), [&](const QPolygonF& p) {
                    return p.containsPoint(label.Box.topLeft(), Qt::OddEvenFill) &&
                           p.containsPoint(label.Box.bottomRight(), Qt::OddEvenFill);
                });
                EXPECT_TRUE(inOwnPillar);
                continue;
            }
            ++outside;
            for (const QPolygonF& p : pillars) EXPECT_FALSE(p.boundingRect().intersects(label.Box));
            for (const KavoPlotLabel& other : labels) {
                if (&other != &label) {
                    EXPECT_FALSE(other.Box.intersects(label.Box));
                }
            }
        }
        EXPECT_EQ(outside > 0, area.width() < 1000);
    }
}

// Capacity labels never lie on the dimension lines, their ticks or their
// lengths, whatever the number of columns and the size of the picture: a
// label pushed out of narrow pillars moves right of the crosscut spacings or
// above them.
TEST(KavoPlotLabels, KeepClearOfTheDimensionLines) {
    struct Row {
        int entries;
        float centre;
        float entryWidth;
        float crosscutSpacing;
        float capacity;
    } rows[] = {
        {6, 80, 20, 120, 26148840.0f},  // narrow pillars: every label outside
        {4, 80, 20, 120, 26148840.0f},
        {2, 100, 20, 100, 9999999.0f},  // one column, its label against the margin
        {5, 150, 18, 150, 1234567.0f},  // labels inside their pillars at a size that allows it
    };
    Settings options;
    options.KavoPlotEntryDims = options.KavoPlotXcutDims = 1;
    for (const Row& row : rows) {
        std::array<float, 6> centers{};
        for (int i = 1; i < row.entries; ++i) centers[static_cast<size_t>(i)] = row.centre;
        KavoPlotPainter painter(row.entryWidth, row.crosscutSpacing, row.entries, centers);
        KavoModelState results;
        for (size_t i = 1; i < static_cast<size_t>(row.entries); ++i) {
            results.CapacityClassicOut[i] = row.capacity;
            results.CapacityROut[i] = row.capacity / 3;
        }
        for (KavoPlotMode mode : {KavoPlotMode::LoadBearingCapacity, KavoPlotMode::LoadBearingCapacityR}) {
            painter.setPlotContent(mode, options, 0, results);
            // The window's sizes at 1x and 2x, a small window and a saved picture.
            for (const QRectF area :
                 {QRectF(0, 0, 260, 260), QRectF(0, 0, 300, 300), QRectF(0, 0, 450, 450),
                  QRectF(10, 20, 700, 700), QRectF(0, 0, 900, 900), QRectF(0, 0, 1800, 1800)}) {
                SCOPED_TRACE(std::to_string(row.entries) + " entries, " + std::to_string(area.width()) +
                             " px, mode " + std::to_string(static_cast<int>(mode)));
                const QVector<QRectF> dimensions = painter.dimensionBoxes(area);
                ASSERT_EQ(dimensions.size(), 2);
                const QVector<KavoPlotLabel> labels = painter.labelPlacements(area);
                ASSERT_EQ(labels.size(), row.entries - 1);
                for (const KavoPlotLabel& label : labels)
                    for (const QRectF& dimension : dimensions)
                        EXPECT_FALSE(label.Box.intersects(dimension)) << label.Column;
            }
        }
    }
}

// The dimension lines lie in the left margin (crosscut spacings) and below
// the first row (entry spacings); with both plot options off nothing is
// drawn there, while the pillars and their labels stay.
TEST_F(KavoPlotTest, PlotOptionsSwitchTheDimensionLines) {
    useTwoEntryLayout();
    // Layout units of this system: margins 100 across and 150 below, the
    // first pillar from 120 to 200 across and 170 to 250 up.
    const QRectF leftMargin(5, 100, 90, 700), belowFirstRow(105, 100, 110, 65), rowFour(120, 470, 80, 80);
    for (int16_t on : {1, 0}) {
        SCOPED_TRACE(on);
        ws.Options.KavoPlotEntryDims = ws.Options.KavoPlotXcutDims = on;
        KavoPlotWindow plot(ws, nullptr, KavoPlotOwner::InputDialog);
        EXPECT_EQ(inkInside(plot, leftMargin) > 0, on == 1);
        EXPECT_EQ(inkInside(plot, belowFirstRow) > 0, on == 1);
        EXPECT_GT(inkInside(plot, rowFour), 0);
    }
}

TEST_F(KavoPlotTest, ZeroExtentSaysInvalidPillarDimensionsAndDrawsNothing) {
    ws.KavoWork.EntryWidth = 0;
    ws.KavoWork.CrosscutSpacing = 0;
    ws.KavoWork.EntryCenters = {};
    KavoPlotWindow plot(ws, nullptr, KavoPlotOwner::InputDialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Invalid Pillar Dimensions");
    EXPECT_EQ(inkInside(plot, QRectF(-1000, -1000, 2000, 2000)), 0);
}

// A tall window takes its height less 34 px as width; a window made wider
// becomes 34 px higher than wide. Esc closes it and the owner is active again.
TEST_F(KavoPlotTest, WindowStaysNearSquareAndEscReturnsToTheOwner) {
    useTwoEntryLayout();
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QPointer<KavoPlotWindow> plot = new KavoPlotWindow(ws, &owner, KavoPlotOwner::InputDialog);
    plot->show();
    plot->resize(300, 500);
    QTRY_COMPARE(plot->size(), QSize(466, 500));
    plot->resize(520, 500);
    QTRY_COMPARE(plot->size(), QSize(520, 554));
    EXPECT_EQ(KavoPlotWindow::SquareAllowance, 34);  // 510 twips

    test::Activate(plot);
    ASSERT_TRUE(plot->isActiveWindow());
    QTest::keyClick(plot, Qt::Key_Escape);
    QTRY_VERIFY(plot.isNull());
    EXPECT_TRUE(owner.isEnabled());
    QTRY_VERIFY(owner.isActiveWindow());
}

// After a run the results window's plot offers the five modes, the first
// ticked; each strength and capacity label is the value the report prints
// for that pillar (strengths of a metric run in kPa rather than MPa).
struct ResultsPlotRow {
    const char* example;
    const char* strengthUnit;
    const char* capacityUnit;
    double strengthToPlot;  // report strength units to plotted ones
};

class KavoPlotResultsTest : public KavoPlotTest, public ::testing::WithParamInterface<ResultsPlotRow> {};

// The values on report page 3 that follow `label` ("  Unit Pillar Strength"),
// one per pillar.
std::vector<double> ReportValues(const QString& page, const QString& label) {
    std::vector<double> values;
    // The label, its unit (not the "(R)" of the other method), any further
    // words, the dots, the value.
    const QRegularExpression line(
        "^" + QRegularExpression::escape(label) + " \\((?!R\\))[^()]*\\)[^.\\r\\n]*?\\.*([-0-9.E+]+)\\r?$",
        QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(page); match.hasNext();)
        values.push_back(match.next().captured(1).toDouble());
    return values;
}

TEST_P(KavoPlotResultsTest, LabelsShowTheRunsStrengthsAndCapacities) {
    const ResultsPlotRow row = GetParam();
    KavoPlotWindow* plot = plotFromResults(row.example);
    ASSERT_NE(plot, nullptr) << (ui.messages.empty() ? std::string() : ui.messages.back().prompt);
    ASSERT_EQ(plot->modeActions().size(), 5);
    for (QAction* mode : plot->modeActions()) EXPECT_TRUE(mode->isEnabled());
    EXPECT_TRUE(plot->modeActions()[0]->isChecked());
    EXPECT_EQ(plot->mode(), KavoPlotMode::PillarDimensions);

    results_->showPage(3);
    const QString page = results_->pageText();
    const int columns = plot->plotPainter().geometry().Columns;
    struct Mode {
        KavoPlotMode mode;
        const char* label;
        const char* title;
        const char* unit;
        double factor;
        double tolerance;  // relative: the report rounds
    } modes[] = {
        {KavoPlotMode::UnitPillarStrength, "  Unit Pillar Strength", "Unit Pillar Strength", row.strengthUnit,
         row.strengthToPlot, 0.01},
        {KavoPlotMode::UnitPillarStrengthR, "  Unit Pillar Strength (R)", "Unit Pillar Strength (R)",
         row.strengthUnit, row.strengthToPlot, 0.01},
        {KavoPlotMode::LoadBearingCapacity, "  Pillar Load Bearing Capacity", "Pillar Load Bearing Capacity",
         row.capacityUnit, 1, 0.006},
        {KavoPlotMode::LoadBearingCapacityR, "  Pillar Load Bearing Capacity (R)",
         "Pillar Load Bearing Capacity (R)", row.capacityUnit, 1, 0.006},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.title);
        plot->modeActions()[static_cast<int>(m.mode) - 1]->trigger();
        EXPECT_EQ(plot->mode(), m.mode);
        EXPECT_TRUE(plot->modeActions()[static_cast<int>(m.mode) - 1]->isChecked());
        EXPECT_FALSE(plot->modeActions()[0]->isChecked());
        EXPECT_EQ(plot->plotPainter().caption(),
                  QString("Kavo: ") + m.title + m.unit + ".  Entries shown from left to right.");
        const std::vector<double> report = ReportValues(page, m.label);
        ASSERT_EQ(static_cast<int>(report.size()), columns);
        for (int i = 1; i <= columns; ++i) {
            const QString label = plot->plotPainter().pillarLabel(i);
            EXPECT_TRUE(QRegularExpression("^[0-9]{1,3}(,[0-9]{3})*$").match(label).hasMatch())
                << label.toStdString();
            const double plotted = QString(label).remove(',').toDouble();
            EXPECT_NEAR(plotted, report[static_cast<size_t>(i - 1)] * m.factor, 0.5 + plotted * m.tolerance)
                << "pillar " << i;
        }
    }
    plot->close();
    results_->close();
}

INSTANTIATE_TEST_SUITE_P(
    Examples, KavoPlotResultsTest,
    ::testing::Values(ResultsPlotRow{"Longwall_Gob_Over.VSK", " (psi)", " (lbs)/ (ft)", 1},
                      ResultsPlotRow{"Longwall_Gob_Over_Metric.VSK", " (kPa)", " (kN)/ (m)", 1000}),
    [](const ::testing::TestParamInfo<ResultsPlotRow>& info) {
        return std::string(info.param.strengthToPlot == 1 ? "English" : "Metric");
    });

}  // namespace
}  // namespace vesk
