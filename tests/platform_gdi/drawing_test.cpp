// Device contexts, brushes, rectangles, pixels and edges.
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

constexpr COLORREF kInvalid = 0xFFFFFFFF;

class DrawingTest : public GdiTest {};

TEST_F(DrawingTest, FillRectIsOffsetByTheOriginAndClippedToTheClip) {
  ScreenDC dc(POINT{10, 20}, RECT{12, 22, 30, 40});
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  const RECT everything{-100, -100, 500, 500};
  const RECT small{5, 5, 8, 8};
  EXPECT_TRUE(FillRect(dc, &everything, red));
  EXPECT_TRUE(FillRect(dc, &small, green));

  EXPECT_EQ(Inked(RECT{12, 22, 30, 40}, Pixel(255, 0, 0)), 9);  // all red but the green 3 x 3
  EXPECT_EQ(Pixels(RECT{15, 25, 18, 28}), std::vector<std::uint32_t>(9, Pixel(0, 255, 0)));
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 18 * 18);  // nothing outside the clip
  DeleteObject(red);
  DeleteObject(green);
}

TEST_F(DrawingTest, ClipOutsideTheScreenIsCut) {
  ScreenDC dc(POINT{-5, -5}, RECT{-50, -50, 1000, 1000});
  const RECT r{0, 0, 10, 10};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 25);
  EXPECT_EQ(SetPixel(dc, 10000, 2, RGB(1, 2, 3)), kInvalid);
  EXPECT_EQ(GetPixel(dc, -1000000, 2), kInvalid);
}

TEST_F(DrawingTest, SystemColoursHaveTheClassicGreyLook) {
  const struct {
    int index;
    COLORREF color;
  } cases[] = {
      {COLOR_BTNFACE, RGB(192, 192, 192)},       {COLOR_BTNSHADOW, RGB(128, 128, 128)},
      {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
      {COLOR_3DLIGHT, RGB(223, 223, 223)},       {COLOR_WINDOW, RGB(255, 255, 255)},
      {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_BTNTEXT, RGB(0, 0, 0)},
      {COLOR_WINDOWFRAME, RGB(0, 0, 0)},         {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
      {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_GRAYTEXT, RGB(128, 128, 128)},
  };
  ScreenDC dc;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GetSysColor(c.index), c.color);
    HBRUSH brush = GetSysColorBrush(c.index);
    EXPECT_TRUE(DeleteObject(brush));  // reports success, keeps the brush
    const RECT r{0, 0, 2, 2};
    EXPECT_TRUE(FillRect(dc, &r, brush));
    EXPECT_EQ(GetPixel(dc, 1, 1), c.color);
    // A system colour + 1 stands for its brush, as class backgrounds are given.
    FillScreen(0x123456);
    EXPECT_TRUE(
        FillRect(dc, &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(c.index + 1))));
    EXPECT_EQ(GetPixel(dc, 1, 1), c.color);
  }
}

TEST_F(DrawingTest, NewDCHasTheDefaultSelectionAndSettersReturnThePreviousValue) {
  ScreenDC dc;
  const LOGFONTW request{};
  HFONT font = CreateFontIndirectW(&request);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), font);
  EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(0x7777)), nullptr);
  EXPECT_EQ(SelectObject(dc, nullptr), nullptr);

  EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 195)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 195));
  EXPECT_EQ(SetBkColor(dc, RGB(9, 9, 9)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  DeleteObject(font);
  DeleteObject(brush);
}

TEST_F(DrawingTest, StockObjectsSurviveDeleteObject) {
  for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                    SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    SCOPED_TRACE(index);
    HGDIOBJ stock = GetStockObject(index);
    ASSERT_NE(stock, nullptr);
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_EQ(GetStockObject(index), stock);
  }
  ScreenDC dc;
  const RECT r{0, 0, 4, 4};
  EXPECT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))));
  EXPECT_EQ(At(3, 3), Pixel(192, 192, 192));
  EXPECT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
  EXPECT_EQ(At(3, 3), Pixel(192, 192, 192));
}

