#include "controls/sortlistctrl.h"

#include <QSettings>

#include <string_view>

#include "base/languagelibrary.h"
#include "base/layoutsettings.h"
#include "controls/controlid.h"
#include "controls/sortheaderctrl.h"

namespace {

constexpr auto kProfileSection = "ListCtrls";
constexpr int kUserValueRole = Qt::UserRole + 1;

// One row: its order among other rows is the order of its texts in the list's sort column.
class CSortListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        const int nColumn = treeWidget() ? treeWidget()->sortColumn() : 0;
        return CSortListCtrl::CompareRows(text(nColumn), other.text(nColumn)) < 0;
    }
};

enum class TextKind { Number, Date, Text };

TextKind KindOf(const QString& strText) {
    if (CSortListCtrl::IsNumber(strText)) {
        return TextKind::Number;
    }
    return CSortListCtrl::IsDate(strText) ? TextKind::Date : TextKind::Text;
}

bool IsDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

int Sign(int n) {
    return (n > 0) - (n < 0);
}

}  // namespace

CSortListCtrl::CSortListCtrl(QWidget* pParent) : QTreeWidget(pParent), m_pHeader(new CSortHeaderCtrl(this)) {
    setHeader(m_pHeader);
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);               // adding keeps the insertion order until the next heading click
    m_pHeader->setSectionsClickable(true);  // after the line above, which turns it off
    connect(m_pHeader, &QHeaderView::sectionClicked, this, &CSortListCtrl::OnColumnClick);
}

CSortListCtrl::~CSortListCtrl() = default;

bool CSortListCtrl::SetColumnHeadings(const QString& strHeadings) {
    QStringList headings;
    QList<int> widths;
    for (int i = 0;;) {
        const int nComma = strHeadings.indexOf(u',', i);
        if (nComma < 0) {
            break;
        }
        headings << strHeadings.mid(i, nComma - i);
        i = nComma + 1;
        int nSemicolon = strHeadings.indexOf(u';', i);
        if (nSemicolon < 0) {
            nSemicolon = int(strHeadings.size());
        }
        // Like the C library's conversion: leading digits count, anything else makes 0.
        const QString strWidth = strHeadings.mid(i, nSemicolon - i).trimmed();
        int nDigits = 0;
        while (nDigits < strWidth.size() && IsDigit(strWidth[nDigits])) {
            ++nDigits;
        }
        widths << strWidth.left(nDigits).toInt();
        i = nSemicolon + 1;
    }
    if (headings.isEmpty()) {
        return true;
    }
    const int nFirst = m_nColumnCount;
    m_nColumnCount += int(headings.size());
    setColumnCount(m_nColumnCount);
    QTreeWidgetItem* pHeaderItem = headerItem();
    for (int k = 0; k < headings.size(); ++k) {
        pHeaderItem->setText(nFirst + k, headings[k]);
        pHeaderItem->setTextAlignment(nFirst + k, Qt::AlignLeft | Qt::AlignVCenter);
        m_pHeader->resizeSection(nFirst + k, widths[k]);
    }
    return true;
}

bool CSortListCtrl::SetColumnHeadings(int nStringId) {
    const QString strHeadings = theLanguageLibrary.LoadString(nStringId);
    Q_ASSERT(!strHeadings.isEmpty());
    return SetColumnHeadings(strHeadings);
}

int CSortListCtrl::AddRow(const QStringList& texts) {
    auto* pItem = new CSortListItem();
    for (int i = 0; i < m_nColumnCount; ++i) {
        pItem->setText(i, i < texts.size() ? texts[i] : QString());
    }
    pItem->setData(0, kUserValueRole, QVariant::fromValue<quintptr>(0));
    addTopLevelItem(pItem);
    return topLevelItemCount() - 1;
}

bool CSortListCtrl::SetItemText(int nRow, int nColumn, const QString& strText) {
    QTreeWidgetItem* pItem = topLevelItem(nRow);
    if (!pItem || nColumn < 0 || nColumn >= m_nColumnCount) {
        return false;
    }
    pItem->setText(nColumn, strText);
    return true;
}

QString CSortListCtrl::GetItemText(int nRow, int nColumn) const {
    const QTreeWidgetItem* pItem = topLevelItem(nRow);
    return pItem ? pItem->text(nColumn) : QString();
}

QStringList CSortListCtrl::GetRowTexts(int nRow) const {
    QStringList texts;
    if (const QTreeWidgetItem* pItem = topLevelItem(nRow)) {
        for (int i = 0; i < m_nColumnCount; ++i) {
            texts << pItem->text(i);
        }
    }
    return texts;
}

