#include "controls/sortlistctrl.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>
#include <algorithm>
#include <random>

#include "controls/sortheaderctrl.h"
#include "rendering.h"

namespace {

QStringList Column(const CSortListCtrl& list, int nColumn) {
    QStringList texts;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        texts << list.GetItemText(i, nColumn);
    }
    return texts;
}

void ClickHeading(CSortListCtrl& list, int nColumn) {
    QHeaderView* pHeader = list.header();
    const QPoint centre(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) / 2,
                        pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, centre);
}

// The dark pixels in each row of the right third of a heading, where the sort arrow stands.
QList<int> ArrowRows(const CSortListCtrl& list, int nColumn) {
    const QHeaderView* pHeader = list.header();
    const int nWidth = pHeader->sectionSize(nColumn);
    const QImage image =
        pHeader->viewport()
            ->grab(QRect(pHeader->sectionViewportPosition(nColumn) + nWidth * 2 / 3, 0, nWidth / 3, pHeader->height()))
            .toImage();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int nDark = 0;
        for (int x = 0; x < image.width(); ++x) {
            nDark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        if (nDark > 0) {
            rows << nDark;
        }
    }
    return rows;
}

// An arrow that points up is narrow at its top and wide at its foot.
bool ArrowPointsUp(const CSortListCtrl& list, int nColumn) {
    const QList<int> rows = ArrowRows(list, nColumn);
    return rows.size() >= 2 && rows.first() < rows.last();
}

bool ArrowPointsDown(const CSortListCtrl& list, int nColumn) {
    const QList<int> rows = ArrowRows(list, nColumn);
    return rows.size() >= 2 && rows.first() > rows.last();
}

TEST(SortListCtrl, HeadingTextDeclaresColumnsPairByPair) {
    struct Case {
        const char* text;
        QStringList headings;
        QList<int> widths;
    };
    const Case cases[] = {
        {"A,10;B,20", {"A", "B"}, {10, 20}},
        {"A,10;B,20;", {"A", "B"}, {10, 20}},
        {"A,10;B", {"A"}, {10}},
        {"A", {}, {}},
        {"", {}, {}},
        {"A,x;", {"A"}, {0}},
    };
    for (const Case& c : cases) {
        CSortListCtrl list;
        EXPECT_TRUE(list.SetColumnHeadings(c.text)) << c.text;
        ASSERT_EQ(list.GetColumnCount(), c.headings.size()) << c.text;
        for (int i = 0; i < c.headings.size(); ++i) {
            EXPECT_EQ(list.headerItem()->text(i), c.headings[i]) << c.text;
            EXPECT_EQ(list.header()->sectionSize(i), c.widths[i]) << c.text;
        }
    }
}

