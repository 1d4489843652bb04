// Fonts, text colours and background modes, measuring.
#include <algorithm>

#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

class TextTest : public GdiTest {
 protected:
  static TEXTMETRICW MetricsOf(HFONT font) {
    ScreenDC dc;
    SelectObject(dc, font);
    TEXTMETRICW tm{};
    EXPECT_TRUE(GetTextMetricsW(dc, &tm));
    return tm;
  }
  // Draws text in white on black at (x, y) and returns the pixels of its cell.
  static std::vector<std::uint32_t> Render(HFONT font, const char16_t* text, int x = 4, int y = 4) {
    FillScreen(Pixel(0, 0, 0));
    ScreenDC dc;
    SelectObject(dc, font);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, x, y, text, static_cast<int>(std::char_traits<char16_t>::length(text)));
    return Pixels(RECT{0, 0, kScreenWidth, 40});
  }
  static int InkOf(HFONT font, const char16_t* text) {
    Render(font, text);
    return Inked(RECT{0, 0, kScreenWidth, 40}, Pixel(0, 0, 0));
  }
};

TEST_F(TextTest, FontsGetTheCellTheyAskFor) {
  const struct {
    LONG height;
    LONG weight;
    const char16_t* face;
    LONG cell;
  } cases[] = {
      {12, FW_NORMAL, u"San Serif", 12},
      {16, FW_BOLD, u"Arial", 16},
      {13, FW_NORMAL, u"No Such Face Anywhere", 13},
      {40, FW_BOLD, u"No Such Face", 40},
      {0, FW_NORMAL, u"sans-serif", 13},
      {7, FW_NORMAL, u"", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " " << c.weight);
    TestFont font(c.height, c.weight, c.face);
    ASSERT_NE(static_cast<HFONT>(font), nullptr);
    const TEXTMETRICW tm = MetricsOf(font);
    EXPECT_EQ(tm.tmHeight, c.cell);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GT(tm.tmAscent, tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
  }
  // A negative height asks for the em: the cell is taller.
  TestFont em(-20, FW_NORMAL, u"Arial");
  EXPECT_GT(MetricsOf(em).tmHeight, 20);
  EXPECT_GT(MetricsOf(em).tmInternalLeading, 0);
}

TEST_F(TextTest, SystemFontsAreSansSerifWithAThirteenPixelCell) {
  for (int index : {SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    const TEXTMETRICW tm = MetricsOf(static_cast<HFONT>(GetStockObject(index)));
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  }
  TestFont sans(13, FW_NORMAL, u"sans-serif");
  EXPECT_EQ(Render(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), u"Abc 123"),
            Render(sans, u"Abc 123"));
}

TEST_F(TextTest, GenericAndUnknownNamesTakeTheSansSerifFace) {
  TestFont sans(12, FW_NORMAL, u"sans-serif");
  const auto expected = Render(sans, u"Long jump (ft)");
  for (const char16_t* face : {u"San Serif", u"Sans Serif", u"MS Sans Serif", u"Xyzzy Grotesk"}) {
    TestFont font(12, FW_NORMAL, face);
    EXPECT_EQ(Render(font, u"Long jump (ft)"), expected) << std::u16string(face).size();
  }
}

TEST_F(TextTest, FamilyNamesTakeTheFacesTheirFontFilesGive) {
  // Arial is drawn from Liberation Sans, Tahoma (which no font file has) from the sans-serif
  // face: each name draws as the file's own family name does.
  const struct {
    LONG height;
    LONG weight;
    const char16_t* asked;
    const char16_t* file;
  } cases[] = {
      {16, FW_BOLD, u"Arial", u"Liberation Sans"},   {-11, FW_NORMAL, u"ARIAL", u"LiberationSans"},
      {-12, FW_NORMAL, u"Tahoma", u"sans-serif"},    {-14, FW_BOLD, u"Tahoma", u"DejaVu Sans"},
      {12, FW_NORMAL, u"San Serif", u"DejaVu Sans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " " << std::u16string(c.asked).size());
    TestFont asked(c.height, c.weight, c.asked);
    TestFont file(c.height, c.weight, c.file);
    EXPECT_EQ(Render(asked, u"Pole vault 4.50"), Render(file, u"Pole vault 4.50"));
  }
  TestFont arial(16, FW_BOLD, u"Arial");
  TestFont sans(16, FW_BOLD, u"sans-serif");
  EXPECT_NE(Render(arial, u"Pole vault 4.50"), Render(sans, u"Pole vault 4.50"));
}

TEST_F(TextTest, SizesDrawnFromANearerSizeStayInTheirCell) {
  for (const LONG height : {7, 24, 40, -30}) {
    SCOPED_TRACE(height);
    TestFont font(height, FW_NORMAL, u"Arial");
    const TEXTMETRICW tm = MetricsOf(font);
    FillScreen(Pixel(0, 0, 0));
    ScreenDC dc;
    SelectObject(dc, font);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    ASSERT_TRUE(TextOutW(dc, 4, 4, u"Hgj", 3));
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, u"Hgj", 3, &size));
    const RECT ink = InkBounds(RECT{0, 0, kScreenWidth, 80}, Pixel(0, 0, 0));
    EXPECT_GE(ink.top, 4);
    EXPECT_LE(ink.bottom, 4 + tm.tmHeight + 1);  // a descender's edge may reach below
    // Capital to descender: most of the cell.
    EXPECT_GE(ink.bottom - ink.top, tm.tmHeight * 3 / 4);
    EXPECT_LE(ink.right, 4 + size.cx + 1);
    EXPECT_GT(size.cx, tm.tmAveCharWidth * 2);
  }
}

