// The river text of the board, drawn across the river or, on a turned board, reading upwards along it.

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/utils.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace {

constexpr int ESCAPEMENT_ACROSS = 0;
constexpr int ESCAPEMENT_UPWARDS = 900;    // tenths of a degree, as the board drawer passes it
constexpr double FONT_HEIGHT_SHARE = 0.7;  // of the band's height across, of its width upwards
constexpr int FONT_STRETCH = 75;           // glyphs three quarters as wide as they are high

QFont RiverFont(int pixelHeight) {
    QFont font;
    // A bold sans face that holds the glyphs of every language the board can speak.
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans"), QStringLiteral("sans-serif")});
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Bold);
    font.setStretch(FONT_STRETCH);
    return font;
}

}  // namespace

QString CUtils::GetAppTitle() const {
    return theLanguageLibrary.LoadOwnString(IDS_APP_TITLE);
}

void CUtils::DrawRiverText(QPainter& painter, const QRect& rect, int escapement, const ColorRef& color) const {
    if (escapement != ESCAPEMENT_ACROSS && escapement != ESCAPEMENT_UPWARDS) {
        return;
    }
    const int span = escapement == ESCAPEMENT_UPWARDS ? rect.width() : rect.height();
    const QFont font = RiverFont(static_cast<int>(span * FONT_HEIGHT_SHARE));
    const QString text = theLanguageLibrary.LoadString(IDS_RIVER_TEXT);
    const QString sideways = theLanguageLibrary.LoadString(IDS_RIVER_TEXT_SIDEWAYS);
    const QFontMetrics metrics(font, painter.device());
    const QSize extent(metrics.horizontalAdvance(text), metrics.height());
    // The turned text is centred by the height of the sideways text, which the language may write apart.
    const int sidewaysHeight = metrics.size(0, sideways.isEmpty() ? text : sideways).height();

    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.setBackgroundMode(Qt::TransparentMode);
    if (escapement == ESCAPEMENT_ACROSS) {
        const QPoint topLeft(rect.left() + (rect.width() - extent.width()) / 2,
                             rect.top() + (rect.height() - extent.height()) / 2);
        painter.drawText(QRect(topLeft, extent), Qt::AlignLeft | Qt::AlignTop, text);
    } else {
        // The text starts at the bottom and runs upwards; its glyphs' tops face the left edge of the band.
        const QPoint start(rect.left() + (rect.width() - sidewaysHeight) / 2,
                           rect.top() + (rect.height() - extent.width()) / 2 + extent.width());
        painter.translate(start);
        painter.rotate(-90.0);
        painter.drawText(QRect(QPoint(0, 0), extent), Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter.restore();
}
