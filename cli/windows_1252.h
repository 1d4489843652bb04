// Text in the handheld's ANSI code page, Windows-1252, as UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string Utf8FromWindows1252(std::string_view bytes);

// The label in the ANSI code page, as the log writes it.
std::string Windows1252FromWide(const char16_t* text);
