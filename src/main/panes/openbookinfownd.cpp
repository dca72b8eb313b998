#include "panes/openbookinfownd.h"

#include "base/resourceids.h"
#include "panes/panetoolbars.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidth = 100;
const char* const kFilters[] = {"显示全部着法", "仅显获胜着法", "仅显和棋着法", "显示获胜及和棋着法", "仅显失败着法"};
const char* const kHeadings[] = {"编号", "着法", "胜率", "胜局数", "负局数", "和局数", "允许"};
const char* const kFirstRow[] = {"1", "100", "100", "100", "100", "Y", "Y"};

}  // namespace

COpenbookInfoWnd::COpenbookInfoWnd(const QString& strTitle, QWidget* parent) : QDockWidget(strTitle, parent) {
    setObjectName(QStringLiteral("OpenbookInfoPane"));
    setProperty("controlId", IDC_PANE_OPENBOOK);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_wndFilterCombo = new QComboBox(body);
    m_wndFilterCombo->setProperty("controlId", IDC_OPENBOOK_FILTER);
    for (const char* filter : kFilters) {
        m_wndFilterCombo->addItem(QString::fromUtf8(filter));
    }
    m_wndFilterCombo->setCurrentIndex(0);
    layout->addWidget(m_wndFilterCombo);

    m_wndToolBar = new COpenbookInfoToolBar(body);
    layout->addWidget(m_wndToolBar);

    m_wndList = new QTreeWidget(body);
    m_wndList->setProperty("controlId", IDC_OPENBOOK_LIST);
    layout->addWidget(m_wndList, 1);
    setWidget(body);
    InitList();
}

void COpenbookInfoWnd::InitList() {
    m_wndList->setRootIsDecorated(false);
    m_wndList->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings << QString::fromUtf8(heading);
    }
    m_wndList->setHeaderLabels(headings);
    for (int i = 0; i < m_wndList->columnCount(); ++i) {
        m_wndList->setColumnWidth(i, kColumnWidth);
    }
    QStringList row;
    for (const char* cell : kFirstRow) {
        row << QString::fromLatin1(cell);
    }
    m_wndList->addTopLevelItem(new QTreeWidgetItem(row));
}
