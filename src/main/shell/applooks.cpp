#include "shell/applooks.h"

#include "base/resourceids.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <array>

namespace {

const std::array<CAppLook, 11> kLooks = {{
    {ID_VIEW_APPLOOK_CLASSIC, "classic", QColor(212, 208, 200), QColor(0, 0, 0), QColor(255, 255, 255),
     QColor(10, 36, 106), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_PLAIN, "plain", QColor(246, 246, 244), QColor(30, 30, 30), QColor(255, 255, 255),
     QColor(120, 120, 128), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_BRIGHT, "bright", QColor(236, 242, 250), QColor(20, 30, 50), QColor(255, 255, 255),
     QColor(49, 106, 197), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_CELADON, "celadon", QColor(222, 236, 226), QColor(24, 48, 36), QColor(247, 252, 248),
     QColor(78, 140, 110), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_INK, "ink", QColor(58, 60, 64), QColor(228, 228, 222), QColor(40, 42, 46), QColor(150, 40, 36),
     QColor(250, 246, 240)},
    {ID_VIEW_APPLOOK_SANDALWOOD, "sandalwood", QColor(238, 226, 206), QColor(58, 36, 18), QColor(252, 248, 240),
     QColor(140, 82, 40), QColor(255, 250, 240)},
    {ID_VIEW_APPLOOK_LAKE, "lake", QColor(214, 228, 244), QColor(16, 36, 70), QColor(250, 252, 255),
     QColor(44, 92, 160), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_EBONY, "ebony", QColor(34, 34, 36), QColor(220, 220, 220), QColor(22, 22, 24),
     QColor(196, 150, 60), QColor(20, 20, 20)},
    {ID_VIEW_APPLOOK_SILVER, "silver", QColor(226, 228, 232), QColor(30, 32, 36), QColor(250, 250, 252),
     QColor(112, 120, 136), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_JADE, "jade", QColor(208, 234, 230), QColor(10, 50, 44), QColor(244, 252, 250),
     QColor(0, 128, 112), QColor(255, 255, 255)},
    {ID_VIEW_APPLOOK_GLAZE, "glaze", QColor(244, 236, 214), QColor(70, 40, 0), QColor(255, 252, 244),
     QColor(200, 140, 0), QColor(40, 20, 0)},
}};

// The float and close buttons of a pane's title, drawn at a size in a colour: a cross, and two
// overlapping windows.
QPixmap TitleButtonGlyph(QStyle::StandardPixmap which, int nSide, const QColor& colour) {
    QPixmap glyph(nSide, nSide);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, nSide / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    const double u = nSide / 16.0;
    if (which == QStyle::SP_TitleBarCloseButton) {
        painter.drawLine(QPointF(4.5 * u, 4.5 * u), QPointF(11.5 * u, 11.5 * u));
        painter.drawLine(QPointF(11.5 * u, 4.5 * u), QPointF(4.5 * u, 11.5 * u));
    } else {
        // The window behind, then the one in front over a cleared patch of it.
        const QRectF front(3.5 * u, 6.5 * u, 6.5 * u, 6 * u);
        painter.drawRect(front.translated(2.5 * u, -3 * u));
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(front.adjusted(-u / 2, -u / 2, u / 2, u / 2), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(front);
    }
    return glyph;
}

class CLookStyle : public QProxyStyle {
public:
    explicit CLookStyle(QStyle* pBase) : QProxyStyle(pBase) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_TitleBarCloseButton || which == SP_TitleBarNormalButton) {
            // The pane titles are written in the selection's text colour on the selection colour.
            const QColor colour = QApplication::palette().color(QPalette::HighlightedText);
            QIcon icon;
            for (const int nSide : {16, 32}) {
                icon.addPixmap(TitleButtonGlyph(which, nSide, colour));
            }
            return icon;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // A selected row keeps its picture's own colours: tinted with the selection colour, a picture of
    // nearly that colour would vanish into it.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override {
        if (mode == QIcon::Selected) {
            return pixmap;
        }
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
};

}  // namespace

QStyle* CreateLookStyle() {
    return new CLookStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

const CAppLook& AppLookOf(int nId) {
    if (nId < ID_VIEW_APPLOOK_FIRST || nId > ID_VIEW_APPLOOK_LAST) {
        nId = kDefaultAppLook;
    }
    // The numbers between two looks take the one below them.
    const CAppLook* pFound = &kLooks.front();
    for (const CAppLook& look : kLooks) {
        if (look.nId <= nId) {
            pFound = &look;
        }
    }
    return *pFound;
}

QPalette PaletteOf(const CAppLook& look) {
    QPalette palette;
    const QColor button = look.window.lighter(104);
    palette.setColor(QPalette::Window, look.window);
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::Base, look.base);
    palette.setColor(QPalette::AlternateBase,
                     look.base.lightness() > 128 ? look.base.darker(106) : look.base.lighter(130));
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, look.text);
    palette.setColor(QPalette::Highlight, look.accent);
    palette.setColor(QPalette::HighlightedText, look.accentText);
    palette.setColor(QPalette::ToolTipBase, look.base);
    palette.setColor(QPalette::ToolTipText, look.text);
    palette.setColor(QPalette::PlaceholderText, look.text.lighter(160));
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     look.text.lightness() > 128 ? look.text.darker(170) : look.text.lighter(300));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, palette.color(QPalette::Disabled, QPalette::Text));
    return palette;
}

QString StyleSheetOf(const CAppLook& look) {
    const QString accent = look.accent.name();
    const QString accentText = look.accentText.name();
    const QString window = look.window.name();
    const QString edge = look.window.darker(125).name();
    const QString light = look.window.lighter(108).name();
    return QStringLiteral(
               "QDockWidget::title { background: %1; color: %2; padding: 3px 6px; }"
               "QDockWidget { color: %2; }"
               "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %4, stop:1 %3);"
               " border-bottom: 1px solid %5; spacing: 2px; }"
               "QMenuBar { background: %4; }"
               "QMenuBar::item:selected { background: %1; color: %2; }"
               "QMenu::item:selected { background: %1; color: %2; }"
               "QStatusBar { background: %3; border-top: 1px solid %5; }"
               "QStatusBar QLabel { padding: 0 4px; }"
               "QHeaderView::section { background: %4; border: 0; border-right: 1px solid %5;"
               " border-bottom: 1px solid %5; padding: 2px 4px; }"
               "QTabBar::tab:selected { background: %1; color: %2; }")
        .arg(accent, accentText, window, light, edge);
}