TEST_F(TextTest, BoldIsHeavierThanNormal) {
  TestFont normal(16, FW_NORMAL, u"Arial");
  TestFont bold(16, FW_BOLD, u"Arial");
  const int normalInk = InkOf(normal, u"Total points: 8126");
  const int boldInk = InkOf(bold, u"Total points: 8126");
  EXPECT_GT(boldInk, normalInk * 11 / 10);
  EXPECT_EQ(MetricsOf(bold).tmWeight, FW_BOLD);
}

TEST_F(TextTest, TransparentTextBlendsOverTheBrushOnly) {
  const std::uint32_t back = Pixel(245, 245, 245), blue = Pixel(0, 0, 195);
  ScreenDC dc(POINT{0, 26}, RECT{0, 26, 120, 50});
  HBRUSH brush = CreateSolidBrush(RGB(245, 245, 245));
  const RECT area{0, 0, 240, 100};
  FillRect(dc, &area, brush);
  TestFont font(16, FW_BOLD, u"Arial");
  SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 195));
  SetBkMode(dc, TRANSPARENT);
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32W(dc, u"Total points:", 13, &size));
  EXPECT_EQ(size.cy, 16);
  ASSERT_TRUE(TextOutW(dc, 3, 2, u"Total points:", 13));
  SaveScreen("gdi_transparent_text");

  int exact = 0, untouched = 0;
  for (std::uint32_t p : Pixels(RECT{0, 26, 120, 50})) {
    exact += p == blue;
    untouched += p == back;
    // Every pixel lies between the brush and the text colour, channel by channel.
    EXPECT_EQ(p >> 16 & 0xFF, (p >> 8) & 0xFF);
    EXPECT_LE(p & 0xFF, 245u);
    EXPECT_GE(p & 0xFF, 195u);
  }
  EXPECT_GT(exact, 10);
  EXPECT_GT(untouched, 120 * 24 / 2);
  // Nothing beyond the text's extent or above its cell.
  EXPECT_EQ(Inked(RECT{3 + size.cx + 1, 26, 120, 50}, back), 0);
  EXPECT_EQ(Inked(RECT{0, 26, 120, 28}, back), 0);
  EXPECT_EQ(Inked(RECT{0, 50, 240, 100}, Pixel(0, 0, 0)), 0);  // clipped
  DeleteObject(brush);
}

TEST_F(TextTest, OpaqueTextFillsItsCellsWithTheBackgroundColour) {
  FillScreen(Pixel(255, 0, 0));
  ScreenDC dc(POINT{10, 10}, kScreenRect);
  TestFont font(12, FW_NORMAL, u"San Serif");
  SelectObject(dc, font);
  SetBkColor(dc, RGB(255, 255, 0));
  SIZE size{};
  GetTextExtentPoint32W(dc, u"100 m (sec)", 11, &size);
  ASSERT_TRUE(TextOutW(dc, 0, 0, u"100 m (sec)", 11));
  SaveScreen("gdi_opaque_text");
  const RECT cell{10, 10, 10 + size.cx, 10 + size.cy};
  int dark = 0;
  for (std::uint32_t p : Pixels(cell)) {
    EXPECT_EQ(p >> 16 & 0xFF, (p >> 8) & 0xFF) << std::hex << p;  // yellow to black, no red
    EXPECT_EQ(p & 0xFF, 0u);
    dark += (p >> 16) < 128;
  }
  EXPECT_GT(dark, 20);
  EXPECT_EQ(Inked(RECT{10 + size.cx, 10, 240, 30}, Pixel(255, 0, 0)), 0);
  EXPECT_EQ(Inked(RECT{0, 10 + size.cy, 240, 60}, Pixel(255, 0, 0)), 0);
}

TEST_F(TextTest, ExtTextOutFillsAndClipsToItsRectangle) {
  ScreenDC dc;
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  SetBkColor(dc, RGB(0, 0, 255));
  const RECT box{0, 0, 20, 30};
  ASSERT_TRUE(ExtTextOutW(dc, 2, 2, ETO_OPAQUE | ETO_CLIPPED, &box, u"WWWWWWWW", 8, nullptr));
  EXPECT_EQ(Inked(RECT{20, 0, 240, 40}, Pixel(0, 0, 0)), 0);
  EXPECT_EQ(At(19, 29), Pixel(0, 0, 255));
  EXPECT_GT(Inked(box, Pixel(0, 0, 255)), 0);
}

