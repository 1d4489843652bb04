// The menu-bar definition that SHCreateMenuBar reads: the menu id, the button count, then
// seven words per button.
#include "resources/byte_reader.h"
#include "resources/resource_formats.h"

namespace handheld {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kButtonSize = 14;

}  // namespace

std::optional<MenuBarDefinition> ReadMenuBarDefinition(Bytes bytes) {
  ByteReader reader(bytes);
  const auto menuId = reader.Word();
  const auto count = reader.Word();
  if (!menuId || !count) return std::nullopt;
  if (bytes.size() != kHeaderSize + kButtonSize * *count) return std::nullopt;

  MenuBarDefinition definition;
  definition.menuId = *menuId;
  definition.buttons.resize(*count);
  for (MenuBarButton& button : definition.buttons) {
    // The size check above guarantees the words.
    button.image = *reader.Word();
    button.command = *reader.Word();
    button.state = *reader.Word();
    button.style = *reader.Word();
    button.stringId = *reader.Word();
    button.reserved = *reader.Word();
    button.popupIndex = *reader.Word();
  }
  return definition;
}

}  // namespace handheld
