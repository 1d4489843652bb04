// Dialog templates: an 18-byte header, the menu, class and title fields, the font with
// DS_SETFONT, then the items, each on a 4-byte boundary of the template.
#include "resources/byte_reader.h"
#include "resources/resource_formats.h"

namespace handheld {
namespace {

constexpr DWORD kSetFont = 0x40;
constexpr WORD kOrdinalMark = 0xFFFF;
// The smallest item: 18 bytes of fixed fields and three one-word fields.
constexpr std::size_t kMinItemSize = 24;

// A field that holds nothing (0x0000), an ordinal (0xFFFF then a word) or a zero-terminated
// name.
struct NameOrOrdinal {
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::u16string name;
};

std::optional<NameOrOrdinal> ReadNameOrOrdinal(ByteReader& reader) {
  if (!reader.AlignTo(2)) return std::nullopt;
  ByteReader peek = reader;
  const auto first = peek.Word();
  if (!first) return std::nullopt;
  NameOrOrdinal field;
  if (*first == kOrdinalMark) {
    reader.Skip(2);
    const auto ordinal = reader.Word();
    if (!ordinal) return std::nullopt;
    field.isOrdinal = true;
    field.ordinal = *ordinal;
    return field;
  }
  auto name = reader.Text();
  if (!name) return std::nullopt;
  field.name = std::move(*name);
  return field;
}

struct Box {
  short x = 0, y = 0, cx = 0, cy = 0;
};

std::optional<Box> ReadBox(ByteReader& reader) {
  const auto x = reader.Short();
  const auto y = reader.Short();
  const auto cx = reader.Short();
  const auto cy = reader.Short();
  if (!x || !y || !cx || !cy) return std::nullopt;
  return Box{*x, *y, *cx, *cy};
}

std::optional<DialogItemTemplate> ReadItem(ByteReader& reader) {
  if (!reader.AlignTo(4)) return std::nullopt;
  DialogItemTemplate item;
  const auto style = reader.Dword();
  const auto exStyle = reader.Dword();
  const auto box = ReadBox(reader);
  const auto id = reader.Word();
  if (!style || !exStyle || !box || !id) return std::nullopt;
  item.style = *style;
  item.exStyle = *exStyle;
  item.x = box->x;
  item.y = box->y;
  item.cx = box->cx;
  item.cy = box->cy;
  item.id = *id;

  auto windowClass = ReadNameOrOrdinal(reader);
  if (!windowClass) return std::nullopt;
  if (windowClass->isOrdinal) {
    item.classAtom = windowClass->ordinal;
  } else {
    item.className = std::move(windowClass->name);
  }
  auto title = ReadNameOrOrdinal(reader);
  if (!title) return std::nullopt;
  item.titleIsOrdinal = title->isOrdinal;
  item.titleOrdinal = title->ordinal;
  item.title = std::move(title->name);

  // The creation-data word counts itself: 0 means none, n means n - 2 bytes follow.
  const auto dataSize = reader.Word();
  if (!dataSize) return std::nullopt;
  if (*dataSize != 0) {
    if (*dataSize < 2) return std::nullopt;
    const auto data = reader.Take(*dataSize - 2u);
    if (!data) return std::nullopt;
    item.creationData.assign(data->begin(), data->end());
  }
  return item;
}

}  // namespace

std::optional<DialogTemplateInfo> ReadDialogTemplate(Bytes bytes) {
  ByteReader reader(bytes);
  DialogTemplateInfo info;
  const auto style = reader.Dword();
  const auto exStyle = reader.Dword();
  const auto itemCount = reader.Word();
  const auto box = ReadBox(reader);
  if (!style || !exStyle || !itemCount || !box) return std::nullopt;
  info.style = *style;
  info.exStyle = *exStyle;
  info.x = box->x;
  info.y = box->y;
  info.cx = box->cx;
  info.cy = box->cy;

  // The layer's dialog boxes have no menu; the field is read past.
  const auto menu = ReadNameOrOrdinal(reader);
  auto windowClass = ReadNameOrOrdinal(reader);
  auto title = ReadNameOrOrdinal(reader);
  if (!menu || !windowClass || !title) return std::nullopt;
  if (!windowClass->isOrdinal) info.className = std::move(windowClass->name);
  if (!title->isOrdinal) info.title = std::move(title->name);

  if ((info.style & kSetFont) != 0) {
    const auto pointSize = reader.Word();
    auto face = reader.Text();
    if (!pointSize || !face) return std::nullopt;
    info.pointSize = *pointSize;
    info.faceName = std::move(*face);
  }

  // The count comes from the header: reserve no more than the bytes can hold.
  info.items.reserve(std::min<std::size_t>(*itemCount, reader.Remaining() / kMinItemSize));
  for (WORD i = 0; i < *itemCount; ++i) {
    auto item = ReadItem(reader);
    if (!item) return std::nullopt;
    info.items.push_back(std::move(*item));
  }
  return info;
}

}  // namespace handheld
