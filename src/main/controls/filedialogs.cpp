#include "controls/filedialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// The size a file dialog opens at, when the screen has room for it.
constexpr QSize kDialogSize(860, 540);
// Room kept free round the dialog on a small screen.
constexpr int kScreenMargin = 40;
// The places at the side are never narrower than this.
constexpr int kSmallestSideBar = 150;
// Room beside a text in the places and the columns, besides the style's own margins.
constexpr int kPadding = 12;

// The widest text a column of the list shows besides its heading: size, type, date.
QStringList ColumnSamples() {
    const QLocale locale;
    return {locale.formattedDataSize(1023 * 1024),
            QCoreApplication::translate("QFileSystemModel", "%1 File").arg(QStringLiteral("jpeg")),
            locale.toString(QDateTime(QDate(2027, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
}

void SizeOnScreen(QFileDialog& dialog) {
    QSize size = kDialogSize;
    const QWidget* pOwner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    if (const QScreen* pScreen = pOwner != nullptr ? pOwner->screen() : QGuiApplication::primaryScreen()) {
        size = size.boundedTo(pScreen->availableGeometry().size() - QSize(kScreenMargin, kScreenMargin));
    }
    dialog.resize(size);
}

void WidenSideBar(QFileDialog& dialog) {
    auto* pSideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* pSplitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (pSideBar == nullptr || pSplitter == nullptr || pSplitter->count() != 2) {
        return;
    }
    const int nSide =
        std::max(kSmallestSideBar, pSideBar->sizeHintForColumn(0) + 2 * pSideBar->frameWidth() +
                                       pSideBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kPadding);
    pSplitter->setSizes({nSide, std::max(0, dialog.width() - nSide)});
}

void WidenColumns(QFileDialog& dialog) {
    auto* pList = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (pList == nullptr) {
        return;
    }
    QHeaderView* pHeader = pList->header();
    const QFontMetrics metrics(pList->font());
    const QStringList samples = ColumnSamples();
    for (int i = 1; i < pHeader->count() && i <= samples.size(); ++i) {
        pHeader->resizeSection(
            i, std::max(pHeader->sectionSizeHint(i), metrics.horizontalAdvance(samples[i - 1]) + kPadding));
    }
    // The name takes what the other columns leave.
    pHeader->setStretchLastSection(false);
    pHeader->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

QVariant CFileListModel::data(const QModelIndex& index, int nRole) const {
    if (nRole == Qt::DisplayRole && index.column() == kDateColumn) {
        if (const auto* pFiles = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            return QLocale().toString(pFiles->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
    }
    return QSortFilterProxyModel::data(index, nRole);
}

void PrepareFileDialog(QFileDialog& dialog) {
    if (dialog.proxyModel() == nullptr) {
        dialog.setProxyModel(new CFileListModel(&dialog));
    }
    SizeOnScreen(dialog);
    WidenSideBar(dialog);
    WidenColumns(dialog);
}

QString AskOpenFile(QWidget* pParent, const QString& strCaption, const QString& strFolder, const QString& strFilter) {
    QFileDialog dialog(pParent, strCaption, strFolder, strFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

QString AskFolder(QWidget* pParent, const QString& strCaption, const QString& strFolder) {
    QFileDialog dialog(pParent, strCaption, strFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}
