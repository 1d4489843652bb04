// DrawTextW: alignment, word wrap, measuring.
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

// Checks line layout and placement with white, transparent text, so a pixel that is not black is
// ink. Expected positions come from widths measured in the same DC and font, and from a line
// height of kCell, rather than from fixed glyph sizes. Layout is mostly tested by measuring alone,
// then confirmed by where ink lands.
class DrawTextTest : public GdiTest {
 protected:
  void SetUp() override {
    GdiTest::SetUp();
    SelectObject(dc_, font_);
    SetTextColor(dc_, RGB(255, 255, 255));
    SetBkMode(dc_, TRANSPARENT);
  }
  int Width(const char16_t* text) {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text, static_cast<int>(std::char_traits<char16_t>::length(text)),
                          &size);
    return size.cx;
  }
  // Lines that DT_CALCRECT lays the text out in, for a given width.
  int LinesFor(const char16_t* text, int width, UINT format) {
    // The height starts at 0, so the bottom edge checked below comes from the measuring call. Use
    // this before a test draws, since it also expects a black screen.
    RECT r{0, 0, width, 0};
    const int height = DrawTextW(dc_, text, -1, &r, format | DT_CALCRECT);
    EXPECT_EQ(r.bottom - r.top, height);
    EXPECT_EQ(Inked(kScreenRect, Pixel(0, 0, 0)), 0);  // measuring draws nothing
    return height / kCell;
  }

  static constexpr int kCell = 12;
  ScreenDC dc_;
  TestFont font_{kCell, FW_NORMAL, u"San Serif"};
};

TEST_F(DrawTextTest, WordBreakWrapsWordsThatRunPastTheRightEdge) {
  // The exact width still fits on one line; one pixel less forces the wrap.
  const int wide = Width(u"Total points");
  EXPECT_EQ(LinesFor(u"Total points", wide, DT_WORDBREAK), 1);
  EXPECT_EQ(LinesFor(u"Total points", wide - 1, DT_WORDBREAK), 2);
  EXPECT_EQ(LinesFor(u"Total points", wide - 1, 0), 1);  // no wrapping asked
  // A lone \n and the pair \r\n each count as one break, giving three lines; DT_SINGLELINE ignores
  // both.
  EXPECT_EQ(LinesFor(u"a\nb\r\nc", 200, 0), 3);
  EXPECT_EQ(LinesFor(u"a\nb\r\nc", 200, DT_SINGLELINE), 1);
  // A word longer than the line is broken where it must be.
  EXPECT_EQ(LinesFor(u"abcdefghijkl", Width(u"abcd"), DT_WORDBREAK), 3);

  RECT r{0, 0, wide - 1, 0};
  DrawTextW(dc_, u"Total points", -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(r.right, Width(u"points"));  // narrowed to the widest line

  // Two lines of 12 fill rows 10 to 33: each band must hold ink, and nothing may appear from row
  // 34 down.
  RECT box{10, 10, 10 + wide - 1, 100};
  EXPECT_EQ(DrawTextW(dc_, u"Total points", -1, &box, DT_WORDBREAK), 2 * kCell);
  SaveScreen("gdi_word_wrap");
  EXPECT_GT(Inked(RECT{10, 10, 240, 10 + kCell}, Pixel(0, 0, 0)), 0);
  EXPECT_GT(Inked(RECT{10, 10 + kCell, 240, 10 + 2 * kCell}, Pixel(0, 0, 0)), 0);
  EXPECT_EQ(Inked(RECT{10, 10 + 2 * kCell, 240, 320}, Pixel(0, 0, 0)), 0);
}

TEST_F(DrawTextTest, AlignmentPlacesTheLineInTheRectangle) {
  // The box is 200 wide and 40 high, so a centred line starts at 20 + (40 - 12) / 2 = 34 and a
  // bottom one at 48.
  const RECT box{20, 20, 220, 60};
  const int width = Width(u"8126");
  const struct {
    UINT format;
    int left;  // where the line starts
    int top;
  } cases[] = {
      {DT_LEFT | DT_SINGLELINE, 20, 20},
      {DT_RIGHT | DT_SINGLELINE, 220 - width, 20},
      {DT_CENTER | DT_SINGLELINE, 20 + (200 - width) / 2, 20},
      {DT_VCENTER | DT_SINGLELINE, 20, 20 + (40 - kCell) / 2},
      {DT_BOTTOM | DT_SINGLELINE, 20, 60 - kCell},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    FillScreen(Pixel(0, 0, 0));
    RECT r = box;
    const int height = DrawTextW(dc_, u"8126", -1, &r, c.format);
    // The returned height runs from the box's top to the line's bottom, not just the line: 12 at
    // the top, 26 centred, 40 at the bottom.
    EXPECT_EQ(height, c.top - 20 + kCell);
    // The ink lies inside the line's box and near its ends.
    const RECT ink = InkBounds(kScreenRect, Pixel(0, 0, 0));
    // The few pixels of slack allow for the blank space glyphs have at their sides.
    EXPECT_GE(ink.left, c.left - 1);
    EXPECT_LE(ink.left, c.left + 3);
    EXPECT_LE(ink.right, c.left + width + 1);
    EXPECT_GE(ink.right, c.left + width - 3);
    EXPECT_GE(ink.top, c.top);
    EXPECT_LE(ink.bottom, c.top + kCell);
  }
}

TEST_F(DrawTextTest, DrawingIsClippedToTheRectangleUnlessNoClip) {
  // Half the text's width, so the rest must be cut off. The clipped draw comes first because the
  // screen is not cleared in between.
  RECT r{0, 0, Width(u"1500 m") / 2, kCell};
  DrawTextW(dc_, u"1500 m", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(Inked(RECT{r.right, 0, 240, 40}, Pixel(0, 0, 0)), 0);
  DrawTextW(dc_, u"1500 m", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(Inked(RECT{r.right, 0, 240, 40}, Pixel(0, 0, 0)), 0);
}

TEST_F(DrawTextTest, CountAndOddInputs) {
  RECT r{0, 0, 100, 100};
  // A count of 1 measures only the first letter, despite the longer string.
  EXPECT_EQ(DrawTextW(dc_, u"abc", 1, &r, DT_CALCRECT), kCell);
  EXPECT_EQ(r.right, Width(u"a"));
  r = RECT{0, 0, 0, 0};
  // With no width at all each of the six letters gets its own line, and the space adds none: 6 x
  // 12 = 72.
  EXPECT_EQ(DrawTextW(dc_, u"abc def", -1, &r, DT_WORDBREAK), 6 * kCell);  // a letter a line
  EXPECT_EQ(DrawTextW(dc_, nullptr, 3, &r, 0), 0);
  EXPECT_EQ(DrawTextW(dc_, u"abc", 3, nullptr, 0), 0);
  // Mixes lone surrogate halves with a valid pair; the final 0 is needed because the count is -1.
  // Only a positive height is expected, not a particular layout.
  const char16_t odd[] = {0xDBFF, u' ', 0xDFFF, 0xD83D, 0xDE00, u'\n', 0};
  r = RECT{0, 0, 30, 100};
  EXPECT_GT(DrawTextW(dc_, odd, -1, &r, DT_WORDBREAK), 0);
}

}  // namespace
}  // namespace handheld::testing
