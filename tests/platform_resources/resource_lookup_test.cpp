/*
 * Puts six resources into an in-memory module and runs the Win32 resource calls and the handheld
 * lookups against it. The fixture's byte vectors feed the entry table, the table feeds the module,
 * and the module gives the instance handle that the calls take. Raw lookups must return addresses
 * inside those vectors, while strings, icons and bitmaps are checked after decoding. Wrong types,
 * unknown ids and null instances must give null, zero or an empty result.
 */
#include <gtest/gtest.h>

#include <array>

#include "gdi/gdi_objects.h"
#include "handheld/resource_module.h"
#include "resource_bytes.h"
#include "windows.h"

namespace {

using resource_bytes::InfoHeader;
using resource_bytes::Writer;

// A 24-bit icon image of side x side pixels, all of one colour, nothing masked.
std::vector<std::uint8_t> PlainIcon(int side, std::uint32_t rgb) {
  // The height is doubled because it covers the colour rows and the mask rows together.
  Writer w = InfoHeader(side, 2 * side, 24);
  // Both strides round up to 4 bytes. For side 2, the 6 colour bytes become 8 and the 2 mask bits
  // take 4 bytes.
  const int colourStride = (side * 3 + 3) / 4 * 4;
  const int maskStride = (side + 31) / 32 * 4;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) w.Byte(rgb & 0xFF).Byte((rgb >> 8) & 0xFF).Byte(rgb >> 16);
    for (int pad = side * 3; pad < colourStride; ++pad) w.Byte(0);
  }
  // Zero mask bits leave every pixel visible.
  for (int i = 0; i < maskStride * side; ++i) w.Byte(0);
  return w.Bytes();
}

// Members are initialised in the order they are declared, and the code depends on it: group_ needs
// the icon sizes, entries_ the addresses of all the vectors, and module_ the address of entries_.
// Moving one above what it uses would read an object that is not yet constructed. The vectors are
// const, so the stored addresses stay valid for the life of the fixture.
class ResourceLookup : public ::testing::Test {
 protected:
  // 2 x 2 at 4 bits, bottom-up: top row palette 1, 2; bottom row 3, 4.
  const std::vector<std::uint8_t> bitmap_ = [] {
    Writer w = InfoHeader(2, 2, 4);
    resource_bytes::AppendPalette(w, 16);
    return w.Byte(0x34).Byte(0).Byte(0).Byte(0).Byte(0x12).Byte(0).Byte(0).Byte(0).Bytes();
  }();
  const std::vector<std::uint8_t> smallIcon_ = PlainIcon(2, 0x102030);
  const std::vector<std::uint8_t> largeIcon_ = PlainIcon(4, 0xA0B0C0);
  const std::vector<std::uint8_t> group_ = [this] {
    Writer w;
    w.Word(0).Word(1).Word(2);
    // The last word of an entry is the number of the type 3 resource that holds the image: 1 is
    // smallIcon_, 2 is largeIcon_. The larger one comes second, so taking the first entry would
    // give the wrong icon.
    w.Byte(2).Byte(2).Byte(0).Byte(0).Word(1).Word(24).Dword(smallIcon_.size()).Word(1);
    w.Byte(4).Byte(4).Byte(0).Byte(0).Word(1).Word(24).Dword(largeIcon_.size()).Word(2);
    return w.Bytes();
  }();
  const std::vector<std::uint8_t> strings_ = resource_bytes::MenuBarStrings();
  const std::vector<std::uint8_t> dialog_ = resource_bytes::AboutTemplate();
  // The first two fields are the lookup key. The types are the Win32 numbers: 2 bitmap, 3 icon
  // image, 5 dialog, 6 string block, 14 icon group.
  const std::array<handheld::ResourceEntry, 6> entries_{{
      {2, 102, 0x0409, bitmap_.data(), bitmap_.size()},
      {3, 1, 0x0409, smallIcon_.data(), smallIcon_.size()},
      {3, 2, 0x0409, largeIcon_.data(), largeIcon_.size()},
      {14, 101, 0x0409, group_.data(), group_.size()},
      {6, 2502, 0x0409, strings_.data(), strings_.size()},
      {5, 104, 0x0409, dialog_.data(), dialog_.size()},
  }};
  const handheld::ResourceModule module_{entries_.data(), entries_.size()};
  const HINSTANCE instance_ = handheld::InstanceOf(module_);
};

TEST_F(ResourceLookup, FindsByTypeAndNumber) {
  const HRSRC dialog = FindResourceW(instance_, MAKEINTRESOURCE(104), RT_DIALOG);
  ASSERT_NE(dialog, nullptr);
  // Loading and locking copy nothing: both give the address of the fixture's own bytes.
  EXPECT_EQ(LoadResource(instance_, dialog), dialog_.data());
  EXPECT_EQ(LockResource(LoadResource(instance_, dialog)), dialog_.data());
  EXPECT_EQ(SizeofResource(instance_, dialog), 100u);

  EXPECT_EQ(FindResourceW(instance_, MAKEINTRESOURCE(104), RT_MENU), nullptr) << "other type";
  EXPECT_EQ(FindResourceW(instance_, MAKEINTRESOURCE(105), RT_DIALOG), nullptr) << "other id";
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCE(104), RT_DIALOG), nullptr) << "no instance";
  EXPECT_EQ(FindResourceW(instance_, u"ABOUT", RT_DIALOG), nullptr) << "by name";
  EXPECT_EQ(LoadResource(instance_, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(instance_, nullptr), 0u);
}

