// DrawTextW: text laid out in a rectangle, aligned, optionally wrapped at words.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gdi/text_run.h"

namespace gdi = handheld::gdi;

namespace {

struct Line {
  std::size_t begin = 0;  // indices into the decoded text
  std::size_t end = 0;
  int width = 0;
};

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}
bool IsLineEnd(char32_t c) {
  return c == U'\n' || c == U'\r';
}

class LineBreaker {
 public:
  LineBreaker(gdi::FontFace& face, const std::vector<gdi::TextUnit>& text)
      : face_(face), text_(text) {}

  int WidthOf(std::size_t begin, std::size_t end) const {
    return gdi::RunWidth(face_, std::span(text_).subspan(begin, end - begin));
  }

  // The units of one paragraph (no line ends inside) broken into lines no wider than
  // maxWidth: at the last space that fits, or inside a word too long for a line.
  void Wrap(std::size_t begin, std::size_t end, int maxWidth, std::vector<Line>& lines) const {
    std::size_t start = begin;
    do {
      std::size_t i = start;
      int width = 0;
      std::size_t lastBreak = start;  // a break after a space, if any
      while (i < end) {
        const int advance = gdi::Advance(face_, text_[i]);
        if (width + advance > maxWidth && i > start) break;
        width += advance;
        ++i;
        if (IsSpace(text_[i - 1].codePoint)) lastBreak = i;
      }
      std::size_t lineEnd = i;
      std::size_t next = i;
      if (i < end && !IsSpace(text_[i].codePoint) && lastBreak > start) {
        lineEnd = lastBreak;
        next = lastBreak;
      }
      while (lineEnd > start && IsSpace(text_[lineEnd - 1].codePoint)) --lineEnd;
      lines.push_back(Line{start, lineEnd, WidthOf(start, lineEnd)});
      // The spaces at a break belong to neither line.
      while (next < end && IsSpace(text_[next].codePoint)) ++next;
      start = next;
    } while (start < end);
  }

 private:
  gdi::FontFace& face_;
  const std::vector<gdi::TextUnit>& text_;
};

std::vector<Line> LayOut(gdi::FontFace& face, const std::vector<gdi::TextUnit>& text, UINT format,
                         int maxWidth) {
  std::vector<Line> lines;
  LineBreaker breaker(face, text);
  if (format & DT_SINGLELINE) {
    lines.push_back(Line{0, text.size(), breaker.WidthOf(0, text.size())});
    return lines;
  }
  std::size_t begin = 0;
  while (true) {
    std::size_t end = begin;
    while (end < text.size() && !IsLineEnd(text[end].codePoint)) ++end;
    if (format & DT_WORDBREAK) {
      breaker.Wrap(begin, end, maxWidth, lines);
    } else {
      lines.push_back(Line{begin, end, breaker.WidthOf(begin, end)});
    }
    if (end == text.size()) break;
    // CR LF, LF and a lone CR each end one line.
    begin = end + 1;
    if (text[end].codePoint == U'\r' && begin < text.size() && text[begin].codePoint == U'\n') {
      ++begin;
    }
  }
  return lines;
}

}  // namespace

int DrawTextW(HDC hdc, LPCWSTR text, int count, RECT* rect, UINT format) {
  auto dc = gdi::FindDC(hdc);
  if (!dc || !rect || (!text && count != 0)) return 0;
  if (count < 0) {
    count = text ? static_cast<int>(
                       std::min<std::size_t>(std::char_traits<WCHAR>::length(text), INT32_MAX))
                 : 0;
  }
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (!face) return 0;
  auto units = gdi::DecodeText(text, count);
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  if (singleLine) {
    std::erase_if(units, [](const gdi::TextUnit& u) { return IsLineEnd(u.codePoint); });
  }
  const std::int64_t cell = face->Metrics().cell;
  const int maxWidth = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{rect->right} - rect->left, 0, INT32_MAX));
  const std::vector<Line> lines = LayOut(*face, units, format, maxWidth);
  const std::int64_t height = static_cast<std::int64_t>(lines.size()) * cell;
  auto clampLong = [](std::int64_t v) {
    return static_cast<LONG>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };

  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    rect->right = clampLong(std::int64_t{rect->left} + widest);
    rect->bottom = clampLong(std::int64_t{rect->top} + height);
    return static_cast<int>(std::min<std::int64_t>(height, INT32_MAX));
  }

  std::int64_t top = rect->top;
  if (singleLine && (format & DT_VCENTER)) {
    top += (std::int64_t{rect->bottom} - rect->top - cell) / 2;
  } else if (singleLine && (format & DT_BOTTOM)) {
    top = std::int64_t{rect->bottom} - cell;
  }
  gdi::Target target(*dc);
  if (!(format & DT_NOCLIP)) target.ClipTo(*rect);
  std::optional<COLORREF> background;
  if (dc->bkMode == OPAQUE) background = dc->bkColor;
  std::int64_t y = top;
  for (const Line& line : lines) {
    std::int64_t x = rect->left;
    if (format & DT_CENTER) {
      x += (std::int64_t{rect->right} - rect->left - line.width) / 2;
    } else if (format & DT_RIGHT) {
      x = std::int64_t{rect->right} - line.width;
    }
    if (y + target.OriginY() >= target.Clip().bottom) break;  // the rest is clipped away
    const auto run = std::span(units).subspan(line.begin, line.end - line.begin);
    gdi::DrawRun(target, *face, clampLong(x), clampLong(y), run, {}, dc->textColor, background);
    y += cell;
  }
  const std::int64_t drawn =
      (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) ? top - rect->top + cell : height;
  return static_cast<int>(std::clamp<std::int64_t>(drawn, 0, INT32_MAX));
}
