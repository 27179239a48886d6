#include "graphs/gui/graph_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <optional>

#include "analysis/workspace.h"
#include "base/gui/picture_output.h"
#include "base/recording_user_interface.h"
#include "base/text_format.h"
#include "graphs/graph_options.h"
#include "graphs/graph_quantities.h"
#include "graphs/graph_settings.h"
#include "graphs/gui/axis_ticks.h"
#include "graphs/gui/graph_chart_widget.h"
#include "graphs/gui/graph_options_dialog.h"
#include "graphs/plotted_series.h"
#include "graphs/series_style.h"
#include "gui/modal_answer.h"
#include "gui/workspace_fixture.h"
#include "project/data_folders.h"
#include "project/startup.h"
#include "support/test_support.h"

namespace vesk {
namespace {

// A workspace with filled graph data (no calculation: the window only shows
// what the graph routines give it) and a front end that records messages.
class GraphWindowTest : public test::WorkspaceFixture {
protected:
    void SetUp() override {
        WorkspaceFixture::SetUp();
        ws.Options.DataPath = data_.path().string() + "/";
        owner.resize(300, 200);
    }

    void FillSweep(int kind) {
        GraphData& g = ws.Graph;
        g.GraphKind = static_cast<int16_t>(kind);
        g.GraphSeriesCount = kind <= 1 ? 4 : 2;
        g.GraphPointCount = 6;
        g.SeriesNames = {"Development", "Development with Extra Support", "Tailgate Loading",
                         "Tailgate Loading with Extra Support"};
        g.GraphTable.assign(7, {});
        for (int j = 1; j <= 6; ++j)
            g.GraphTable[j] = {
                700.0f + 140 * j, 60.0f + j, 45.0f + 2 * j, 30.0f + 3 * j, 15.0f + 4 * j, 0, 0};
    }

    // `elements` model elements of 2 ft with two well separated stress curves.
    void FillProfiles(int kind, int elements) {
        GraphData& g = ws.Graph;
        g.Basis = {static_cast<int16_t>(elements / 2), 1, 0.5f, 850.0f};
        g.ProfileX.assign(static_cast<size_t>(elements) + 1, 0);
        g.ProfileRowsA.assign(static_cast<size_t>(elements) + 1, ProfileRow{});
        g.ProfileRowsB = g.ProfileRowsA;
        g.ProfilePairs.assign(static_cast<size_t>(elements) + 1, ProfilePair{});
        for (int r = 1; r <= elements; ++r) {
            const float wave = static_cast<float>(std::sin(r * 0.05));
            g.ProfileX[r] = 2.0f * r;
            g.ProfileRowsA[r][4] = 3000 + 800 * wave;
            g.ProfileRowsA[r][5] = 200;
            g.ProfilePairs[r][1] = 1000 + 300 * wave;
            g.ProfilePairs[r][2] = 3000 + 800 * wave;
        }
        g.StressSeriesNames = {"Total Vertical Stress", "Single Seam Stress"};
        g.GraphKind = static_cast<int16_t>(kind);
        g.GraphSeriesCount = 2;
        g.GraphPointCount = elements;
    }

    GraphWindow* ShowGraph() {
        auto* window = new GraphWindow(ws, &owner);
        window->show();
        test::Activate(window);
        EXPECT_TRUE(window->isActiveWindow());
        return window;
    }

