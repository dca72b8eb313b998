#include "panes/trendcurvewnd.h"

#include "base/indexedcolors.h"
#include "base/settings.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Points(CTrendCurveDlg& dlg, unsigned nLine) {
    return dlg.GetGraph().FindLine(nLine)->m_values;
}

TEST(TrendCurve, ScoresStandAroundTheMiddleAndStopAtTheEdges) {
    CTrendCurveWnd pane(QStringLiteral("趋势曲线"));
    CTrendCurveDlg& dlg = pane.GetDialog();
    EXPECT_EQ(Points(dlg, CTrendCurveDlg::kRedLine), (std::vector<int>{300}));
    EXPECT_EQ(Points(dlg, CTrendCurveDlg::kBlackLine), (std::vector<int>{300}));

    pane.AddScore(450, 0);
    pane.AddScore(-1000, 1);
    pane.AddScore(-35, 0);
    EXPECT_EQ(Points(dlg, CTrendCurveDlg::kRedLine), (std::vector<int>{300, 600, 265}));
    EXPECT_EQ(Points(dlg, CTrendCurveDlg::kBlackLine), (std::vector<int>{300, 0}));
}

TEST(TrendCurve, ResetBringsBackTheStartPointsInTheSettingsColours) {
    const OPTION_TREND saved = theSettings.trend;
    theSettings.trend.trendRedsideColor = 5;
    theSettings.trend.trendBackgndColor = 9;
    CTrendCurveWnd pane(QStringLiteral("趋势曲线"));
    pane.AddScore(10, 0);
    pane.ResetCurve();
    CTrendCurveDlg& dlg = pane.GetDialog();
    EXPECT_EQ(Points(dlg, CTrendCurveDlg::kRedLine), (std::vector<int>{300}));
    EXPECT_EQ(dlg.GetGraph().GetLineColor(CTrendCurveDlg::kRedLine), GetIndexedQColor(5));

    // A colour changed in the preferences shows at the next redraw, without new points.
    theSettings.trend.trendBackgndColor = 12;
    pane.UpdateCurve();
    EXPECT_EQ(dlg.GetGraph().GetBackColor(), GetIndexedQColor(12));
    EXPECT_EQ(Points(dlg, CTrendCurveDlg::kRedLine).size(), 1u);
    theSettings.trend = saved;
}

}  // namespace
