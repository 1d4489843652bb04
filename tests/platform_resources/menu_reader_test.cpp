/*
 * Checks that ReadMenu turns a flat run of items into a tree. Each item starts with a flags word:
 * 0x10 marks a popup, which has no command word and is followed by its children, and 0x80 marks
 * the last item of its level. Malformed input, including nesting that is too deep, has to give no
 * menu at all.
 */
#include <gtest/gtest.h>

#include "resource_bytes.h"

namespace {

using handheld::ReadMenu;
using resource_bytes::View;
using resource_bytes::Writer;

TEST(ReadMenu, ReadsTheProgramsMenuOfSeventyTwoBytes) {
  const auto bytes = resource_bytes::ProgramMenu();
  ASSERT_EQ(bytes.size(), 72u);
  const auto menu = ReadMenu(View(bytes));
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 2u);

  const auto& file = (*menu)[0];
  EXPECT_EQ(file.text, u"File");
  EXPECT_EQ(file.flags, 0x10);
  // No command is stored for a popup, so the field stays 0.
  EXPECT_EQ(file.command, 0);
  ASSERT_EQ(file.children.size(), 2u);
  EXPECT_EQ(file.children[0].text, u"Save");
  EXPECT_EQ(file.children[0].command, 40003);
  EXPECT_EQ(file.children[0].flags, 0);
  EXPECT_EQ(file.children[1].text, u"Exit");
  EXPECT_EQ(file.children[1].command, 40004);
  // The 0x80 here closes File's children, which is why the next item, Help, lands at the top
  // level.
  EXPECT_EQ(file.children[1].flags, 0x80);

  const auto& help = (*menu)[1];
  EXPECT_EQ(help.text, u"Help");
  // 0x90 is popup plus end. The end applies to the level Help itself is on, and its own children
  // still follow.
  EXPECT_EQ(help.flags, 0x90);
  ASSERT_EQ(help.children.size(), 1u);
  EXPECT_EQ(help.children[0].text, u"About");
  EXPECT_EQ(help.children[0].command, 40005);
}

TEST(ReadMenu, HeaderSizeSkipsExtraHeaderBytes) {
  // The second word, 4, moves the first item from offset 4 to 8. A reader that ignored it would
  // take 0xBEEF as the item's flags.
  const auto bytes =
      Writer().Word(0).Word(4).Dword(0xDEADBEEF).Word(0x80).Word(7).Text(u"Only").Bytes();
  const auto menu = ReadMenu(View(bytes));
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 1u);
  EXPECT_EQ((*menu)[0].command, 7);
  EXPECT_EQ((*menu)[0].text, u"Only");
}

TEST(ReadMenu, RejectsMalformedMenus) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"extended-menu version", Writer().Word(1).Word(0).Word(0x80).Word(1).Text(u"A").Bytes()},
      {"header size past the end", Writer().Word(0).Word(40).Word(0x80).Word(1).Text(u"A").Bytes()},
      {"no item carries MF_END", Writer().Word(0).Word(0).Word(0).Word(1).Text(u"A").Bytes()},
      {"popup without its end",
       Writer().Word(0).Word(0).Word(0x90).Text(u"P").Word(0).Word(1).Text(u"A").Bytes()},
      {"text without terminator", Writer().Word(0).Word(0).Word(0x80).Word(1).Word('A').Bytes()},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadMenu(View(c.bytes))) << c.what;
}

TEST(ReadMenu, RejectsNestingTooDeepWithoutExhaustingTheStack) {
  Writer writer;
  writer.Word(0).Word(0);
  constexpr int kLevels = 100000;
  // Each level takes 4 bytes: the flags and the zero of an empty text. Every popup carries the end
  // flag and the leaf closes the innermost level, so the depth is the only ground for refusal. A
  // reader that recursed without a limit would need 100000 nested calls.
  for (int i = 0; i < kLevels; ++i) writer.Word(0x90).Text(u"");
  writer.Word(0x80).Word(1).Text(u"leaf");
  EXPECT_FALSE(ReadMenu(View(writer.Bytes())));
}

}  // namespace
