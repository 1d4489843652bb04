/*
 * Checks the binary resources built into the programs of kProgramTables, first as raw bytes and
 * then as the platform's readers decode them. Each test walks the table, fetches a resource by
 * type and id through Find, and compares sizes, header fields or decoded values with fixed
 * expectations. Programs differ in two ways here: the newer ones have a New command in the File
 * menu, and each has its own About picture. The last test draws that picture again from its source
 * art and compares it pixel by pixel with the stored one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "app/program/resource_ids.h"
#include "program_art.h"
#include "program_tables.h"
#include "resources/resource_formats.h"

namespace {

using handheld::Bytes;
using handheld::InstanceOf;
using handheld::ResourceModule;

using Program = ProgramTable;
const auto& kPrograms = kProgramTables;

// tenscore and heptathlon keep their menu byte for byte; the newer programs open File with New.
bool HasNewCommand(const Program& program) {
  return std::strcmp(program.name, "tenscore") != 0 && std::strcmp(program.name, "heptathlon") != 0;
}

// A missing resource is recorded as a failure but does not stop the test: the caller goes on with
// empty Bytes, so it has to check the size or the decoded result before reading into them.
Bytes Find(const ResourceModule& module, WORD type, WORD id) {
  const auto bytes = handheld::FindResourceBytes(InstanceOf(module), type, id);
  EXPECT_TRUE(bytes) << "type " << type << ", id " << id;
  return bytes.value_or(Bytes());
}

// Reads a little-endian value by starting at its highest byte, so 28 00 00 00 gives 40. The offset
// is not checked; callers assert the size of the resource first.
std::uint32_t Dword(Bytes bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[offset + i];
  return value;
}

TEST(ProgramResources, EveryProgramCarriesTheResourcesAtTheirSizesInUsEnglish) {
  // The numbers are resource types: 14 icon group, 3 icon image, 2 bitmap, 4 menu, 10 menu bar
  // definition, 5 dialog, 6 string block. The string block's 48 bytes are 16 length words plus the
  // 8 characters of "File" and "Help", at 2 bytes each.
  const struct {
    WORD type, id;
    std::size_t size;
  } expected[] = {
      {14, IDI_APPICON, 20}, {3, 1, 12840},       {2, IDB_ABOUT, 39104}, {4, IDR_MENUBAR, 72},
      {10, IDR_MENUBAR, 32}, {5, IDD_ABOUT, 100}, {6, 2502, 48},
  };
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const ResourceModule& module = program.resources();
    // With the count fixed here and each expected entry looked up below, an extra resource fails
    // the test as surely as a missing one.
    ASSERT_EQ(module.count, std::size(expected));
    for (std::size_t i = 0; i < module.count; ++i) {
      EXPECT_EQ(module.entries[i].language, 0x0409) << "entry " << i;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(module.entries[i].data) % 4, 0u) << "entry " << i;
    }
    for (const auto& e : expected) {
      // "New" takes 4 characters, a flags word and a command word.
      const std::size_t size = e.type == 4 && HasNewCommand(program) ? e.size + 12 : e.size;
      // Four 2-byte characters, counting the closing zero, and two words make 12 bytes, so a newer
      // program's menu takes 84 bytes instead of 72.
      EXPECT_EQ(Find(module, e.type, e.id).size(), size);
    }
  }
}

TEST(ProgramResources, MenuMenuBarStringsAndDialogReadBack) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const ResourceModule& module = program.resources();

    const auto menu = handheld::ReadMenu(Find(module, 4, IDR_MENUBAR));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->size(), 2u);
    EXPECT_EQ((*menu)[0].text, u"File");
    // In these flags 0x10 marks an entry that opens a popup and 0x80 the last entry of its level.
    // Help is both, hence 0x90 below, while Exit and About are plain commands that end their
    // lists.
    EXPECT_EQ((*menu)[0].flags, 0x10);
    const std::vector<handheld::MenuItem>& file = (*menu)[0].children;
    // New takes index 0 where it exists and moves Save to 1 and Exit to 2; without it they are at
    // 0 and 1. The list therefore has save + 2 entries.
    const std::size_t save = HasNewCommand(program) ? 1 : 0;
    ASSERT_EQ(file.size(), save + 2);
    if (HasNewCommand(program)) {
      EXPECT_EQ(file[0].text, u"New");
      EXPECT_EQ(file[0].command, IDM_NEW);
      EXPECT_EQ(file[0].flags, 0);
    }
    EXPECT_EQ(file[save].text, u"Save");
    EXPECT_EQ(file[save].command, IDM_SAVE);
    EXPECT_EQ(file[save].flags, 0);
    EXPECT_EQ(file[save + 1].text, u"Exit");
    EXPECT_EQ(file[save + 1].command, IDM_EXIT);
    EXPECT_EQ(file[save + 1].flags, 0x80);
    EXPECT_EQ((*menu)[1].text, u"Help");
    EXPECT_EQ((*menu)[1].flags, 0x90);
    ASSERT_EQ((*menu)[1].children.size(), 1u);
    EXPECT_EQ((*menu)[1].children[0].text, u"About");
    EXPECT_EQ((*menu)[1].children[0].command, IDM_ABOUT);
    EXPECT_EQ((*menu)[1].children[0].flags, 0x80);

    const auto bar = handheld::ReadMenuBarDefinition(Find(module, 10, IDR_MENUBAR));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->menuId, IDR_MENUBAR);
    ASSERT_EQ(bar->buttons.size(), 2u);
    // popup is the position of the button's popup in the menu read above: 0 for File, 1 for Help.
    // A change in the menu's order has to be matched here.
    const struct {
      WORD command, stringId, popup;
    } buttons[] = {{IDM_MENU_FILE, IDS_FILE, 0}, {IDM_MENU_HELP, IDS_HELP, 1}};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(bar->buttons[i].image, 0xFFFE);
      EXPECT_EQ(bar->buttons[i].command, buttons[i].command);
      EXPECT_EQ(bar->buttons[i].state, 4);
      EXPECT_EQ(bar->buttons[i].style, 0x18);
      EXPECT_EQ(bar->buttons[i].stringId, buttons[i].stringId);
      EXPECT_EQ(bar->buttons[i].popupIndex, buttons[i].popup);
    }

    // Strings are stored in blocks of 16 consecutive ids, numbered from 1: block 2502 holds ids
    // 40016 to 40031. The remainder of an id by 16 is its place in the block, and the 14 places
    // not in use must read back empty.
    const auto strings = handheld::ReadStringBlock(Find(module, 6, IDS_FILE / 16 + 1));
    ASSERT_TRUE(strings);
    for (int i = 0; i < 16; ++i) {
      const std::u16string expected = i == IDS_FILE % 16   ? u"File"
                                      : i == IDS_HELP % 16 ? u"Help"
                                                           : u"";
      EXPECT_EQ((*strings)[i], expected) << "entry " << i;
    }

    const auto dialog = handheld::ReadDialogTemplate(Find(module, 5, IDD_ABOUT));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->style, 0x80000A40u);
    EXPECT_EQ(dialog->cx, 160);
    EXPECT_EQ(dialog->cy, 183);
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(dialog->faceName, u"Arial");
    ASSERT_EQ(dialog->items.size(), 2u);
    const auto& ok = dialog->items[0];
    EXPECT_EQ(ok.style, 0x50010000u);
    EXPECT_EQ(ok.classAtom, 0x0080);
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.title, u"OK");
    EXPECT_EQ((std::array<int, 4>{ok.x, ok.y, ok.cx, ok.cy}),
              (std::array<int, 4>{93, 154, 27, 13}));
    const auto& picture = dialog->items[1];
    EXPECT_EQ(picture.style, 0x5000000Eu);
    EXPECT_EQ(picture.classAtom, 0x0082);
    EXPECT_EQ(picture.id, 0xFFFF);
    // The picture's title is a number instead of text: the id of the bitmap resource to show.
    EXPECT_TRUE(picture.titleIsOrdinal);
    EXPECT_EQ(picture.titleOrdinal, IDB_ABOUT);
  }
}

TEST(ProgramResources, TheIconIsOneSixtyFourPixelImageAtTwentyFourBits) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const ResourceModule& module = program.resources();
    const auto group = handheld::ReadIconGroup(Find(module, 14, IDI_APPICON));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 1u);
    const auto& entry = (*group)[0];
    EXPECT_EQ(entry.width, 64);
    EXPECT_EQ(entry.height, 64);
    EXPECT_EQ(entry.planes, 1);
    EXPECT_EQ(entry.bitCount, 24);
    EXPECT_EQ(entry.bytesInResource, 12840u);
    EXPECT_EQ(entry.id, 1);

    // The group entry names its image by id, so the lookup follows the same link a loader would.
    const Bytes imageBytes = Find(module, 3, entry.id);
    ASSERT_EQ(imageBytes.size(), 12840u);
    EXPECT_EQ(Dword(imageBytes, 0), 40u) << "header size";
    EXPECT_EQ(Dword(imageBytes, 4), 64u) << "width";
    // The header counts the 64 colour rows and the 64 mask rows together, though the decoded image
    // is 64 high. The size agrees: 40 header bytes, 64 x 64 x 3 of colour and 64 x 8 of mask make
    // 12840.
    EXPECT_EQ(Dword(imageBytes, 8), 128u) << "height: colour and mask";
    const auto image = handheld::ReadIconImage(imageBytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    // The top byte of a decoded pixel is its opacity, taken from the mask; index 32 * 64 + 32 is
    // column 32 of row 32.
    EXPECT_EQ(image->pixels[0] >> 24, 0u) << "a corner outside the disc is masked";
    EXPECT_EQ(image->pixels[32 * 64 + 32] >> 24, 0xFFu) << "the middle is opaque";
  }
  for (const Program& program : kPrograms) {
    EXPECT_TRUE(
        std::ranges::equal(Find(program.resources(), 3, 1), Find(kPrograms[0].resources(), 3, 1)))
        << program.name << " shares the icon";
  }
}

TEST(ProgramResources, TheAboutPictureIsA240By325SixteenColourDib) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const Bytes bytes = Find(program.resources(), 2, IDB_ABOUT);
    // A 40-byte header, 16 palette entries of 4 bytes and 325 rows of 120 bytes (240 pixels at 4
    // bits) make 39104.
    ASSERT_EQ(bytes.size(), 39104u);
    EXPECT_EQ(Dword(bytes, 4), 240u) << "width";
    EXPECT_EQ(Dword(bytes, 8), 325u) << "height, positive: rows bottom-up";
    // Two 16-bit fields read as one value: planes in the low half, bits per pixel in the high
    // half.
    EXPECT_EQ(Dword(bytes, 12), 0x00040001u) << "one plane, 4 bits";
    EXPECT_EQ(Dword(bytes, 16), 0u) << "uncompressed";
    EXPECT_EQ(Dword(bytes, 20), 39000u) << "bytes of pixels";
    EXPECT_EQ(Dword(bytes, 24), 2835u);
    EXPECT_EQ(Dword(bytes, 28), 2835u);
    EXPECT_EQ(Dword(bytes, 32), 0u) << "colours used: all 16";
    const auto image = handheld::ReadDib(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 240);
    EXPECT_EQ(image->height, 325);

    // Where the box's OK button lies the picture is plain: in the box's 8-point Arial a
    // dialog unit is 6 x 12/8 pixels, so the button's 93, 154, 27 x 13 units cover about
    // x 139..180, y 231..250 of the picture; a few pixels more all round.
    const std::uint32_t plain = image->pixels[226 * 240 + 134];
    for (int y = 226; y < 258; ++y) {
      // Stopping at the first stray pixel avoids up to 52 x 32 separate failures for one misplaced
      // drawing.
      for (int x = 134; x < 186; ++x) ASSERT_EQ(image->pixels[y * 240 + x], plain) << x << "," << y;
    }
  }
  // Each program's picture is its own.
  for (const Program& a : kPrograms) {
    for (const Program& b : kPrograms) {
      if (&a == &b) continue;
      EXPECT_FALSE(
          std::ranges::equal(Find(a.resources(), 2, IDB_ABOUT), Find(b.resources(), 2, IDB_ABOUT)))
          << a.name << " and " << b.name;
    }
  }
}

// The picture in each table is the one drawn for the version it shows, and a picture drawn for
// any other version differs from it: the eight newer programs show the project's version, the
// first two the "Version 1.0.0" they were released with, whatever the project's.
TEST(ProgramResources, TheAboutPictureShowsItsVersion) {
  // An empty version would leave the comparisons below with no version text to tell apart.
  ASSERT_STRNE(PROJECT_VERSION, "");
  // Clears the top byte of the drawn pixels, which the decoded bitmap leaves at zero: 0xFF102030
  // becomes 0x102030. Without this, equal colours could compare as different.
  const auto rgbOf = [](const resource_builder::Image& art) {
    std::vector<std::uint32_t> rgb(art.pixels.size());
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = art.pixels[i] & 0xFFFFFF;
    return rgb;
  };
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const std::string_view name = program.name;
    const bool first = name == "tenscore" || name == "heptathlon";
    EXPECT_STREQ(program.aboutVersion, first ? "1.0.0" : PROJECT_VERSION);
    const auto image = handheld::ReadDib(Find(program.resources(), 2, IDB_ABOUT));
    ASSERT_TRUE(image);
    const auto art = resource_builder::ArtNamed(program.picture);
    ASSERT_TRUE(art);
    EXPECT_EQ(image->pixels, rgbOf(resource_builder::DrawAboutPicture(*art, program.aboutVersion)));
    // Shows that the version really reaches the pixels; a drawing that ignored it would pass the
    // check above. This holds as long as no program's own version is 0.0.1.
    EXPECT_NE(image->pixels, rgbOf(resource_builder::DrawAboutPicture(*art, "0.0.1")));
  }
}

}  // namespace
