#include "panes/thinkdetailwnd.h"

#include "base/resourceids.h"
#include "controls/columnfit.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

const char* const kHeadings[] = {"类型", "深度", "时间", "评估分数", "主要变例"};

bool SameInfo(const CEngineInfo& a, const CEngineInfo& b) {
    return a.m_strKind == b.m_strKind && a.m_strTime == b.m_strTime && a.m_strNodes == b.m_strNodes &&
           a.m_strDepth == b.m_strDepth && a.m_strScore == b.m_strScore && a.m_strPV == b.m_strPV &&
           a.m_strCurrMove == b.m_strCurrMove && a.m_strMessage == b.m_strMessage;
}

}  // namespace

CThinkDetailWnd::CThinkDetailWnd(const QString& strTitle, QWidget* parent) : QDockWidget(strTitle, parent) {
    setObjectName(QStringLiteral("ThinkDetailPane"));
    setProperty("controlId", IDC_PANE_THINK_DETAIL);
    m_wndList = new QTreeWidget(this);
    m_wndList->setProperty("controlId", IDC_THINK_LIST);
    setWidget(m_wndList);
    InitList();
}

void CThinkDetailWnd::InitList() {
    m_wndList->setRootIsDecorated(false);
    m_wndList->setUniformRowHeights(true);
    m_wndList->setAlternatingRowColors(true);
    m_wndList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wndList->setColumnCount(static_cast<int>(std::size(kHeadings)));
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings << QString::fromUtf8(heading);
    }
    m_wndList->setHeaderLabels(headings);
    // The numbers take the room they need, and the principal variation, the longest, what is left: the
    // pane shows at least its first moves.
    const std::vector<QStringList> samples = {{QString::fromUtf8("后台")},
                                              {QStringLiteral("99")},
                                              {QStringLiteral("99999")},
                                              {QStringLiteral("-9999")},
                                              {QString::fromUtf8("炮二平五 马８进７ 马二进三")}};
    m_nWidthShowingColumns = FitColumnsToTexts(*m_wndList, samples, ColumnFit::Exactly);
    m_wndList->header()->setStretchLastSection(true);
    // A sample row shows the columns until the first game clears it.
    auto* sample =
        new QTreeWidgetItem(QStringList{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("100"),
                                        QStringLiteral("100"), QStringLiteral("100这是个测试\n\r换行了怎么办?")});
    m_wndList->addTopLevelItem(sample);
}

void CThinkDetailWnd::AddThinkInfo(const CEngineInfo& info) {
    m_nAddCount += 1;
    if (m_nAddCount >= kMaxAdds) {
        ClearThinkInfo();
    }
    if (SameInfo(info, m_lastInfo)) {
        return;
    }
    m_lastInfo = info;
    auto* row = new QTreeWidgetItem(
        QStringList{info.m_strKind, info.m_strDepth, info.m_strTime, info.m_strScore, info.m_strPV});
    m_wndList->insertTopLevelItem(0, row);
}

void CThinkDetailWnd::ClearThinkInfo() {
    m_wndList->clear();
    m_nAddCount = 0;
}
