// A platform reset frees every GDI object and leaves no old handle naming anything.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "gdi/font.h"
#include "gdi/gdi_objects.h"
#include "gdi/object_table.h"
#include "handheld/platform_reset.h"
#include "windows.h"

namespace handheld::testing {
namespace {

TEST(ObjectResetTest, AResetFreesEveryObjectAndItsHandlesNameNothing) {
  LOGFONTW request{};
  request.lfHeight = 12;
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HFONT font = CreateFontIndirectW(&request);
  HBITMAP bitmap = CreateBitmapFromPixels(2, 2, {1, 2, 3, 4});
  HICON icon = CreateIconFromPixels(1, 1, {0xff000000u});
  HDC memory = CreateCompatibleDC(nullptr);
  SelectObject(memory, bitmap);
  HGDIOBJ stockBrush = GetStockObject(WHITE_BRUSH);
  HGDIOBJ stockFont = GetStockObject(SYSTEM_FONT);
  const std::weak_ptr<gdi::Brush> brushHeld = gdi::Find<gdi::Brush>(brush);
  const std::weak_ptr<gdi::Font> fontHeld = gdi::Find<gdi::Font>(font);
  const std::weak_ptr<gdi::Bitmap> bitmapHeld = gdi::Find<gdi::Bitmap>(bitmap);
  const std::weak_ptr<gdi::Icon> iconHeld = gdi::Find<gdi::Icon>(icon);
  const std::weak_ptr<gdi::DeviceContext> dcHeld = gdi::Find<gdi::DeviceContext>(memory);
  const std::weak_ptr<gdi::Brush> stockHeld = gdi::Find<gdi::Brush>(stockBrush);
  ASSERT_FALSE(brushHeld.expired() || fontHeld.expired() || bitmapHeld.expired() ||
               iconHeld.expired() || dcHeld.expired() || stockHeld.expired());

  ResetPlatform();

  EXPECT_TRUE(brushHeld.expired());
  EXPECT_TRUE(fontHeld.expired());
  EXPECT_TRUE(bitmapHeld.expired());  // the memory DC that held it is gone too
  EXPECT_TRUE(iconHeld.expired());
  EXPECT_TRUE(dcHeld.expired());
  EXPECT_TRUE(stockHeld.expired());
  for (HGDIOBJ old : {static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(font),
                      static_cast<HGDIOBJ>(bitmap), stockBrush, stockFont}) {
    LOGFONTW probe;
    EXPECT_EQ(GetObjectW(old, sizeof probe, &probe), 0);
    EXPECT_FALSE(DeleteObject(old));
  }
  EXPECT_EQ(SelectObject(memory, GetStockObject(BLACK_BRUSH)), nullptr);
  EXPECT_FALSE(DeleteDC(memory));

  // The fresh state makes its stock objects again, under handles of its own.
  HGDIOBJ freshFont = GetStockObject(SYSTEM_FONT);
  LOGFONTW described{};
  EXPECT_EQ(GetObjectW(freshFont, sizeof described, &described),
            static_cast<int>(sizeof described));
  EXPECT_EQ(described.lfHeight, 13);
  EXPECT_NE(freshFont, stockFont);
  EXPECT_NE(GetStockObject(WHITE_BRUSH), stockBrush);
  HBRUSH fresh = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_NE(fresh, brush);
  EXPECT_TRUE(DeleteObject(fresh));
}

}  // namespace
}  // namespace handheld::testing
