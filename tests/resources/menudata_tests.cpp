#include "base/menudata.h"

#include <gtest/gtest.h>

namespace {

const char* const kDescription = R"(# a bar with one nested popup
menu 128
  popup 4000
    item 32778 4001
    separator
    popup 4010
      item 32871 4011 radio
      item 32865 4012 radio disabled
    item 32784 4009 check
  popup 4020
    item 0x8000 4021
accelerators 128
  key 32925 F11
toolbar 129
  button 32778 4001
  separator
)";

}  // namespace

TEST(MenuData, ReadsNestedMenusAcceleratorsAndToolbars) {
    CMenuData data;
    ASSERT_TRUE(data.Parse(kDescription)) << qPrintable(data.LastError());
    const auto* bar = data.Menu(128);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->size(), 2u);
    const CMenuItem& game = (*bar)[0];
    EXPECT_EQ(game.kind, CMenuItem::Kind::Popup);
    EXPECT_EQ(game.textId, 4000);
    ASSERT_EQ(game.children.size(), 4u);
    EXPECT_EQ(game.children[1].kind, CMenuItem::Kind::Separator);
    const CMenuItem& nested = game.children[2];
    ASSERT_EQ(nested.children.size(), 2u);
    EXPECT_TRUE(nested.children[0].radio);
    EXPECT_TRUE(nested.children[1].disabled);
    // After the nested popup, a shallower line belongs to the outer popup again.
    EXPECT_EQ(game.children[3].commandId, 32784);
    EXPECT_TRUE(game.children[3].checkable);
    EXPECT_EQ((*bar)[1].children[0].commandId, 0x8000);

    EXPECT_EQ(data.Commands(128), (std::vector<int>{32778, 32871, 32865, 32784, 0x8000}));
    ASSERT_EQ(data.Accelerators(128).size(), 1u);
    EXPECT_EQ(data.Accelerators(128)[0].keys, QString("F11"));
    ASSERT_EQ(data.ToolBar(129).size(), 2u);
    EXPECT_EQ(data.ToolBar(129)[0].textId, 4001);
    EXPECT_EQ(data.ToolBar(129)[1].commandId, 0);
    EXPECT_EQ(data.Menu(5), nullptr);
    EXPECT_TRUE(data.ToolBar(5).empty());
}

TEST(MenuData, NamesTheLineOfAFaultAndKeepsNothing) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"menu 1\n  popup 2\n        item 3 4\n", "line 3"},   // two levels deeper at once
        {"menu 1\n  popup 2\n    item 3\n", "line 3"},         // an item without its text
        {"menu 1\n  popup 2\n    item 3 4 bold\n", "line 3"},  // an unknown flag
        {"menu x\n", "line 1"},
        {"palette 3\n", "line 1"},
        {"  item 3 4\n", "line 1"},  // an item outside any section
        {"accelerators 1\n  key 3\n", "line 2"},
    };
    for (const auto& c : cases) {
        CMenuData data;
        EXPECT_FALSE(data.Parse(c.text)) << c.text;
        EXPECT_TRUE(data.LastError().startsWith(c.line)) << c.text << " -> " << qPrintable(data.LastError());
        EXPECT_EQ(data.Menu(1), nullptr);
    }
}
