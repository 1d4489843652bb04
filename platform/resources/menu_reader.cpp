// Menu resources in the classic form: a two-word header, then the items of each level in
// order, a popup's children right after it, MF_END (0x80) on the last item of every level.
#include "resources/byte_reader.h"
#include "resources/resource_formats.h"

namespace handheld {
namespace {

constexpr WORD kPopup = 0x0010;
constexpr WORD kEnd = 0x0080;
// Each level costs a frame of recursion; real menus nest two or three deep.
constexpr int kMaxDepth = 16;

bool ReadLevel(ByteReader& reader, int depth, std::vector<MenuItem>& items) {
  if (depth > kMaxDepth) return false;
  for (;;) {
    MenuItem item;
    const auto flags = reader.Word();
    if (!flags) return false;
    item.flags = *flags;
    if ((item.flags & kPopup) == 0) {
      const auto command = reader.Word();
      if (!command) return false;
      item.command = *command;
    }
    auto text = reader.Text();
    if (!text) return false;
    item.text = std::move(*text);
    if ((item.flags & kPopup) != 0 && !ReadLevel(reader, depth + 1, item.children)) return false;
    items.push_back(std::move(item));
    if ((*flags & kEnd) != 0) return true;
  }
}

}  // namespace

std::optional<std::vector<MenuItem>> ReadMenu(Bytes bytes) {
  ByteReader reader(bytes);
  const auto version = reader.Word();
  const auto headerSize = reader.Word();
  if (!version || !headerSize || *version != 0) return std::nullopt;
  // The header-size word counts the extra header bytes that come before the items.
  if (!reader.Skip(*headerSize)) return std::nullopt;
  std::vector<MenuItem> items;
  if (!ReadLevel(reader, 0, items)) return std::nullopt;
  return items;
}

}  // namespace handheld
