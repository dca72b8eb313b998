#include "panes/thinkdetailwnd.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

CEngineInfo Info(int nDepth, const QString& strCurrMove = QString()) {
    CEngineInfo info;
    info.SetKind(QStringLiteral("前台"));
    info.SetDepth(QString::number(nDepth));
    info.SetTime(QStringLiteral("120"));
    info.SetScore(QStringLiteral("35"));
    info.SetPV(QStringLiteral("h2e2 h9g7"));
    info.SetCurrMove(strCurrMove);
    return info;
}

TEST(ThinkDetailWnd, ListsNewestFirstAndSkipsARepeat) {
    CThinkDetailWnd pane(QStringLiteral("引擎思考细节"));
    pane.ClearThinkInfo();  // the sample row goes at the first game
    pane.AddThinkInfo(Info(1));
    pane.AddThinkInfo(Info(1));
    pane.AddThinkInfo(Info(2));
    pane.AddThinkInfo(Info(1));
    // Records differing only in a text that is not shown are still two.
    pane.AddThinkInfo(Info(1, QStringLiteral("b0c2")));
    QTreeWidget* list = pane.GetList();
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("2"));
    EXPECT_EQ(list->topLevelItem(3)->text(0), QStringLiteral("前台"));
    EXPECT_EQ(list->topLevelItem(3)->text(4), QStringLiteral("h2e2 h9g7"));
}

TEST(ThinkDetailWnd, EmptiesItselfAfterTwoHundredRecords) {
    CThinkDetailWnd pane(QStringLiteral("引擎思考细节"));
    pane.ClearThinkInfo();
    for (int i = 1; i <= 199; ++i) {
        pane.AddThinkInfo(Info(i));
    }
    EXPECT_EQ(pane.GetList()->topLevelItemCount(), 199);
    pane.AddThinkInfo(Info(200));
    EXPECT_EQ(pane.GetList()->topLevelItemCount(), 1);
    for (int i = 201; i <= 399; ++i) {
        pane.AddThinkInfo(Info(i));
    }
    EXPECT_EQ(pane.GetList()->topLevelItemCount(), 200);
}

TEST(ThinkDetailWnd, RemembersTheLastRecordAcrossAClear) {
    CThinkDetailWnd pane(QStringLiteral("引擎思考细节"));
    pane.AddThinkInfo(Info(7));
    pane.ClearThinkInfo();
    pane.AddThinkInfo(Info(7));
    EXPECT_EQ(pane.GetList()->topLevelItemCount(), 0);
    EXPECT_EQ(pane.GetAddCount(), 1);
}

}  // namespace
