// The program's looks: each a palette and a style sheet of its own, chosen by its command number.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QStyle;

struct CAppLook {
    int nId;  // command number, 205-219
    const char* pszName;
    QColor window;  // frame, bars and pane bodies
    QColor text;    // text on them
    QColor base;    // lists and edit fields
    QColor accent;  // pane titles, selection, the toolbar's edge
    QColor accentText;
};

// The look of a command number; numbers without a look of their own take the one before them, and
// anything outside the range the default look.
const CAppLook& AppLookOf(int nId);
inline constexpr int kDefaultAppLook = 210;

QPalette PaletteOf(const CAppLook& look);
// The style every look is drawn in: the plain desktop style, with pictures that keep their colours
// when their row is selected, and pane buttons drawn in the colour of the pane titles' text.
QStyle* CreateLookStyle();
QString StyleSheetOf(const CAppLook& look);
