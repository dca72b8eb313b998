#include "panes/openbookinfownd.h"

#include "base/resourceids.h"
#include "panes/panetoolbars.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(OpenbookInfoWnd, ShowsItsOneRowWhateverTheFilter) {
    COpenbookInfoWnd pane(QStringLiteral("开局库信息"));
    ASSERT_EQ(pane.GetFilter()->count(), 5);
    EXPECT_EQ(pane.GetFilter()->currentIndex(), 0);
    ASSERT_EQ(pane.GetList()->topLevelItemCount(), 1);
    EXPECT_EQ(pane.GetList()->topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(pane.GetList()->topLevelItem(0)->text(6), QStringLiteral("Y"));
    pane.GetFilter()->setCurrentIndex(3);
    EXPECT_EQ(pane.GetList()->topLevelItemCount(), 1);
}

TEST(OpenbookInfoWnd, OnlyTheHandledButtonsCanBePressed) {
    COpenbookInfoWnd pane(QStringLiteral("开局库信息"));
    for (QAction* pButton : pane.GetToolBar()->actions()) {
        const int nCommand = pButton->data().toInt();
        const bool bHandled = nCommand == ID_OPENBOOK_BUTTON_2 || nCommand == ID_OPENBOOK_BUTTON_3;
        EXPECT_EQ(pButton->isEnabled(), bHandled) << nCommand;
        pButton->trigger();
    }
    EXPECT_EQ(pane.GetList()->topLevelItemCount(), 1);
}

}  // namespace
