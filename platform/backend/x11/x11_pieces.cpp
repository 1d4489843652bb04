// Splitting a changed area into fills and images (see x11_pieces.h).
#include "backend/x11/x11_pieces.h"

#include <algorithm>

namespace handheld {
namespace {

// Whether row `y` of the frame is one colour from `left` to `right`, and which.
bool RowIsUniform(const Framebuffer& frame, LONG y, LONG left, LONG right, std::uint32_t* colour) {
  const std::uint32_t* row = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
  *colour = row[left];
  // Needs left < right, since row[left] is read before any comparison; SplitUniformRows returns
  // early on an empty area to ensure it.
  return std::all_of(row + left + 1, row + right, [&](std::uint32_t p) { return p == *colour; });
}

// Widened before the multiplication, so the product is computed in long long.
long long PixelsOf(const RECT& r) {
  return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

}  // namespace

std::vector<AreaPiece> SplitUniformRows(const Framebuffer& frame, const RECT& area) {
  const RECT r{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
               std::min<LONG>(area.right, frame.width), std::min<LONG>(area.bottom, frame.height)};
  std::vector<AreaPiece> pieces;
  if (r.right <= r.left || r.bottom <= r.top) return pieces;
  for (LONG y = r.top; y < r.bottom; ++y) {
    std::uint32_t colour = 0;
    const bool fill = RowIsUniform(frame, y, r.left, r.right, &colour);
    AreaPiece* last = pieces.empty() ? nullptr : &pieces.back();
    // Colours are compared for fills only, because a mixed row still reports its first pixel's
    // colour. Rows 0-1 white, 2-4 mixed and 5 white give a fill with top 0 and bottom 2, an image
    // from 2 to 5 and a fill from 5 to 6.
    if (last != nullptr && last->fill == fill && (!fill || last->colour == colour)) {
      last->rect.bottom = y + 1;
    } else {
      pieces.push_back(AreaPiece{RECT{r.left, y, r.right, y + 1}, fill, fill ? colour : 0});
    }
  }
  return pieces;
}

void OrderCheapestFirst(std::vector<AreaPiece>& pieces) {
  // Pieces from SplitUniformRows don't overlap, so reordering them can't change the final picture.
  // Images of 2400 and 480 pixels and a fill come out as fill, 480, 2400.
  std::stable_sort(pieces.begin(), pieces.end(), [](const AreaPiece& a, const AreaPiece& b) {
    const long long costA = a.fill ? 0 : PixelsOf(a.rect);
    const long long costB = b.fill ? 0 : PixelsOf(b.rect);
    return costA < costB;
  });
}

}  // namespace handheld
