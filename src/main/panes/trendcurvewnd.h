// The trend-curve pane: each side's score, move by move, as two lines scrolling past over the range
// -300 to +300, coloured by the trend settings.
#pragma once

#include "panes/scrollgraph.h"

#include <QDockWidget>

// The pane's body: the graph stretched over it, with the lines, the range and the colours.
class CTrendCurveDlg : public QWidget {
    Q_OBJECT

public:
    static constexpr unsigned kRedLine = 10000;
    static constexpr unsigned kBlackLine = 10001;
    // Scores are pushed as offset units x 300 + score, so that 0 lies in the middle of 0-600.
    static constexpr int kOffsetUnits = 1;
    static constexpr int kHalfRange = 300;

    explicit CTrendCurveDlg(QWidget* parent = nullptr);

    // One score of a side (0 red, other values black); nothing is redrawn.
    void AddScore(int nScore, int nSide);
    // Both lines back to their start point, in the settings' colours.
    void ResetGraph();
    // The settings' colours, then the graph scrolls by the points added since it last drew.
    void Redraw();
    void ApplyColours();

    CScrollGraph& GetGraph() { return *m_graph; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitGraph();

    CScrollGraph* m_graph = nullptr;
};

class CTrendCurveWnd : public QDockWidget {
    Q_OBJECT

public:
    explicit CTrendCurveWnd(const QString& strTitle, QWidget* parent = nullptr);

    void AddScore(int nScore, int nSide) { m_dlg->AddScore(nScore, nSide); }
    void ResetCurve() { m_dlg->ResetGraph(); }
    void UpdateCurve() { m_dlg->Redraw(); }
    CTrendCurveDlg& GetDialog() { return *m_dlg; }

private:
    CTrendCurveDlg* m_dlg = nullptr;
};
