#include <gtest/gtest.h>

#include "resource_bytes.h"

namespace {

using handheld::ReadDialogTemplate;
using resource_bytes::View;
using resource_bytes::Writer;

TEST(ReadDialogTemplate, ReadsTheAboutBoxOfOneHundredBytes) {
  const auto bytes = resource_bytes::AboutTemplate();
  ASSERT_EQ(bytes.size(), 100u);
  // The items start at bytes 40 and 72: their style words are there.
  EXPECT_EQ(bytes[40 + 3], 0x50);
  EXPECT_EQ(bytes[72], 0x0E);

  const auto dialog = ReadDialogTemplate(View(bytes));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->style, 0x80000A40u);
  EXPECT_EQ(dialog->exStyle, 0u);
  EXPECT_EQ(dialog->x, 0);
  EXPECT_EQ(dialog->y, 0);
  EXPECT_EQ(dialog->cx, 160);
  EXPECT_EQ(dialog->cy, 183);
  EXPECT_EQ(dialog->className, u"");
  EXPECT_EQ(dialog->title, u"");
  EXPECT_EQ(dialog->pointSize, 8);
  EXPECT_EQ(dialog->faceName, u"Arial");
  ASSERT_EQ(dialog->items.size(), 2u);

  const auto& ok = dialog->items[0];
  EXPECT_EQ(ok.style, 0x50010000u);
  EXPECT_EQ(ok.x, 93);
  EXPECT_EQ(ok.y, 154);
  EXPECT_EQ(ok.cx, 27);
  EXPECT_EQ(ok.cy, 13);
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(ok.classAtom, 0x0080);
  EXPECT_FALSE(ok.titleIsOrdinal);
  EXPECT_EQ(ok.title, u"OK");
  EXPECT_TRUE(ok.creationData.empty());

  const auto& picture = dialog->items[1];
  EXPECT_EQ(picture.style, 0x5000000Eu);
  EXPECT_EQ(picture.cx, 160);
  EXPECT_EQ(picture.cy, 183);
  EXPECT_EQ(picture.id, 0xFFFF);
  EXPECT_EQ(picture.classAtom, 0x0082);
  EXPECT_TRUE(picture.titleIsOrdinal);
  EXPECT_EQ(picture.titleOrdinal, 102);
}

// A menu by ordinal, a named class, a title, no font; items with a class name, negative
// coordinates and creation data, each aligned to 4 bytes after fields of odd word counts.
TEST(ReadDialogTemplate, ReadsNamedFieldsOrdinalsAndCreationData) {
  Writer writer;
  writer.Dword(0x80000000).Dword(0x8).Word(2).Word(0xFFF6).Word(5).Word(100).Word(50);
  writer.Word(0xFFFF).Word(77).Text(u"MyDialog").Text(u"Hello");
  writer.AlignTo(4);
  writer.Dword(0x50000000).Dword(0).Word(1).Word(2).Word(3).Word(4).Word(10);
  writer.Text(u"EDIT").Text(u"typed").Word(6).Dword(0x04030201);
  writer.AlignTo(4);
  writer.Dword(0x50000000).Dword(0).Word(0).Word(0).Word(8).Word(8).Word(11);
  writer.Word(0xFFFF).Word(0x0081).Text(u"").Word(2);

  const auto dialog = ReadDialogTemplate(View(writer.Bytes()));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->exStyle, 0x8u);
  EXPECT_EQ(dialog->x, -10);
  EXPECT_EQ(dialog->className, u"MyDialog");
  EXPECT_EQ(dialog->title, u"Hello");
  EXPECT_EQ(dialog->pointSize, 0);
  ASSERT_EQ(dialog->items.size(), 2u);
  EXPECT_EQ(dialog->items[0].classAtom, 0);
  EXPECT_EQ(dialog->items[0].className, u"EDIT");
  EXPECT_EQ(dialog->items[0].title, u"typed");
  EXPECT_EQ(dialog->items[0].creationData, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(dialog->items[1].id, 11);
  EXPECT_EQ(dialog->items[1].classAtom, 0x0081);
  EXPECT_TRUE(dialog->items[1].creationData.empty());
}

TEST(ReadDialogTemplate, RejectsMalformedTemplates) {
  auto about = resource_bytes::AboutTemplate();
  auto moreItems = about;
  moreItems[8] = 3;  // three items promised, two present
  auto hugeCount = about;
  hugeCount[8] = 0xFF;
  hugeCount[9] = 0xFF;
  auto creationDataPastEnd = about;
  creationDataPastEnd[98] = 40;
  auto creationDataWordOfOne = about;
  creationDataWordOfOne[98] = 1;
  Writer unterminatedFace;
  unterminatedFace.Dword(0x40).Dword(0).Word(0).Word(0).Word(0).Word(0).Word(0);
  unterminatedFace.Word(0).Word(0).Word(0).Word(8).Word('A').Word('r');

  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"more items than bytes", moreItems},
      {"item count 65535", hugeCount},
      {"creation data past the end", creationDataPastEnd},
      {"creation-data word smaller than itself", creationDataWordOfOne},
      {"face name without terminator", unterminatedFace.Bytes()},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadDialogTemplate(View(c.bytes))) << c.what;
}

}  // namespace