    template <class T>
    static T* child(QWidget& parent, const char* name) {
        T* widget = parent.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QAction* menuItem(QWidget& window, const QString& text) {
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == text) return a;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    static QList<QXYSeries*> SeriesOfType(QChart* chart, QAbstractSeries::SeriesType type) {
        QList<QXYSeries*> result;
        for (QAbstractSeries* s : chart->series())
            if (s->type() == type) result.append(static_cast<QXYSeries*>(s));
        return result;
    }
    QWidget owner;
};

// Every kind in both unit systems, the graph style turning with the kind:
// one line and/or one symbol series per curve in the curve's colour, the
// points the graph routines give, legend names or no legend, axis titles of
// the kind with the unit suffix.
TEST_F(GraphWindowTest, DrawsTheCurvesOfEveryKindInBothUnitSystems) {
    for (int16_t units : {0, 1}) {
        for (int kind = 0; kind < 8; ++kind) {
            SCOPED_TRACE("units " + std::to_string(units) + " kind " + std::to_string(kind));
            ws.Header.UnitSystem = units;
            ResetGraphSettings(ws.Options, units);
            if (kind < 4)
                FillSweep(kind);
            else
                FillProfiles(kind, 40);
            ws.Options.GraphStyle = static_cast<int16_t>(kind % 3 + 1);
            ws.Options.SymbolSize = static_cast<int16_t>(4 + kind);
            ws.Options.CurveLegend = kind == 6 ? 0 : 1;
            const std::vector<PlottedSeries> expected = PlotSeries(ws.graphView());
            ASSERT_FALSE(expected.empty());

            GraphWindow window(ws, &owner);
            window.show();
            QChart* chart = window.chart()->chart();
            const QList<QXYSeries*> lines = SeriesOfType(chart, QAbstractSeries::SeriesTypeLine);
            const QList<QXYSeries*> dots = SeriesOfType(chart, QAbstractSeries::SeriesTypeScatter);
            const bool withLines = kind % 3 != 1, withSymbols = kind % 3 != 0;
            ASSERT_EQ(lines.size(), withLines ? static_cast<qsizetype>(expected.size()) : 0);
            ASSERT_EQ(dots.size(), withSymbols ? static_cast<qsizetype>(expected.size()) : 0);
            for (size_t i = 0; i < expected.size(); ++i) {
                QList<QPointF> points;
                for (const auto& [x, y] : expected[i].Points) points.append(QPointF(x, y));
                const QColor color(SeriesColors[i].Red, SeriesColors[i].Green, SeriesColors[i].Blue);
                for (QXYSeries* s : {withLines ? lines[i] : nullptr, withSymbols ? dots[i] : nullptr}) {
                    if (!s) continue;
                    EXPECT_EQ(s->points(), points);
                    EXPECT_EQ(s->name().toStdString(), expected[i].Name);
                    // The one marker that shows the curve in the legend.
                    const bool legendEntry = s == (withLines ? lines[i] : dots[i]);
                    EXPECT_EQ(chart->legend()->markers(s).front()->isVisible(), legendEntry && kind != 6);
                }
                if (withLines) {
                    EXPECT_EQ(lines[i]->pen().color(), color);
                    EXPECT_EQ(lines[i]->pen().widthF(), 3.0);
                }
                if (withSymbols) {
                    auto* scatter = static_cast<QScatterSeries*>(dots[i]);
                    EXPECT_EQ(scatter->color(), color);
                    EXPECT_EQ(scatter->markerSize(), 2.0 * (4 + kind));
                }
            }
            if (withSymbols) {
                EXPECT_EQ(static_cast<QScatterSeries*>(dots[0])->markerShape(),
                          QScatterSeries::MarkerShapeRectangle);
                EXPECT_EQ(static_cast<QScatterSeries*>(dots[1])->markerShape(),
                          QScatterSeries::MarkerShapeTriangle);
            }
            EXPECT_EQ(chart->legend()->isVisible(), kind != 6);
            auto* xAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
            auto* yAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
            EXPECT_TRUE(xAxis->titleText().endsWith(units == 1 ? " (m)" : " (ft)"))
                << xAxis->titleText().toStdString();
            EXPECT_EQ(yAxis->titleText().toStdString(), ws.Options.YAxisTitle[static_cast<size_t>(kind)]);
            EXPECT_EQ(xAxis->titleFont().pointSize(), 10);
            // Point ID names what the kind plots, with its unit.
            EXPECT_EQ(child<QLabel>(window, "lblXCaption")->text().toStdString(),
                      GraphXQuantity(kind, units) + ":");
            EXPECT_EQ(child<QLabel>(window, "lblSFCaption")->text().toStdString(),
                      GraphYQuantity(kind, units) + ":");
            EXPECT_EQ(chart->titleFont().pointSize(), 15);
        }
    }
}

// The nearest point within 3 pixels sets the Point ID labels and the cross
// cursor; further away the labels stay and the cursor is the default one.
// The design graphs mark the project's own depth or crosscut spacing and,
// on the critical-interburden graphs, its interburden, where the curves can
// be compared with them; the stress profiles have no marks.
TEST_F(GraphWindowTest, DesignGraphsMarkTheProjectsOwnValues) {
    ws.VeskInput.ActiveMiningMode = 0;
    ws.KavoInput.DepthOfCover = 900;
    ws.KavoInput.CrosscutSpacing = 120;
    ws.VeskInput.InterburdenThickness = 40;  // below every curve: the axis takes it in
    const struct {
        int kind;
        std::optional<double> x, y;
    } cases[] = {{0, 900, 40}, {1, 120, 40}, {2, 900, std::nullopt}, {4, std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.kind <= 3)
            FillSweep(c.kind);
        else
            FillProfiles(c.kind, 40);
        GraphWindow* window = ShowGraph();
        GraphChartWidget* chart = window->chart();
        for (const bool across : {true, false}) {
            const std::optional<double> value = across ? c.x : c.y;
            const std::optional<QLineF> line = chart->projectMark(across);
            ASSERT_EQ(line.has_value(), value.has_value());
            if (!value) continue;
            const QPointF at =
                chart->chart()->mapToPosition(across ? QPointF(*value, 0) : QPointF(0, *value));
            EXPECT_NEAR(across ? line->x1() : line->y1(), across ? at.x() : at.y(), 0.5);
            EXPECT_NEAR(across ? line->x2() : line->y2(), across ? at.x() : at.y(), 0.5);
        }
        // Not a curve: the export and Point ID see only the curves.
        EXPECT_EQ(chart->curves().size(), static_cast<size_t>(ws.Graph.GraphSeriesCount));
        window->close();
    }
}

TEST_F(GraphWindowTest, PointIdShowsTheNearestPointWithinThreePixels) {
    FillProfiles(6, 10);
    GraphWindow* window = ShowGraph();
    GraphChartWidget* view = window->chart();
    QWidget* viewport = view->viewport();
    auto moveTo = [&](QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    const auto [x, y] = view->curves()[1].Points[5];
    moveTo(view->viewPositionOf(x, y) + QPointF(1, 1));
    EXPECT_EQ(child<QLabel>(*window, "lblX")->text().toStdString(), FormatNumber(x, "##0.00"));
    EXPECT_EQ(child<QLabel>(*window, "lblSF")->text().toStdString(), FormatNumber(y, "##0.00"));
    EXPECT_EQ(child<QLabel>(*window, "lblCurve")->text(), "Single Seam Stress");
    EXPECT_EQ(viewport->cursor().shape(), Qt::CrossCursor);

    // Midway between the two curves, far from both.
    const auto [x2, y2] = view->curves()[0].Points[5];
    moveTo(view->viewPositionOf(x, (y + y2) / 2));
    EXPECT_EQ(child<QLabel>(*window, "lblCurve")->text(), "Single Seam Stress");
    EXPECT_EQ(child<QLabel>(*window, "lblSF")->text().toStdString(), FormatNumber(y, "##0.00"));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    QAction* pointId = menuItem(*window, "&Point ID");
    EXPECT_TRUE(pointId->isChecked());
    pointId->trigger();
    EXPECT_TRUE(child<QWidget>(*window, "Frame1")->isHidden());
    window->close();
}

// A project switched to metric renews every title and resets the style when
// the graph opens, even with "last used" format; without a unit change the
// user's settings stay.
TEST_F(GraphWindowTest, UnitChangeResetsTheGraphSettingsWhenTheGraphOpens) {
    ws.Options.GraphSetParams = 1;
    ws.Options.GraphUnits = 0;
    ws.Options.GraphTitle = "Seam B";
    ws.Options.GraphStyle = 1;
    ws.Options.SymbolSize = 12;
    ws.Options.CurveLegend = 0;
    ws.Options.GridStyle = 3;
    ws.Options.XAxisTitle[3] = "Spacing";
    ws.Header.UnitSystem = 1;
    FillSweep(2);
    {
        GraphWindow window(ws, &owner);
        EXPECT_EQ(window.chart()->chart()->title(), "Vesk");
    }
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_TRUE(ws.Options.XAxisTitle[k].ends_with(" (m)")) << k;
        EXPECT_EQ(ws.Options.YAxisTitle[k].ends_with(" (m)"), k <= 1) << k;
        EXPECT_EQ(ws.Options.YAxisTitle[k].ends_with(" (MPa)"), k >= 4) << k;
    }
    EXPECT_EQ(ws.Options.GraphStyle, 3);
    EXPECT_EQ(ws.Options.SymbolSize, 5);
    EXPECT_EQ(ws.Options.CurveLegend, 1);
    EXPECT_EQ(ws.Options.GridStyle, 0);
    EXPECT_EQ(ws.Options.GraphUnits, 1);

    ws.Options.GraphStyle = 2;
    ws.Options.GraphTitle = "Seam B";
    GraphWindow again(ws, &owner);
    EXPECT_EQ(ws.Options.GraphStyle, 2);
    EXPECT_EQ(again.chart()->chart()->title(), "Seam B");
}

// "Horizontal" chosen in the options dialog is on the chart, survives the
// window losing the focus and is drawn by the next graph. The window's focus
// loss stores the chart's state and may come at any moment around the
// dialog, even after OK: the newest choice wins either way.
TEST_F(GraphWindowTest, OptionsAndFocusLossKeepTheChartState) {
    for (const bool lateFocusLoss : {false, true}) {
        SCOPED_TRACE(lateFocusLoss);
        ws.Options.GridStyle = 0;
        FillSweep(0);
        GraphWindow* window = ShowGraph();
        test::AnswerNextWindow<GraphOptionsDialog> answer([&](GraphOptionsDialog* dialog) {
            test::Activate(dialog);
            dialog->findChild<QRadioButton*>("Option1_1")->click();
            dialog->findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
            dialog->findChild<QLineEdit*>("Text2_0")->setText("Cover (ft)");
            dialog->findChild<QPushButton*>("Command2")->click();
            if (lateFocusLoss) {
                EXPECT_FALSE(window->isActiveWindow());
                QEvent focusLoss(QEvent::ActivationChange);
                QApplication::sendEvent(window, &focusLoss);
            }
        });
        menuItem(*window, "Basic &Options")->trigger();
        ASSERT_TRUE(answer.answered());
        const ChartState state = window->chart()->chartState();
        EXPECT_TRUE(state.YGridLines);
        EXPECT_FALSE(state.XGridLines);
        EXPECT_EQ(state.XAxisTitle, "Cover (ft)");
        EXPECT_EQ(ws.Options.GridStyle, 1);
        window->close();
    }

    GraphWindow* window = ShowGraph();
    ws.Options.GridStyle = 0;  // a stale value that the focus loss must overwrite
    QWidget other;
    other.show();
    test::Activate(&other);
    EXPECT_EQ(ws.Options.GridStyle, 1);
    EXPECT_EQ(ws.Options.XAxisTitle[0], "Cover (ft)");
    window->close();

    GraphWindow next(ws, &owner);
    EXPECT_TRUE(next.chart()->chartState().YGridLines);
    EXPECT_FALSE(next.chart()->chartState().XGridLines);
}

TEST_F(GraphWindowTest, OptionsDialogEditsOnlyInLastUsedModeAndStoresOnlyOnOk) {
    ws.Options.GraphSetParams = 0;
    ws.Options.GraphTitle = "Seam B";
    ws.Options.GraphStyle = 1;
    {
        // Default format: the defaults are shown, nothing can be edited, and
        // Cancel leaves even the reset out of the settings.
        GraphOptionsDialog dialog(ws, 2, nullptr);
        EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), "Vesk");
        EXPECT_EQ(child<QComboBox>(dialog, "Combo2")->currentIndex(), 2);
        for (const char* name : {"Text1", "Text2_2", "Text3_2", "Combo1", "Combo2", "Check1", "HScroll1"})
            EXPECT_FALSE(child<QWidget>(dialog, name)->isEnabled()) << name;
        child<QPushButton>(dialog, "Command1")->click();
        EXPECT_EQ(ws.Options.GraphTitle, "Seam B");
        EXPECT_EQ(ws.Options.GraphStyle, 1);
    }
    GraphOptionsDialog dialog(ws, 2, nullptr);
    dialog.show();
    child<QRadioButton>(dialog, "Option1_1")->click();
    EXPECT_TRUE(child<QLineEdit>(dialog, "Text1")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(dialog, "Text2_2")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(dialog, "Text2_0")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(dialog, "Text3_7")->isEnabled());

