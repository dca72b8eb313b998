#include "panes/panetoolbars.h"

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"

#include <QAction>
#include <QStyle>

namespace {

constexpr int kButtonSize = 16;

// A pane's toolbar stays where its pane puts it.
void SetUpPaneToolBar(QToolBar& bar, const QString& strName, int nControlId) {
    bar.setObjectName(strName);
    bar.setProperty("controlId", nControlId);
    bar.setMovable(false);
    bar.setIconSize(QSize(kButtonSize, kButtonSize));
}

// The opening book's buttons: only the two that have a handler can be pressed.
struct BookButton {
    int nCommand;
    QStyle::StandardPixmap icon;
    bool bHandled;
};
constexpr BookButton kBookButtons[] = {
    {ID_OPENBOOK_BUTTON_3, QStyle::SP_FileDialogDetailedView, true},
    {ID_OPENBOOK_BUTTON_4, QStyle::SP_FileDialogListView, false},
    {ID_OPENBOOK_BUTTON_1, QStyle::SP_ArrowUp, false},
    {ID_OPENBOOK_BUTTON_2, QStyle::SP_ArrowDown, true},
};

}  // namespace

CChessManualToolBar::CChessManualToolBar(QWidget* parent) : QToolBar(parent) {
    SetUpPaneToolBar(*this, QStringLiteral("ChessManualToolBar"), ID_MANUAL_TOOLBAR_WINDOW);
    QIcon latest = thePictureLibrary.CommandIcon(ID_MANUAL_GOTO_LATEST);
    if (latest.isNull()) {
        latest = style()->standardIcon(QStyle::SP_MediaSkipForward);
    }
    m_pLatest = addAction(latest, QString());
    m_pLatest->setData(ID_MANUAL_GOTO_LATEST);
    connect(m_pLatest, &QAction::triggered, this, &CChessManualToolBar::gotoLatestManual);
    RetranslateTexts();
}

void CChessManualToolBar::RetranslateTexts() {
    m_pLatest->setToolTip(theLanguageLibrary.LoadString(IDS_MANUAL_GOTO_LATEST));
}

COpenbookInfoToolBar::COpenbookInfoToolBar(QWidget* parent) : QToolBar(parent) {
    SetUpPaneToolBar(*this, QStringLiteral("OpenbookToolBar"), IDR_OPENBOOK_TOOLBAR);
    for (const BookButton& button : kBookButtons) {
        QAction* action = addAction(style()->standardIcon(button.icon), QString());
        action->setData(button.nCommand);
        action->setEnabled(button.bHandled);
    }
}
