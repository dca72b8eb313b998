#include "controls/columnfit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {
// Room beside a cell's text, besides the style's own margins.
constexpr int kCellPadding = 6;
}  // namespace

int FitColumnsToTexts(QTreeView& list, const std::vector<QStringList>& samples, ColumnFit fit, int nExtraColumn,
                      int nExtra) {
    QHeaderView* pHeader = list.header();
    const int nMargin = 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + kCellPadding;
    const QFontMetrics metrics(list.font());
    int nNeeded = 2 * list.frameWidth() + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    const int nColumns = pHeader->count();
    for (int i = 0; i < nColumns; ++i) {
        int nWidth = pHeader->sectionSizeHint(i);
        if (i < static_cast<int>(samples.size())) {
            for (const QString& strSample : samples[i]) {
                nWidth = std::max(nWidth, metrics.horizontalAdvance(strSample) + nMargin);
            }
        }
        if (i == nExtraColumn) {
            nWidth += nExtra;
        }
        const bool bLast = i + 1 == nColumns;
        if (!bLast && (fit == ColumnFit::Exactly || pHeader->sectionSize(i) < nWidth)) {
            list.setColumnWidth(i, nWidth);
        }
        nNeeded += bLast ? nWidth : pHeader->sectionSize(i);
    }
    return nNeeded;
}
