#include "controls/columnfit.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

namespace {
// Room beside a cell's text besides what the style asks for, so that a grid line does not touch it.
constexpr int kCellPadding = 4;

// The width a cell takes for the text, with a picture of the side `nPicture` before it when that is not 0.
int CellWidth(const QTreeView& list, const QString& strText, int nPicture) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    option.fontMetrics = QFontMetrics(list.font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = strText;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (nPicture > 0) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = QSize(nPicture, nPicture);
    }
    return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list).width() + kCellPadding;
}
}  // namespace

int FitColumnsToTexts(QTreeView& list, const std::vector<QStringList>& samples, ColumnFit fit, int nPictureColumn,
                      int nPicture) {
    QHeaderView* pHeader = list.header();
    int nNeeded = 2 * list.frameWidth() + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    const int nColumns = pHeader->count();
    for (int i = 0; i < nColumns; ++i) {
        int nWidth = pHeader->sectionSizeHint(i);
        if (i < static_cast<int>(samples.size())) {
            for (const QString& strSample : samples[i]) {
                nWidth = std::max(nWidth, CellWidth(list, strSample, i == nPictureColumn ? nPicture : 0));
            }
        }
        const bool bLast = i + 1 == nColumns;
        if (!bLast && (fit == ColumnFit::Exactly || pHeader->sectionSize(i) < nWidth)) {
            list.setColumnWidth(i, nWidth);
        }
        nNeeded += bLast ? nWidth : pHeader->sectionSize(i);
    }
    return nNeeded;
}