TEST_F(TextTest, SameTextDrawsTheSamePixelsEveryTime) {
  TestFont font(12, FW_NORMAL, u"San Serif");
  TestFont twin(12, FW_NORMAL, u"San Serif");
  const auto first = Render(font, u"Shot put (ft-in) 45-06");
  EXPECT_EQ(Render(font, u"Shot put (ft-in) 45-06"), first);
  EXPECT_EQ(Render(twin, u"Shot put (ft-in) 45-06"), first);
  EXPECT_NE(Render(font, u"Shot put (ft-in) 45-06", 5), first);
}

TEST_F(TextTest, AnyUtf16DrawsWithoutHarmAndMissingGlyphsShowABox) {
  TestFont font(12, FW_NORMAL, u"San Serif");
  const char16_t lone[] = {0xD800, 0};
  const char16_t loneLow[] = {u'a', 0xDC00, u'b', 0};
  const char16_t withNul[] = {u'a', 0, u'b', 0};
  EXPECT_GT(InkOf(font, lone), 0);
  EXPECT_GT(InkOf(font, loneLow), InkOf(font, u"ab"));
  EXPECT_GT(InkOf(font, u"\U0010FFFD"), 0);  // no face has it: the missing-glyph box
  ScreenDC dc;
  SelectObject(dc, font);
  EXPECT_TRUE(TextOutW(dc, 0, 0, withNul, 3));
  EXPECT_TRUE(TextOutW(dc, -100000, 2000000, u"\U0001F600 \u4E2D", 4));
  EXPECT_FALSE(TextOutW(dc, 0, 0, nullptr, 3));
  EXPECT_TRUE(TextOutW(dc, 0, 0, nullptr, 0));
  EXPECT_FALSE(TextOutW(dc, 0, 0, u"abc", -1));
}

TEST_F(TextTest, DeletedFontStillSelectedKeepsDrawing) {
  ScreenDC dc;
  HFONT font;
  {
    LOGFONTW request{};
    request.lfHeight = 16;
    wcscpy(request.lfFaceName, u"Arial");
    font = CreateFontIndirectW(&request);
  }
  SelectObject(dc, font);
  EXPECT_TRUE(DeleteObject(font));
  TEXTMETRICW tm{};
  EXPECT_TRUE(GetTextMetricsW(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  SetTextColor(dc, RGB(255, 255, 255));
  EXPECT_TRUE(TextOutW(dc, 0, 0, u"x", 1));
  EXPECT_GT(Inked(RECT{0, 0, 20, 20}, Pixel(0, 0, 0)), 0);
}

TEST_F(TextTest, ExtentsAndFitCounts) {
  ScreenDC dc;
  TestFont font(12, FW_NORMAL, u"San Serif");
  SelectObject(dc, font);
  const char16_t text[] = u"10.55 s";
  int dx[7] = {};
  int fit = -1;
  SIZE size{};
  ASSERT_TRUE(GetTextExtentExPointW(dc, text, 7, 1000, &fit, dx, &size));
  EXPECT_EQ(fit, 7);
  EXPECT_EQ(size.cx, dx[6]);
  EXPECT_EQ(size.cy, 12);
  for (int i = 1; i < 7; ++i) EXPECT_GT(dx[i], dx[i - 1]);
  SIZE whole{};
  GetTextExtentPoint32W(dc, text, 7, &whole);
  EXPECT_EQ(whole.cx, size.cx);

  const struct {
    int maxExtent;
    int fit;
  } cases[] = {{dx[2], 3}, {dx[2] - 1, 2}, {dx[0] - 1, 0}, {0, 0}, {-5, 0}, {dx[6] - 1, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxExtent);
    ASSERT_TRUE(GetTextExtentExPointW(dc, text, 7, c.maxExtent, &fit, nullptr, nullptr));
    EXPECT_EQ(fit, c.fit);
  }
  // A surrogate pair fits whole or not at all.
  const char16_t pair[] = u"a\U0001F600b";
  int pairDx[4] = {};
  ASSERT_TRUE(GetTextExtentExPointW(dc, pair, 4, 1000, &fit, pairDx, nullptr));
  EXPECT_EQ(pairDx[1], pairDx[2]);
  GetTextExtentExPointW(dc, pair, 4, pairDx[2] - 1, &fit, nullptr, nullptr);
  EXPECT_EQ(fit, 1);
  EXPECT_FALSE(GetTextExtentExPointW(dc, text, -1, 10, &fit, nullptr, &size));
}

}  // namespace
}  // namespace handheld::testing
