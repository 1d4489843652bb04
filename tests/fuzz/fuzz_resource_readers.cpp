// Arbitrary bytes through every reader of the binary resource formats: each either rejects
// them or reads within their bounds, and whatever it reads is self-consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "resources/resource_formats.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckImage(const std::optional<handheld::DecodedImage>& image) {
  if (!image) return;
  Check(image->width > 0 && image->height > 0);
  Check(image->pixels.size() ==
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the given length, so that reading past the end is caught.
  const std::vector<std::uint8_t> bytes(data, data + size);
  const handheld::Bytes span(bytes.data(), bytes.size());
  handheld::ReadMenu(span);
  if (const auto dialog = handheld::ReadDialogTemplate(span)) {
    Check(dialog->items.size() <= size);
  }
  handheld::ReadStringBlock(span);
  if (const auto bar = handheld::ReadMenuBarDefinition(span)) {
    Check(4 + 14 * bar->buttons.size() == size);
  }
  CheckImage(handheld::ReadDib(span));
  handheld::ReadIconGroup(span);
  CheckImage(handheld::ReadIconImage(span));
  return 0;
}
