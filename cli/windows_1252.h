// The ANSI code page of the handheld's log, Windows-1252, from the layer's text services.
#pragma once

#include <string>

#include "handheld/windows_1252.h"

using handheld::Utf8FromWindows1252;

// The label in the ANSI code page, as the log writes it.
inline std::string Windows1252FromWide(const char16_t* text) {
  return handheld::Windows1252FromUtf16(text);
}
