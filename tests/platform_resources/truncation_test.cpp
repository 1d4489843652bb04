// Every reader over every prefix of a well-formed resource: each prefix is copied into a
// buffer of exactly its length, so that a read past the end shows under AddressSanitizer.
#include <gtest/gtest.h>

#include <functional>

#include "resource_bytes.h"

namespace {

using resource_bytes::View;
using resource_bytes::Writer;

// Pairs a complete resource with its reader. The reader is reduced to a yes or no, so that readers
// with different result types can share one loop.
struct ReaderCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  std::function<bool(handheld::Bytes)> reads;
};

std::vector<ReaderCase> Cases() {
  // Each input must end exactly where its reader stops, since a spare byte at the end would leave
  // a proper prefix that still reads. Here 5 pixels at 4 bits take 3 bytes, padded to 4, and three
  // rows make the 12 bytes added below.
  Writer dib = resource_bytes::InfoHeader(5, 3, 4);
  resource_bytes::AppendPalette(dib, 16);
  dib.Append(std::vector<std::uint8_t>(12, 0x21));
  Writer icon = resource_bytes::InfoHeader(4, 8, 24);
  // Four colour rows of 12 bytes, then four mask rows of 4.
  icon.Append(std::vector<std::uint8_t>(48 + 16, 0x7F));
  Writer group;
  group.Word(0).Word(1).Word(2);
  for (int i = 0; i < 2; ++i)
    group.Byte(4).Byte(4).Byte(0).Byte(0).Word(1).Word(24).Dword(104).Word(1);

  return {
      {"menu", resource_bytes::ProgramMenu(),
       [](handheld::Bytes b) { return handheld::ReadMenu(b).has_value(); }},
      {"dialog template", resource_bytes::AboutTemplate(),
       [](handheld::Bytes b) { return handheld::ReadDialogTemplate(b).has_value(); }},
      {"string block", resource_bytes::MenuBarStrings(),
       [](handheld::Bytes b) { return handheld::ReadStringBlock(b).has_value(); }},
      {"menu-bar definition", resource_bytes::MenuBarDefinition(),
       [](handheld::Bytes b) { return handheld::ReadMenuBarDefinition(b).has_value(); }},
      {"bitmap", dib.Bytes(), [](handheld::Bytes b) { return handheld::ReadDib(b).has_value(); }},
      {"icon image", icon.Bytes(),
       [](handheld::Bytes b) { return handheld::ReadIconImage(b).has_value(); }},
      {"icon group", group.Bytes(),
       [](handheld::Bytes b) { return handheld::ReadIconGroup(b).has_value(); }},
  };
}

TEST(Truncation, EveryReaderRejectsEveryProperPrefix) {
  for (const ReaderCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Without this check a reader that refused everything would pass the loop below.
    ASSERT_TRUE(c.reads(View(c.bytes))) << "the whole resource reads";
    // Starts at 0, so empty input is covered, and stops one byte short of the whole.
    for (std::size_t length = 0; length < c.bytes.size(); ++length) {
      const std::vector<std::uint8_t> prefix(c.bytes.begin(), c.bytes.begin() + length);
      EXPECT_FALSE(c.reads(View(prefix))) << "prefix of " << length << " bytes";
    }
  }
}

}  // namespace
