/*
 * Checks the reader of menu-bar definitions, which are a menu id, a button count and seven words
 * for each button. The count fixes the size exactly, so both missing and surplus bytes are
 * refused.
 */
#include <gtest/gtest.h>

#include "resource_bytes.h"

namespace {

using handheld::ReadMenuBarDefinition;
using resource_bytes::View;
using resource_bytes::Writer;

TEST(ReadMenuBarDefinition, ReadsTheProgramsDefinitionOfThirtyTwoBytes) {
  const auto bytes = resource_bytes::MenuBarDefinition();
  ASSERT_EQ(bytes.size(), 32u);
  const auto bar = ReadMenuBarDefinition(View(bytes));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->menuId, 103);
  ASSERT_EQ(bar->buttons.size(), 2u);
  // The two buttons differ only in these three fields; the loop compares the others with
  // constants.
  const struct {
    WORD command, stringId, popupIndex;
  } expected[] = {{40001, 40025, 0}, {40002, 40026, 1}};
  for (int i = 0; i < 2; ++i) {
    const auto& button = bar->buttons[i];
    EXPECT_EQ(button.image, 0xFFFE);
    EXPECT_EQ(button.command, expected[i].command);
    EXPECT_EQ(button.state, 4);
    EXPECT_EQ(button.style, 0x18);
    EXPECT_EQ(button.stringId, expected[i].stringId);
    EXPECT_EQ(button.reserved, 0);
    EXPECT_EQ(button.popupIndex, expected[i].popupIndex);
  }
}

TEST(ReadMenuBarDefinition, AcceptsAnEmptyBar) {
  // A count of 0 gives a result with no buttons, which is distinct from a refusal.
  const auto bar = ReadMenuBarDefinition(View(Writer().Word(103).Word(0).Bytes()));
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->buttons.empty());
}

TEST(ReadMenuBarDefinition, RejectsASizeOtherThanFourPlusFourteenPerButton) {
  auto longer = resource_bytes::MenuBarDefinition();
  longer.push_back(0);
  longer.push_back(0);
  auto moreButtons = resource_bytes::MenuBarDefinition();
  // Byte 2 is the low byte of the count. Three buttons would need 46 bytes and one would need 18,
  // while the data stay at 32.
  moreButtons[2] = 3;
  auto fewerButtons = resource_bytes::MenuBarDefinition();
  fewerButtons[2] = 1;
  EXPECT_FALSE(ReadMenuBarDefinition(View(longer)));
  EXPECT_FALSE(ReadMenuBarDefinition(View(moreButtons)));
  EXPECT_FALSE(ReadMenuBarDefinition(View(fewerButtons)));
}

}  // namespace