    auto* style = child<QComboBox>(dialog, "Combo2");
    for (const auto& [index, shown] : {std::pair{0, false}, {1, true}, {2, true}}) {
        style->setCurrentIndex(index);
        EXPECT_EQ(child<QScrollBar>(dialog, "HScroll1")->isVisible(), shown) << index;
    }
    auto* grid = child<QComboBox>(dialog, "Combo1");
    grid->setCurrentIndex(2);
    grid->lineEdit()->setText("Diagonal");
    emit grid->lineEdit()->editingFinished();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Please select a valid entry");
    EXPECT_EQ(grid->currentIndex(), 0);

    grid->setCurrentIndex(3);
    child<QLineEdit>(dialog, "Text1")->setText("Panel 4");
    child<QScrollBar>(dialog, "HScroll1")->setValue(8);
    EXPECT_EQ(child<QLineEdit>(dialog, "txtSS")->text(), "8");
    child<QPushButton>(dialog, "Command2")->click();
    EXPECT_EQ(ws.Options.GraphTitle, "Panel 4");
    EXPECT_EQ(ws.Options.GraphSetParams, 1);
    EXPECT_EQ(ws.Options.GridStyle, 3);
    EXPECT_EQ(ws.Options.SymbolSize, 8);
    const std::string ini = test::ReadTextFile(ws.Paths.IniFileName);
    EXPECT_NE(ini.find("GraphTitle=Panel 4"), std::string::npos);
    EXPECT_NE(ini.find("GraphSetParams=1"), std::string::npos);
}

TEST_F(GraphWindowTest, HelpClearsTheGraphAndClosingEnablesTheOwner) {
    FillSweep(1);
    GraphWindow* window = ShowGraph();
    test::AnswerNextWindow<GraphOptionsDialog> answer([](GraphOptionsDialog* dialog) {
        dialog->findChild<QPushButton*>("Command3")->click();
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    window->openOptions();
    EXPECT_TRUE(window->chart()->chart()->series().isEmpty());
    EXPECT_EQ(ws.Graph.GraphSeriesCount, 0);
    // The owner, kept disabled while its graph was open, is usable again.
    owner.setEnabled(false);
    window->close();
    EXPECT_TRUE(owner.isEnabled());
}

// The export through the window: the question (unless switched off), the
// file dialog, the file with the curves as the chart holds them, the count
// message and the offer to open the file.
// The four sweep curves' long names would be cut short in one row under a
// chart narrower than the row: they stack at the right, each whole, and go
// back below the chart when it is wide enough.
TEST_F(GraphWindowTest, LegendNamesStayWholeInANarrowChart) {
    std::vector<PlottedSeries> curves;
    for (const char* name : {"Development", "Development with Extra Support", "Tailgate Loading",
                             "Tailgate Loading with Extra Support"})
        curves.push_back({name, {{600, 100}, {1125, 180}}});
    QWidget holder;  // a child's resize reaches it at once, not through the window system
    holder.resize(3000, 500);
    GraphChartWidget chart(&holder);
    chart.resize(500, 400);
    chart.drawCurve(curves, ws.Options);
    holder.show();
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignRight);
    chart.resize(chart.legendWidthHint() + 20, 400);
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignBottom);
    chart.resize(chart.legendWidthHint() - 40, 400);
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignRight);
}

