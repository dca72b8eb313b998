#include "panes/trendcurvewnd.h"

#include "base/indexedcolors.h"
#include "base/resourceids.h"
#include "base/settings.h"

#include <QResizeEvent>

namespace {
// The lines' own colours, until the settings replace them.
const QColor kRedStart(250, 60, 20);
const QColor kBlackStart(255, 255, 0);
}  // namespace

CTrendCurveDlg::CTrendCurveDlg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrendCurveDialog"));
    setProperty("controlId", IDD_TREND_CURVE);
    setMinimumSize(120, 60);
    m_graph = new CScrollGraph(this);
    m_graph->setProperty("controlId", IDC_TREND_GRAPH);
    m_graph->setGeometry(rect());
    InitGraph();
}

void CTrendCurveDlg::InitGraph() {
    m_graph->SetBottomLabel(QString::number(-kHalfRange));
    m_graph->SetTopLabel(QString::number(kHalfRange));
    m_graph->SetRange(0, 2 * kHalfRange);
    m_graph->DeleteGraphLine(kRedLine);
    m_graph->DeleteGraphLine(kBlackLine);
    m_graph->AddGraphLine(kRedLine, kRedStart);
    m_graph->AddGraphLine(kBlackLine, kBlackStart);
    m_graph->PushPoint(kHalfRange, kRedLine);
    m_graph->PushPoint(kHalfRange, kBlackLine);
    m_graph->SetPointSpacing(static_cast<unsigned short>(m_graph->GetGridSpacing()));
    ApplyColours();
}

void CTrendCurveDlg::ApplyColours() {
    const OPTION_TREND& trend = theSettings.trend;
    m_graph->SetBackColor(GetIndexedQColor(trend.trendBackgndColor));
    m_graph->SetGridColor(GetIndexedQColor(trend.trendAuxlineColor));
    m_graph->SetLineColor(GetIndexedQColor(trend.trendRedsideColor), kRedLine);
    m_graph->SetLineColor(GetIndexedQColor(trend.trendBlacksideColor), kBlackLine);
    m_graph->SetCentreLineColor(GetIndexedQColor(trend.trendDividerColor));
    m_graph->SetGridLineStyle(trend.trendAuxlineStyle);
    m_graph->SetCurveStyle(trend.trendStyle);
}

void CTrendCurveDlg::AddScore(int nScore, int nSide) {
    m_graph->PushPoint(kOffsetUnits * kHalfRange + nScore, nSide != 0 ? kBlackLine : kRedLine);
}

void CTrendCurveDlg::ResetGraph() {
    InitGraph();
    m_graph->update();
}

void CTrendCurveDlg::Redraw() {
    ApplyColours();
    m_graph->RefreshGraph();
}

void CTrendCurveDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_graph->setGeometry(0, 0, event->size().width(), event->size().height());
}

CTrendCurveWnd::CTrendCurveWnd(const QString& strTitle, QWidget* parent) : QDockWidget(strTitle, parent) {
    setObjectName(QStringLiteral("TrendCurvePane"));
    setProperty("controlId", IDC_PANE_TREND_CURVE);
    m_dlg = new CTrendCurveDlg(this);
    setWidget(m_dlg);
}
