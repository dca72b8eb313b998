#include "controls/sortheaderctrl.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QStyleOptionHeader>
#include <QVector>

namespace {

// Widths beyond this were not written by a list on any screen we know of: the record is damaged.
constexpr qint32 kMaxStoredWidth = 100000;

}  // namespace

CSortHeaderCtrl::CSortHeaderCtrl(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(false);
    setMinimumSectionSize(0);  // a heading may ask for any width, 0 included
}

void CSortHeaderCtrl::SetSortArrow(int nColumn, bool bAscending) {
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    setSortIndicatorShown(nColumn >= 0);
    setSortIndicator(nColumn, bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    viewport()->update();
}

void CSortHeaderCtrl::initStyleOptionForIndex(QStyleOptionHeader* pOption, int nLogicalIndex) const {
    QHeaderView::initStyleOptionForIndex(pOption, nLogicalIndex);
    // The view's own mapping shows an ascending order as a downward arrow; ours is the other way.
    if (nLogicalIndex == m_nSortColumn) {
        pOption->sortIndicator = m_bAscending ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
    }
}

QByteArray CSortHeaderCtrl::SaveWidths() const {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    const qint32 nCount = count();
    stream << nCount;
    for (int i = 0; i < nCount; ++i) {
        stream << qint32(sectionSize(i));
    }
    return bytes;
}

bool CSortHeaderCtrl::LoadWidths(const QByteArray& bytes) {
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::LittleEndian);
    qint32 nCount = 0;
    stream >> nCount;
    if (stream.status() != QDataStream::Ok) {
        return false;
    }
    if (nCount != count()) {
        qDebug() << "Different number of columns in registry.";
        return false;
    }
    // Everything is read and checked before any width changes, so a damaged record leaves the
    // list as its headings made it.
    if (bytes.size() != qsizetype(sizeof(qint32)) * (qsizetype(nCount) + 1)) {
        return false;
    }
    QVector<qint32> widths(nCount);
    for (qint32& nWidth : widths) {
        stream >> nWidth;
        if (stream.status() != QDataStream::Ok || nWidth < 0 || nWidth > kMaxStoredWidth) {
            return false;
        }
    }
    for (int i = 0; i < nCount; ++i) {
        resizeSection(i, widths[i]);
    }
    viewport()->update();
    return true;
}
