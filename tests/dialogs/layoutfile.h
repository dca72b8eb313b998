// The dialogs' layouts for the tests: as the sources hold them (a dialog built without the language files),
// or from a file of a language library, and a check that a built window has room for all its texts.
#pragma once

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QUiLoader>
#include <QWidget>

#include <memory>

inline std::unique_ptr<QWidget> LoadLayoutFrom(const QString& strPath) {
    QFile file(strPath);
    if (strPath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QUiLoader loader;
    return std::unique_ptr<QWidget>(loader.load(&file));
}

inline std::unique_ptr<QWidget> LoadLayoutFile(int nTemplateId) {
    return LoadLayoutFrom(QStringLiteral(MORAVEL_SOURCE_DIR "/resources/layouts/%1.ui").arg(nTemplateId));
}

// The texts of the window's controls that do not fit the room the layout gave them: a line wider than its
// control, a wrapped text taller than its label, or a title longer than its group's frame.
inline QStringList ClippedTexts(const QWidget* pWindow) {
    QStringList clipped;
    for (const QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        if (!pWidget->isVisibleTo(pWindow)) {
            continue;
        }
        bool bClipped = false;
        QString strText;
        const QFontMetrics metrics = pWidget->fontMetrics();
        if (auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
            strText = pLabel->text();
            if (strText.isEmpty() || pLabel->textFormat() == Qt::RichText || !pLabel->pixmap().isNull()) {
                continue;
            }
            const QRect room = pLabel->contentsRect();
            if (pLabel->wordWrap()) {
                bClipped = pLabel->heightForWidth(pLabel->width()) > pLabel->height();
            } else {
                const QSize needed = metrics.size(0, strText);
                bClipped = needed.width() > room.width() || needed.height() > room.height();
            }
        } else if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) {
            strText = pButton->text();
            bClipped = !strText.isEmpty() &&
                       (pWidget->width() < pWidget->minimumSizeHint().width() || pWidget->height() < metrics.height());
        } else if (auto* pGroup = qobject_cast<const QGroupBox*>(pWidget)) {
            strText = pGroup->title();
            bClipped = !strText.isEmpty() && metrics.horizontalAdvance(strText) > pGroup->width();
        }
        if (bClipped) {
            clipped << strText;
        }
    }
    return clipped;
}
