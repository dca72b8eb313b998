#include "panes/scrollgraph.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

constexpr unsigned kRed = 10000;
constexpr unsigned kBlack = 10001;

// A graph without labels, so that the plot is the whole widget.
std::unique_ptr<CScrollGraph> MakePlot(int nWidth, int nHeight) {
    auto graph = std::make_unique<CScrollGraph>();
    graph->ShowLabels(false);
    graph->resize(nWidth, nHeight);
    return graph;
}

QImage Render(CScrollGraph& graph) {
    QImage image(graph.size(), QImage::Format_RGB32);
    graph.render(&image);
    return image;
}

TEST(ScrollGraph, ScalesValuesBetweenTheEdgesAndClampsOutsiders) {
    CScrollGraph graph;
    graph.SetRange(0, 600);
    EXPECT_EQ(graph.ValueToY(300, 600), 300);
    EXPECT_EQ(graph.ValueToY(600, 600), 0);
    EXPECT_EQ(graph.ValueToY(0, 600), 600);

    ASSERT_TRUE(graph.AddGraphLine(kRed, Qt::red));
    EXPECT_TRUE(graph.PushPoint(700, kRed));
    EXPECT_TRUE(graph.PushPoint(-5, kRed));
    EXPECT_EQ(graph.FindLine(kRed)->m_values, (std::vector<int>{600, 0}));
    EXPECT_FALSE(graph.PushPoint(1, 42));
}

TEST(ScrollGraph, LinesAreNamedByTheirIdAndTheLastAddedAnswers) {
    CScrollGraph graph;
    graph.AddGraphLine(7, Qt::red);
    graph.AddGraphLine(7, Qt::blue);
    graph.AddGraphLine(8, Qt::green);
    EXPECT_EQ(graph.GetLineColor(7), QColor(Qt::blue));
    EXPECT_FALSE(graph.SetLineColor(Qt::white, 9));
    EXPECT_EQ(graph.GetLineColor(9), QColor(0, 0, 0));
    EXPECT_EQ(graph.SetLineBarMode(9, true), nullptr);

    graph.DeleteGraphLine(7);
    EXPECT_EQ(graph.GetLineCount(), 1);
    EXPECT_EQ(graph.FindLine(7), nullptr);
}

TEST(ScrollGraph, GridSpacingHasAFloor) {
    CScrollGraph graph;
    graph.SetGridSpacing(2);
    EXPECT_EQ(graph.GetGridSpacing(), 3);
    graph.SetGridSpacing(20);
    EXPECT_EQ(graph.GetGridSpacing(), 20);
}

TEST(ScrollGraph, PaintPadsShortLinesWithTheirLastValue) {
    auto graph = MakePlot(200, 100);
    graph->AddGraphLine(kRed, Qt::red);
    graph->AddGraphLine(kBlack, Qt::yellow);
    graph->AddGraphLine(3, Qt::green);  // no points: it starts at the minimum
    for (int v : {10, 20, 30, 40, 50}) {
        graph->PushPoint(v, kRed);
    }
    for (int v : {5, 6, 7}) {
        graph->PushPoint(v, kBlack);
    }
    Render(*graph);
    EXPECT_EQ(graph->FindLine(kBlack)->m_values, (std::vector<int>{5, 6, 7, 7, 7}));
    EXPECT_EQ(graph->FindLine(3)->m_values, (std::vector<int>(5, 0)));
}

TEST(ScrollGraph, OldPointsScrollOffAndTheGridMovesWithThem) {
    auto graph = MakePlot(101, 60);
    graph->AddGraphLine(kRed, Qt::red);
    graph->PushPoint(1, kRed);
    Render(*graph);
    // 101 / 2 = 50, one more for the remainder, two more for the edges.
    ASSERT_EQ(graph->GetVisiblePoints(), 53);

    while (graph->FindLine(kRed)->m_values.size() < 53) {
        graph->PushPoint(2, kRed);
    }
    graph->RefreshGraph();
    EXPECT_EQ(graph->GetGridOffset(), -2);
    Render(*graph);
    EXPECT_EQ(graph->FindLine(kRed)->m_values.size(), 52u);
    EXPECT_EQ(graph->FindLine(kRed)->m_values.front(), 2);

    // The offset stays within one grid space.
    for (int i = 0; i < 10; ++i) {
        graph->PushPoint(3, kRed);
        graph->RefreshGraph();
        EXPECT_GT(graph->GetGridOffset(), -graph->GetGridSpacing());
        EXPECT_LE(graph->GetGridOffset(), 0);
    }
}

TEST(ScrollGraph, ResizingRecountsTheVisiblePoints) {
    auto graph = MakePlot(101, 60);
    graph->AddGraphLine(kRed, Qt::red);
    graph->PushPoint(1, kRed);
    Render(*graph);
    graph->resize(40, 60);
    graph->SetPointSpacing(4);
    EXPECT_EQ(graph->GetVisiblePoints(), -1);
    Render(*graph);
    EXPECT_EQ(graph->GetVisiblePoints(), 12);
}

// A line that climbs from the bottom to the top: the curve style decides whether the space
// between two points is crossed by a line and whether the points carry dots.
struct CurveCase {
    int nStyle;
    bool bLineBetween;
    bool bDots;
};

class ScrollGraphCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(ScrollGraphCurve, StyleChoosesDotsAndLines) {
    const CurveCase c = GetParam();
    auto graph = MakePlot(100, 100);
    graph->ShowGrid(false);
    graph->SetPointSpacing(40);
    graph->SetRange(0, 100);
    int nStyle = c.nStyle;
    graph->SetCurveStyle(nStyle);
    graph->AddGraphLine(kRed, QColor(255, 0, 0));
    graph->PushPoint(50, kRed);
    graph->PushPoint(50, kRed);
    const QImage image = Render(*graph);
    const QRgb red = qRgb(255, 0, 0);
    // Points at x = 0 and x = 40, both at y = 50.
    EXPECT_EQ(image.pixel(20, 50) == red, c.bLineBetween);
    EXPECT_EQ(image.pixel(41, 51) == red, c.bDots);
}

INSTANTIATE_TEST_SUITE_P(Styles, ScrollGraphCurve,
                         testing::Values(CurveCase{0, true, false}, CurveCase{1, false, true}, CurveCase{2, true, true},
                                         CurveCase{5, true, false}));

TEST(ScrollGraph, BarsFillDownToTheBottom) {
    auto graph = MakePlot(100, 100);
    graph->ShowGrid(false);
    graph->SetPointSpacing(20);
    graph->AddGraphLine(kRed, QColor(200, 0, 0));
    graph->SetLineBarMode(kRed, true);
    graph->PushPoint(50, kRed);
    graph->PushPoint(50, kRed);
    const QImage image = Render(*graph);
    EXPECT_EQ(image.pixel(30, 80), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 0));
}

TEST(ScrollGraph, TakesThePlaceOfAPlaceholder) {
    QWidget parent;
    auto* placeholder = new QLabel(&parent);
    placeholder->setGeometry(7, 7, 169, 63);
    placeholder->setObjectName(QStringLiteral("graph"));
    CScrollGraph graph;
    ASSERT_TRUE(graph.CreateOverStatic(placeholder, &parent));
    EXPECT_EQ(graph.parentWidget(), &parent);
    EXPECT_EQ(graph.geometry(), QRect(7, 7, 169, 63));
    EXPECT_EQ(parent.findChild<QLabel*>(), nullptr);
    graph.setParent(nullptr);

    CScrollGraph orphan;
    EXPECT_FALSE(orphan.CreateOverStatic(nullptr, &parent));
}

}  // namespace