TEST_F(ResourceLookup, GivesTheBytesOfAResourceAndTheRestFromAnAddressInside) {
  const auto bytes = handheld::FindResourceBytes(instance_, 6, 2502);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->data(), strings_.data());
  EXPECT_EQ(bytes->size(), 48u);
  EXPECT_FALSE(handheld::FindResourceBytes(instance_, 6, 2501));
  EXPECT_FALSE(handheld::FindResourceBytes(nullptr, 6, 2502));

  const auto whole = handheld::ResourceBytesFrom(instance_, dialog_.data());
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), 100u);
  // Offset 40 is where the OK button's record starts in the template; 100 - 40 leaves 60 bytes.
  const auto tail = handheld::ResourceBytesFrom(instance_, dialog_.data() + 40);
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->data(), dialog_.data() + 40);
  EXPECT_EQ(tail->size(), 60u);
  const std::uint8_t elsewhere[4] = {};
  EXPECT_FALSE(handheld::ResourceBytesFrom(instance_, elsewhere));
  // The end of a resource is exclusive, so this address belongs to none.
  EXPECT_FALSE(handheld::ResourceBytesFrom(instance_, dialog_.data() + 100)) << "one past the end";
  EXPECT_FALSE(handheld::ResourceBytesFrom(nullptr, dialog_.data()));
}

TEST_F(ResourceLookup, LoadStringFindsTheBlockAndEntryOfAnId) {
  WCHAR buffer[16] = u"unchanged";
  // An id maps to block id / 16 + 1 and entry id % 16: 40025 gives block 2502, entry 9.
  EXPECT_EQ(LoadStringW(instance_, 40025, buffer, 16), 4);
  EXPECT_EQ(std::u16string(buffer), u"File");
  EXPECT_EQ(LoadStringW(instance_, 40026, buffer, 16), 4);
  EXPECT_EQ(std::u16string(buffer), u"Help");
  EXPECT_EQ(LoadStringW(instance_, 40025, buffer, 3), 2) << "cut to max - 1 and terminated";
  EXPECT_EQ(std::u16string(buffer), u"Fi");

  // 40024 is entry 8 of block 2502, which is present but has length 0. 40032 falls into block
  // 2503, which the table does not have.
  const struct {
    const char* what;
    HINSTANCE instance;
    UINT id;
  } absent[] = {
      {"empty entry of the block", instance_, 40024},
      {"id in a block the table lacks", instance_, 40032},
      {"no instance", nullptr, 40025},
  };
  for (const auto& c : absent) {
    // Overwritten before each call, so that the zero found afterwards must come from the call
    // itself.
    buffer[0] = u'x';
    EXPECT_EQ(LoadStringW(c.instance, c.id, buffer, 16), 0) << c.what;
    EXPECT_EQ(buffer[0], u'\0') << c.what;
  }
  EXPECT_EQ(LoadStringW(instance_, 40025, buffer, 0), 0);
  EXPECT_EQ(LoadStringW(instance_, 40025, nullptr, 16), 0);
}

TEST_F(ResourceLookup, LoadIconTakesTheLargestImageOfTheGroup) {
  const HICON icon = LoadIconW(instance_, MAKEINTRESOURCE(101));
  ASSERT_NE(icon, nullptr);
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  ASSERT_TRUE(handheld::GetIconPixels(icon, &width, &height, &pixels));
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 4);
  ASSERT_EQ(pixels.size(), 16u);
  // The top byte is 0xFF because the mask hides nothing.
  EXPECT_EQ(pixels[0], 0xFFA0B0C0u);

  // Number 102 exists, but as a bitmap: the type has to match as well as the number.
  EXPECT_EQ(LoadIconW(instance_, MAKEINTRESOURCE(102)), nullptr) << "not an icon group";
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCE(101)), nullptr);
}

TEST_F(ResourceLookup, LoadBitmapDecodesTheDib) {
  const HBITMAP bitmap = LoadBitmapW(instance_, MAKEINTRESOURCE(102));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 2);
  EXPECT_EQ(info.bmHeight, 2);

  // GetPixel reads through a device context, so the bitmap has to be selected into one first.
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  // Decoded pixels keep red in bits 16 to 23, while RGB puts red in the lowest byte.
  // PaletteColour(1) is 0x10F801 and becomes 0x01F810.
  const auto rgb = [](std::uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  };
  EXPECT_EQ(GetPixel(dc, 0, 0), rgb(resource_bytes::PaletteColour(1)));
  EXPECT_EQ(GetPixel(dc, 1, 0), rgb(resource_bytes::PaletteColour(2)));
  EXPECT_EQ(GetPixel(dc, 0, 1), rgb(resource_bytes::PaletteColour(3)));
  EXPECT_EQ(GetPixel(dc, 1, 1), rgb(resource_bytes::PaletteColour(4)));
  // The bitmap must be deselected before it is deleted, as GDI does not delete an object that a
  // context still holds.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(bitmap);

  EXPECT_EQ(LoadBitmapW(instance_, MAKEINTRESOURCE(101)), nullptr) << "not a bitmap";
  EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCE(102)), nullptr);
}

TEST(LoadCursor, GivesTheArrowOnlyForTheSystemArrow) {
  EXPECT_NE(LoadCursorW(nullptr, IDC_ARROW), nullptr);
  EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCE(32513)), nullptr);
  // A module's own handle gets no arrow, even for the same number: the system cursor belongs to
  // the null instance.
  static const handheld::ResourceModule empty{nullptr, 0};
  EXPECT_EQ(LoadCursorW(handheld::InstanceOf(empty), IDC_ARROW), nullptr);
}

}  // namespace
