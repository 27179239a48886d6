#include <gtest/gtest.h>

#include <QImage>

#include "analysis/calculation_driver.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/critical_interburden_chart.h"
#include "gui/workspace_fixture.h"
#include "longwall/gui/kavo_results_window.h"

namespace vesk {
namespace {

class GraphsKeepResultsTest : public test::WorkspaceFixture {
protected:
    // What the results window shows: every page and the critical-interburden
    // chart drawn from the run.
    struct Shown {
        QStringList pages;
        QImage chart;
    };
    static Shown Capture(KavoResultsWindow& window, Workspace& ws) {
        Shown shown;
        for (int page = 0; page <= KavoResultsWindow::LastPage; ++page) {
            window.showPage(page);
            shown.pages << window.pageText();
        }
        window.showPage(1);
        CriticalInterburdenChart chart(ws);
        chart.resize(640, 480);
        shown.chart = chart.grab().toImage();
        return shown;
    }
};

// Every design graph, run one after another from the results window, starts
// from the project's own value and leaves the window showing its run.
TEST_F(GraphsKeepResultsTest, GraphsFromTheResultsWindowLeaveItsRunAlone) {
    ws.Header.ProjectFileName = (test::ExamplesDir() / "Longwall_Gob_Over.VSK").string();
    ASSERT_TRUE(FileOpen(ws));
    ASSERT_TRUE(Calculate(ws)) << (ui.messages.empty() ? "" : ui.messages.back().prompt);
    KavoResultsWindow window(ws, nullptr);
    const Shown before = Capture(window, ws);
    const KavoParams project = ws.KavoInput;
    const float rangeMin = ws.Options.PlotRangeMin / 100.0f;

    for (int kind = 0; kind < GraphKindCount; ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(window.runGraph(kind)) << (ui.messages.empty() ? "" : ui.messages.back().prompt);
        if (IsSweepKind(kind)) {
            const bool depth = kind == 0 || kind == 2;
            EXPECT_FLOAT_EQ(ws.Graph.GraphTable[1][0],
                            rangeMin * (depth ? project.DepthOfCover : project.CrosscutSpacing));
        }
        const Shown after = Capture(window, ws);
        EXPECT_EQ(after.pages, before.pages);
        EXPECT_TRUE(after.chart == before.chart);
        EXPECT_EQ(ws.KavoWork, project);
    }
}

}  // namespace
}  // namespace vesk
