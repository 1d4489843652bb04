// Wide text in the device's ANSI code page, converted whole.
#include "ansi_text.h"

#include "handheld/utf8.h"
#include "win_text.h"

std::string AnsiText(std::u16string_view text) {
  return handheld::NarrowText(text, CP_ACP);
}
