// The numbers by which resources name their types and the built-in control classes, and how
// class names compare.
#pragma once

#include <algorithm>
#include <string_view>

#include "win_types.h"

namespace handheld {

// Resource types (the RT_* numbers).
inline constexpr WORD kBitmapResource = 2;
inline constexpr WORD kIconResource = 3;
inline constexpr WORD kMenuResource = 4;
inline constexpr WORD kDialogResource = 5;
inline constexpr WORD kStringResource = 6;
inline constexpr WORD kRcDataResource = 10;
inline constexpr WORD kIconGroupResource = 14;

// The atoms by which dialog templates, and the class lookup, name the built-in classes.
inline constexpr ATOM kButtonClassAtom = 0x0080;
inline constexpr ATOM kEditClassAtom = 0x0081;
inline constexpr ATOM kStaticClassAtom = 0x0082;

// Class names are compared without regard to ASCII case.
inline bool SameClassName(std::u16string_view a, std::u16string_view b) {
  auto fold = [](char16_t c) -> char16_t { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; };
  return std::ranges::equal(a, b, [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

}  // namespace handheld