// Over ranges from the graphs in both unit systems (sweeps of depth and
// spacing, stress profiles, a single value, negative stresses): the ticks
// step by 1, 2, 2.5 or 5 times a power of ten from a multiple of the step,
// cover the values, and every label has the same decimals and shows its
// tick exactly.
TEST(AxisTicksTest, TicksAreRoundAndLabelledInOneFormat) {
    const struct {
        double min, max;
    } ranges[] = {{643.75, 1081.3}, {-100, 1125}, {31.545, 45.2}, {0, 0.0123}, {-465, 1400},
                  {850, 850},       {0, 0},       {1.1e5, 3.2e5}, {0.1, 0.35}, {-5, -1},
                  {12.5, 13.1},     {0, 700},     {196.2, 342.9}};
    for (const auto& [min, max] : ranges) {
        SCOPED_TRACE(std::to_string(min) + ".." + std::to_string(max));
        const AxisTicks t = AxisTicks::Fit(min, max);
        const double power = std::pow(10.0, std::floor(std::log10(t.Step) + 1e-9));
        const double mantissa = t.Step / power;
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                    std::abs(mantissa - 2.5) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
            << t.Step;
        EXPECT_LE(t.Low, min);
        EXPECT_GE(t.High, max);
        EXPECT_NEAR(t.Low / t.Step, std::round(t.Low / t.Step), 1e-6);
        EXPECT_GE(t.Count, 4);
        EXPECT_LE(t.Count, 12);
        EXPECT_NEAR(t.Low + (t.Count - 1) * t.Step, t.High, t.Step * 1e-6);
        for (int i = 0; i < t.Count; ++i) {
            const QString label = t.label(i);
            const qsizetype point = label.indexOf('.');
            EXPECT_EQ(point < 0 ? 0 : label.size() - point - 1, t.Decimals) << label.toStdString();
            EXPECT_NEAR(label.toDouble(), t.Low + i * t.Step, t.Step * 1e-6) << label.toStdString();
            EXPECT_FALSE(label.startsWith("-0") && label.toDouble() == 0) << label.toStdString();
        }
        // No decimal more than the step needs.
        if (t.Decimals > 0) {
            const double shifted = t.Step * std::pow(10.0, t.Decimals - 1);
            EXPECT_GT(std::abs(shifted - std::round(shifted)), 1e-6) << t.Decimals;
        }
    }
    // The chart's axes take the same ticks and format.
    std::vector<PlottedSeries> curves = {{"Total Vertical Stress", {{31.545, 643.75}, {45.2, 1081.3}}}};
    GraphChartWidget chart;
    chart.drawCurve(curves, Settings{});
    auto* y = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).front());
    const AxisTicks t = AxisTicks::Fit(643.75, 1081.3);
    EXPECT_EQ(y->min(), t.Low);
    EXPECT_EQ(y->max(), t.High);
    EXPECT_EQ(y->tickCount(), t.Count);
    EXPECT_EQ(y->labelFormat(), t.format());
}

