#include "base/stringtable.h"

#include <gtest/gtest.h>

TEST(StringTable, ReadsEntriesWithEscapesAndSkipsComments) {
    CStringTable table;
    ASSERT_TRUE(table.Parse("# a comment\n\n1\tfirst\n21\tsaved to:\\n\n82\ta|b\\tc\\\\d\r\n"));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Text(1), QString("first"));
    EXPECT_EQ(table.Text(21), QString("saved to:\n"));
    EXPECT_EQ(table.Text(82), QString("a|b\tc\\d"));
    EXPECT_TRUE(table.Text(2).isEmpty());
    EXPECT_FALSE(table.Contains(2));
}

TEST(StringTable, CutsATextAtTheLongestABufferHeld) {
    CStringTable table;
    ASSERT_TRUE(table.Parse("5\t" + QByteArray(300, 'x') + "\n"));
    EXPECT_EQ(table.Text(5).size(), CStringTable::kMaxTextLength);
}

TEST(StringTable, RefusesALineThatIsNoEntryAndKeepsNothing) {
    CStringTable table;
    ASSERT_TRUE(table.Parse("1\tkept\n"));
    for (const char* bad : {"no tab here\n", "x\tnot a number\n", "\tno number\n"}) {
        CStringTable other;
        EXPECT_FALSE(other.Parse(QByteArray("1\tfine\n") + bad)) << bad;
        EXPECT_EQ(other.Count(), 0) << bad;
    }
}

TEST(StringTable, EscapingIsUndoneExactly) {
    for (const QString& text : {QString("plain"), QString("two\nlines"), QString("tab\tand\\slash"), QString("")}) {
        EXPECT_EQ(CStringTable::Unescape(CStringTable::Escape(text)), text);
        EXPECT_FALSE(CStringTable::Escape(text).contains(u'\n'));
    }
}
