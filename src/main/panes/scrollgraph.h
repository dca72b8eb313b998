// A child widget that draws lines of integer values scrolling from right to left over a moving grid,
// beside a column of labels. The trend curve shows each side's score with it.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// One line of the graph: its colour, the caller's id and its points, oldest first.
struct ScrollGraphLine {
    QColor m_crColor{0, 255, 0};
    unsigned m_nId = 0;
    bool m_bBars = false;
    std::vector<int> m_values;
};

class CScrollGraph : public QWidget {
    Q_OBJECT

public:
    // How a curve is drawn.
    enum CurveStyle {
        CurveLines = 0,        // points joined by lines
        CurveDots = 1,         // dots only
        CurveDotsAndLines = 2  // dots joined by lines
    };

    explicit CScrollGraph(QWidget* parent = nullptr);
    ~CScrollGraph() override;

    // Makes the class known by its name, so that layouts loaded at run time can name it.
    static bool RegisterWindowClass();

    // Takes the place and the number of the placeholder child `control` of `parent`; the placeholder
    // is destroyed. False when either is missing.
    bool CreateOverStatic(QWidget* control, QWidget* parent);

    void SetRange(int nMinimum, int nMaximum);
    void SetMinimum(int nMinimum) { m_nMinimum = nMinimum; }
    void SetMaximum(int nMaximum) { m_nMaximum = nMaximum; }
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }

    void SetTopLabel(const QString& strLabel) { m_strTopLabel = strLabel; }
    void SetBottomLabel(const QString& strLabel) { m_strBottomLabel = strLabel; }
    const QString& GetTopLabel() const { return m_strTopLabel; }
    const QString& GetBottomLabel() const { return m_strBottomLabel; }

    void SetGridSpacing(unsigned short nSpacing);
    int GetGridSpacing() const { return m_nGridSpacing; }
    void SetPointSpacing(unsigned short nSpacing);
    int GetPointSpacing() const { return m_nPointSpacing; }

    void SetBackColor(const QColor& cr) { m_crBack = cr; }
    void SetGridColor(const QColor& cr) { m_crGrid = cr; }
    void SetLabelColor(const QColor& cr) { m_crLabel = cr; }
    void SetCentreLineColor(const QColor& cr) { m_crCentreLine = cr; }
    QColor GetBackColor() const { return m_crBack; }
    QColor GetGridColor() const { return m_crGrid; }
    QColor GetLabelColor() const { return m_crLabel; }
    QColor GetCentreLineColor() const { return m_crCentreLine; }

    // Pen style of the grid (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot) and the curve style.
    void SetGridLineStyle(const int& nStyle) { m_nGridLineStyle = nStyle; }
    void SetCurveStyle(const int& nStyle) { m_nCurveStyle = nStyle; }
    int GetGridLineStyle() const { return m_nGridLineStyle; }
    int GetCurveStyle() const { return m_nCurveStyle; }

    void ShowLabels(bool bShow) { m_bShowLabels = bShow; }
    void ShowGrid(bool bShow) { m_bShowGrid = bShow; }

    // Lines are named by the caller's id; where several carry one id, the one added last answers.
    bool AddGraphLine(unsigned nId, const QColor& cr);
    void DeleteGraphLine(unsigned nId);
    bool SetLineColor(const QColor& cr, unsigned nId);
    QColor GetLineColor(unsigned nId) const;
    ScrollGraphLine* SetLineBarMode(unsigned nId, bool bBars);
    bool PushPoint(int nValue, unsigned nId);
    const ScrollGraphLine* FindLine(unsigned nId) const;
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }

    // Moves the grid left by the points that the next paint drops, then repaints at once.
    void RefreshGraph();

    // Where a value lies in a plot `nHeight` pixels high: the minimum on the bottom edge.
    int ValueToY(int nValue, int nHeight) const;
    int GetVisiblePoints() const { return m_nVisiblePoints; }
    int GetGridOffset() const { return m_nGridOffset; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The drawing steps of one paint; `rcPlot` is the plot area, which the labels narrow.
    virtual void DrawGrid(QPainter& painter, const QRect& rcPlot);
    virtual void DrawGridEdge(QPainter& painter, const QRect& rcPlot);
    virtual void DrawLines(QPainter& painter, const QRect& rcPlot);
    virtual void DrawBar(QPainter& painter, const QRect& rcBar, const ScrollGraphLine& line);
    virtual void DrawLabels(QPainter& painter, QRect& rcPlot);

private:
    ScrollGraphLine* FindLineById(unsigned nId);
    int LongestLine() const;
    void ComputeVisiblePoints(int nPlotWidth);

    QColor m_crLabel{255, 255, 0};
    QColor m_crBack{0, 0, 0};
    QColor m_crGrid{0, 150, 0};
    QColor m_crCentreLine{255, 255, 0};
    QString m_strTopLabel = QStringLiteral("100%");
    QString m_strBottomLabel = QStringLiteral("0%");
    bool m_bShowLabels = true;
    bool m_bShowGrid = true;
    int m_nGridOffset = 0;      // shift of the vertical grid lines, in (-grid spacing, 0]
    int m_nVisiblePoints = -1;  // points that fit across the plot; -1 until the next paint counts them
    int m_nMaximum = 100;
    int m_nMinimum = 0;
    int m_nGridSpacing = 15;
    int m_nGridLineStyle = 0;
    int m_nCurveStyle = CurveLines;
    int m_nPointSpacing = 2;
    std::vector<std::unique_ptr<ScrollGraphLine>> m_lines;
};