bool CSortListCtrl::SetItemData(int nRow, quintptr nValue) {
    QTreeWidgetItem* pItem = topLevelItem(nRow);
    if (!pItem) {
        return false;
    }
    pItem->setData(0, kUserValueRole, QVariant::fromValue(nValue));
    return true;
}

quintptr CSortListCtrl::GetItemData(int nRow) const {
    const QTreeWidgetItem* pItem = topLevelItem(nRow);
    Q_ASSERT(pItem);
    return pItem ? pItem->data(0, kUserValueRole).value<quintptr>() : 0;
}

bool CSortListCtrl::DeleteItem(int nRow) {
    QTreeWidgetItem* pItem = takeTopLevelItem(nRow);
    delete pItem;
    return pItem != nullptr;
}

bool CSortListCtrl::DeleteAllItems() {
    clear();
    return true;
}

int CSortListCtrl::GetSelectedRow() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void CSortListCtrl::SetSelectedRow(int nRow) {
    QTreeWidgetItem* pItem = topLevelItem(nRow);
    if (!pItem) {
        clearSelection();
        return;
    }
    setCurrentItem(pItem);
    pItem->setSelected(true);
    scrollToItem(pItem);
}

int CSortListCtrl::GetDlgCtrlID() const {
    return m_nCtrlId != 0 ? m_nCtrlId : GetControlId(this);
}

void CSortListCtrl::LoadColumnWidths() {
    Q_ASSERT(m_nColumnCount > 0);
    QSettings profile;
    profile.beginGroup(kProfileSection);
    const QByteArray bytes = profile.value(QString::number(GetDlgCtrlID())).toByteArray();
    if (!bytes.isEmpty()) {
        m_pHeader->LoadWidths(bytes);
    }
}

void CSortListCtrl::SaveColumnWidths() const {
    Q_ASSERT(m_nColumnCount > 0);
    CLayoutSettings profile;
    profile->beginGroup(kProfileSection);
    profile->setValue(QString::number(GetDlgCtrlID()), m_pHeader->SaveWidths());
}

void CSortListCtrl::Sort(int nColumn, bool bAscending) {
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    m_pHeader->SetSortArrow(nColumn, bAscending);
    sortItems(nColumn, bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CSortListCtrl::OnColumnClick(int nColumn) {
    const bool bAscending = nColumn == m_nSortColumn ? !m_bAscending : true;
    Sort(nColumn, bAscending);
    emit columnClicked(nColumn);
}

int CSortListCtrl::CompareRows(const QString& t1, const QString& t2) {
    // The kind is taken from each text, so that the order is the same whichever text comes first.
    const TextKind kind1 = KindOf(t1);
    const TextKind kind2 = KindOf(t2);
    if (kind1 != kind2) {
        return int(kind1) < int(kind2) ? -1 : 1;
    }
    switch (kind1) {
        case TextKind::Number:
            return NumberCompare(t1, t2);
        case TextKind::Date:
            return DateCompare(t1, t2);
        case TextKind::Text:
            break;
    }
    return Sign(QString::localeAwareCompare(t1, t2));
}

bool CSortListCtrl::IsNumber(const QString& strText) {
    for (QChar ch : strText) {
        if (!IsDigit(ch)) {
            return false;
        }
    }
    return true;
}

bool CSortListCtrl::IsDate(const QString& strText) {
    static constexpr std::string_view kPattern = "99/99/9999";
    if (strText.size() != qsizetype(kPattern.size())) {
        return false;
    }
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const bool bOk = kPattern[i] == '9' ? IsDigit(strText[i]) : strText[i] == u'/';
        if (!bOk) {
            return false;
        }
    }
    return true;
}

int CSortListCtrl::NumberCompare(const QString& a, const QString& b) {
    // Compared digit by digit, so that no number of digits overflows.
    auto significant = [](const QString& s) {
        int i = 0;
        while (i < s.size() && s[i] == u'0') {
            ++i;
        }
        return s.mid(i);
    };
    const QString sa = significant(a);
    const QString sb = significant(b);
    if (sa.size() != sb.size()) {
        return sa.size() < sb.size() ? -1 : 1;
    }
    return Sign(sa.compare(sb));
}

int CSortListCtrl::DateCompare(const QString& a, const QString& b) {
    struct Field {
        int nStart, nLength;
    };
    static constexpr Field kFields[] = {{6, 4}, {3, 2}, {0, 2}};  // year, month, day
    for (const Field& field : kFields) {
        const int na = a.mid(field.nStart, field.nLength).toInt();
        const int nb = b.mid(field.nStart, field.nLength).toInt();
        if (na != nb) {
            return na < nb ? -1 : 1;
        }
    }
    return 0;
}