// A stress profile's hundreds of points would overlap their symbols into a
// bar: a curve with more points than a symbol each can show is drawn as its
// line alone, whatever the style, and still has its one legend entry;
// sparse curves keep the style.
TEST_F(GraphWindowTest, DenseCurvesAreDrawnAsLinesAndSparseOnesKeepTheirSymbols) {
    const size_t limit = GraphChartWidget::MaxSymbolPoints;
    const struct {
        size_t points;
        int style;
        bool lines, symbols;
    } cases[] = {{700, 2, true, false},       {700, 3, true, false},   {700, 1, true, false},
                 {limit + 1, 2, true, false}, {limit, 2, false, true}, {limit, 3, true, true},
                 {6, 2, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, style " + std::to_string(c.style));
        std::vector<PlottedSeries> curves(2);
        for (size_t k = 0; k < curves.size(); ++k) {
            curves[k].Name = k == 0 ? "Total Vertical Stress" : "Single Seam Stress";
            for (size_t i = 0; i < c.points; ++i)
                curves[k].Points.push_back({2.0 * i, 1000.0 * (k + 1) + std::sin(i * 0.05) * 300});
        }
        ws.Options.GraphStyle = static_cast<int16_t>(c.style);
        ws.Options.CurveLegend = 1;
        GraphChartWidget chart;
        chart.drawCurve(curves, ws.Options);
        chart.show();
        QChart* q = chart.chart();
        const QList<QXYSeries*> lines = SeriesOfType(q, QAbstractSeries::SeriesTypeLine);
        const QList<QXYSeries*> dots = SeriesOfType(q, QAbstractSeries::SeriesTypeScatter);
        EXPECT_EQ(lines.size(), c.lines ? 2 : 0);
        EXPECT_EQ(dots.size(), c.symbols ? 2 : 0);
        // One legend entry per curve, in the curve's colour.
        int entries = 0;
        for (QLegendMarker* marker : q->legend()->markers())
            if (marker->isVisible()) ++entries;
        EXPECT_EQ(entries, 2);
    }
}

TEST_F(GraphWindowTest, ExportWritesTwoColumnsPerCurve) {
    FillProfiles(6, 10);
    GraphWindow* window = ShowGraph();
    // The export writes the workbook itself: the file dialog comes at once,
    // with no question about a spreadsheet program.
    bool fileAsked = false;
    test::AnswerNextWindow<QFileDialog> answer([&fileAsked](QFileDialog* dialog) {
        fileAsked = true;
        dialog->reject();
    });
    menuItem(*window, "&Export")->trigger();
    EXPECT_TRUE(fileAsked);
    EXPECT_TRUE(ui.messages.empty());

    // "Open the exported file?" is the one question after it.
    ui.scriptedAnswers = {MessageAnswer::Ok, MessageAnswer::No};
    const std::string csv = data_.file("curves.csv");
    ASSERT_TRUE(window->exportTo(QString::fromStdString(csv)));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Exported 2 Curves");
    EXPECT_EQ(ui.messages[1].prompt, "Open the exported file?");
    EXPECT_EQ(ui.messages[1].buttons, MessageButtons::YesNo);
    const std::string text = test::ReadTextFile(csv);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "X-coord,Total Vertical Stress,X-coord,Single Seam Stress");
    ASSERT_TRUE(window->exportTo(QString::fromStdString(data_.file("curves.xlsx"))));
    EXPECT_GT(std::filesystem::file_size(data_.file("curves.xlsx")), 1000u);
    window->close();
}

TEST_F(GraphWindowTest, PrintsTheChartAsVectorPdf) {
    FillProfiles(4, 60);
    GraphWindow* window = ShowGraph();
    const QString path = QString::fromStdString(data_.file("graph.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window->printOn(printer);
    EXPECT_TRUE(historyHas("Printing Graph"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Drawn, not pasted as a screen picture.
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));

    // The picture save draws the same chart as vector graphics.
    const QString svg = QString::fromStdString(data_.file("graph.svg"));
    QString error;
    GraphChartWidget* chart = window->chart();
    ASSERT_TRUE(SavePicture(
        svg, chart->size(),
        [chart](QPainter& painter, const QRectF& target) { chart->paintChart(painter, target); }, error))
        << error.toStdString();
    const std::string text = test::ReadTextFile(svg.toStdString());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find(">Vesk<"), std::string::npos);
    window->close();
}

}  // namespace
}  // namespace vesk
