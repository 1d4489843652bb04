// String tables: blocks of sixteen counted UTF-16 strings, and LoadStringW over them.
#include <algorithm>

#include "resources/byte_reader.h"
#include "resources/resource_formats.h"
#include "resources/resource_ids.h"
#include "win_resources.h"

namespace handheld {

// Turns a string id into text in two steps: LoadStringW works out the block and slot, and
// ReadStringBlock decodes that whole block. The strings have no index, so each length word must be
// read to find the next, and one truncated string fails the block.
std::optional<std::array<std::u16string, 16>> ReadStringBlock(Bytes bytes) {
  ByteReader reader(bytes);
  std::array<std::u16string, 16> strings;
  for (std::u16string& text : strings) {
    const auto length = reader.Word();
    if (!length) return std::nullopt;
    // The length counts UTF-16 units, hence twice as many bytes; a zero length leaves an empty
    // string in its slot.
    const auto units = reader.Take(std::size_t{*length} * 2);
    if (!units) return std::nullopt;
    text.reserve(*length);
    for (std::size_t i = 0; i < units->size(); i += 2) {
      text.push_back(static_cast<char16_t>((*units)[i] | ((*units)[i + 1] << 8)));
    }
  }
  return strings;
}

}  // namespace handheld

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int max) {
  if (buffer == nullptr || max <= 0) return 0;
  buffer[0] = u'\0';
  // String n lives in block n / 16 + 1, at entry n % 16.
  const UINT block = id / 16 + 1;
  // Ids from 0xFFFF0 up give block 0x10000 or more, which the cast to WORD would wrap onto another
  // block.
  if (block > 0xFFFF) return 0;
  const auto bytes =
      handheld::FindResourceBytes(instance, handheld::kStringResource, static_cast<WORD>(block));
  if (!bytes) return 0;
  const auto strings = handheld::ReadStringBlock(*bytes);
  if (!strings) return 0;
  const std::u16string& text = (*strings)[id % 16];
  // `max` includes the terminator: with max 5, a ten-unit string is cut to 4 units and 4 is
  // returned.
  const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(max) - 1);
  std::copy_n(text.begin(), copied, buffer);
  buffer[copied] = u'\0';
  return static_cast<int>(copied);
}