TEST_F(DrawingTest, DeletedAndInvalidObjectsFailWithoutHarm) {
  ScreenDC dc;
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  HGDIOBJ previous = SelectObject(dc, brush);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  const RECT r{0, 0, 3, 3};
  EXPECT_EQ(FillRect(dc, &r, brush), 0);
  EXPECT_EQ(At(1, 1), Pixel(0, 0, 0));
  EXPECT_EQ(SelectObject(dc, brush), nullptr);                         // no longer an object
  EXPECT_EQ(SelectObject(dc, previous), static_cast<HGDIOBJ>(brush));  // was still selected

  HDC bogus = reinterpret_cast<HDC>(0x4242);
  EXPECT_EQ(FillRect(bogus, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_EQ(FillRect(nullptr, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_EQ(FillRect(dc, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_EQ(SetTextColor(bogus, 0), kInvalid);
  EXPECT_EQ(SetBkMode(bogus, OPAQUE), 0);
  EXPECT_EQ(GetPixel(bogus, 0, 0), kInvalid);
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(dc));  // a screen DC is not a memory DC
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 0);
}

TEST_F(DrawingTest, FrameRectDrawsAOnePixelFrame) {
  ScreenDC dc(POINT{2, 2}, kScreenRect);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  const RECT r{0, 0, 5, 4};
  EXPECT_TRUE(FrameRect(dc, &r, brush));
  EXPECT_EQ(Inked(RECT{2, 2, 7, 6}, Pixel(0, 0, 255)), 3 * 2);  // the inside stays
  EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 5 * 4 - 3 * 2);
  DeleteObject(brush);
}

TEST_F(DrawingTest, SetPixelAndGetPixelUseDCCoordinates) {
  ScreenDC dc(POINT{100, 200}, RECT{100, 200, 110, 210});
  EXPECT_EQ(SetPixel(dc, 3, 4, RGB(7, 8, 9)), RGB(7, 8, 9));
  EXPECT_EQ(At(103, 204), Pixel(7, 8, 9));
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(7, 8, 9));
  EXPECT_EQ(SetPixel(dc, 10, 0, RGB(7, 8, 9)), kInvalid);  // just past the clip
  EXPECT_EQ(At(110, 200), Pixel(0, 0, 0));
}

TEST_F(DrawingTest, DrawEdgeRaisedAndSunkenCorners) {
  const std::uint32_t light = Pixel(223, 223, 223), white = Pixel(255, 255, 255),
                      grey = Pixel(128, 128, 128), black = Pixel(0, 0, 0);
  const struct {
    UINT edge;
    std::uint32_t outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
  } cases[] = {
      {EDGE_RAISED, light, white, black, grey},
      {EDGE_SUNKEN, grey, black, white, light},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    FillScreen(Pixel(1, 1, 1));
    ScreenDC dc(POINT{10, 10}, kScreenRect);
    RECT r{0, 0, 20, 12};
    EXPECT_TRUE(DrawEdge(dc, &r, c.edge, BF_RECT | BF_ADJUST));
    EXPECT_EQ(At(10, 10), c.outerTopLeft);
    EXPECT_EQ(At(11, 11), c.innerTopLeft);
    EXPECT_EQ(At(29, 21), c.outerBottomRight);
    EXPECT_EQ(At(28, 20), c.innerBottomRight);
    EXPECT_EQ(At(29, 10), c.outerBottomRight);  // the dark side owns the far corners
    EXPECT_EQ(At(10, 21), c.outerBottomRight);
    EXPECT_EQ(At(12, 12), Pixel(1, 1, 1));  // the middle is not filled
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 18);
    EXPECT_EQ(r.bottom, 10);
  }
}

}  // namespace
}  // namespace handheld::testing
