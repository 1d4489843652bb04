// Wide text in the ANSI code page, for the log's path and its records.
#pragma once

#include <string>
#include <string_view>

// Windows-1252, '?' for a character the code page lacks; the whole text, however long.
std::string AnsiText(std::u16string_view text);