TEST(SortListCtrl, RowsKeepTheirUserValueThroughSorting) {
    CSortListCtrl list;
    list.SetColumnHeadings("Name,80;Score,40");
    const QStringList names{"c", "a", "b"};
    for (int i = 0; i < names.size(); ++i) {
        const int nRow = list.AddRow(names[i], QString::number(i));
        EXPECT_EQ(nRow, i);
        EXPECT_TRUE(list.SetItemData(nRow, quintptr(100 + i)));
    }
    EXPECT_FALSE(list.SetItemData(3, 1));
    EXPECT_FALSE(list.SetItemText(3, 0, "x"));
    EXPECT_FALSE(list.SetItemText(0, 2, "x"));
    EXPECT_EQ(Column(list, 0), QStringList({"c", "a", "b"}));  // adding does not sort

    list.Sort(0, true);
    EXPECT_EQ(Column(list, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(list.GetItemData(0), 101u);
    EXPECT_EQ(list.GetItemData(2), 100u);
    EXPECT_EQ(list.GetRowTexts(1), QStringList({"b", "2"}));

    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemData(0), 102u);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST(SortListCtrl, CompareRowsOrdersEachKindInItsOwnWay) {
    struct Case {
        const char *a, *b;
        int nExpected;
    };
    const Case cases[] = {
        {"9", "10", -1},
        {"", "0", 0},  // the empty text is the number 0
        {"00012", "12", 0},
        {"99999999999999999999", "100000000000000000000", -1},  // no overflow
        {"07/03/2009", "01/04/2009", -1},                       // the month decides before the day
        {"01/04/2009", "07/03/2010", -1},
        {"07/03/2009", "07/03/2009", 0},
        {"1/3/2009", "1/4/2009", -1},  // not a date: text
        {"12", "abc", -1},             // numbers before dates before texts
        {"abc", "12", 1},
        {"12", "01/01/2000", -1},
        {"01/01/2000", "abc", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSortListCtrl::CompareRows(c.a, c.b), c.nExpected) << c.a << " vs " << c.b;
    }
}

TEST(SortListCtrl, MixedColumnSortsToOneOrderWithoutLosingRows) {
    QStringList texts{"10", "abc", "2", "", "07/03/2009", "Zed", "01/04/2009", "1/3/2009", "0", "x10"};
    std::mt19937 random(7);
    for (int nRound = 0; nRound < 20; ++nRound) {
        std::shuffle(texts.begin(), texts.end(), random);
        CSortListCtrl list;
        list.SetColumnHeadings("Value,60");
        for (const QString& t : texts) {
            list.AddRow(t);
        }
        list.Sort(0, true);
        QStringList sorted = Column(list, 0);
        ASSERT_EQ(sorted.size(), texts.size());
        for (int i = 1; i < sorted.size(); ++i) {
            EXPECT_LE(CSortListCtrl::CompareRows(sorted[i - 1], sorted[i]), 0) << sorted.join('|').toStdString();
        }
        list.Sort(0, false);
        const QStringList descending = Column(list, 0);
        for (int i = 1; i < descending.size(); ++i) {
            EXPECT_GE(CSortListCtrl::CompareRows(descending[i - 1], descending[i]), 0);
        }
        EXPECT_EQ(QSet<QString>(descending.begin(), descending.end()), QSet<QString>(texts.begin(), texts.end()));
    }
}

TEST(SortListCtrl, HeadingClicksSortAndFlipTheDirection) {
    CSortListCtrl list;
    list.SetColumnHeadings("棋手 Name,110;Score,90");
    list.AddRow("b 乙", "3");
    list.AddRow("a 甲", "10");
    list.AddRow("c 丙", "2");
    list.resize(220, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    Render(list, "sortlist-unsorted");
    EXPECT_TRUE(ArrowRows(list, 1).isEmpty());

    ClickHeading(list, 1);
    EXPECT_EQ(Column(list, 1), QStringList({"2", "3", "10"}));
    EXPECT_TRUE(list.IsAscending());
    Render(list, "sortlist-ascending");
    EXPECT_TRUE(ArrowPointsUp(list, 1));  // the smallest value stands at the top
    ClickHeading(list, 1);
    EXPECT_EQ(Column(list, 1), QStringList({"10", "3", "2"}));
    EXPECT_FALSE(list.IsAscending());
    Render(list, "sortlist-descending");
    EXPECT_TRUE(ArrowPointsDown(list, 1));
    ClickHeading(list, 0);
    EXPECT_EQ(Column(list, 0), QStringList({"a 甲", "b 乙", "c 丙"}));
    EXPECT_EQ(list.GetHeaderCtrl()->GetSortColumn(), 0);
    EXPECT_TRUE(list.GetHeaderCtrl()->IsAscending());
    EXPECT_EQ(list.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST(SortListCtrl, WidthsSurviveInTheProfileAndDamageIsIgnored) {
    {
        CSortListCtrl list;
        list.SetDlgCtrlID(1039);
        list.SetColumnHeadings("A,10;B,20;C,30;D,40;E,50;F,60;G,70");
        list.header()->resizeSection(2, 77);
        list.SaveColumnWidths();
    }
    {
        CSortListCtrl list;
        list.SetDlgCtrlID(1039);
        list.SetColumnHeadings("A,10;B,20;C,30;D,40;E,50;F,60;G,70");
        list.LoadColumnWidths();
        EXPECT_EQ(list.header()->sectionSize(2), 77);
    }
    {
        // Another list with the same number but four columns keeps its own widths.
        CSortListCtrl list;
        list.SetDlgCtrlID(1039);
        list.SetColumnHeadings("A,11;B,22;C,33;D,44");
        list.LoadColumnWidths();
        EXPECT_EQ(list.header()->sectionSize(2), 33);
    }
    const QByteArray damaged[] = {
        QByteArray("\x02\x00\x00\x00\x05\x00", 6),                               // short
        QByteArray("\x02\x00\x00\x00\x05\x00\x00\x00\xff\xff\xff\xff", 12),      // negative width
        QByteArray("\x02\x00\x00\x00\x05\x00\x00\x00\x06\x00\x00\x00\x07", 13),  // trailing bytes
        QByteArray("\xff\xff\xff\xff", 4),                                       // negative count
    };
    for (const QByteArray& bytes : damaged) {
        QSettings().setValue("ListCtrls/1283", bytes);
        CSortListCtrl list;
        list.SetDlgCtrlID(1283);
        list.SetColumnHeadings("A,15;B,25");
        list.LoadColumnWidths();
        EXPECT_EQ(list.header()->sectionSize(0), 15);
        EXPECT_EQ(list.header()->sectionSize(1), 25);
    }
}

}  // namespace
