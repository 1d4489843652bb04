// Text conversion and formatting: wide (UTF-16) text to the ANSI code page, and the
// platform's own bounded printf for wide text.
#pragma once

#include "win_types.h"

#define CP_ACP 0
#define CP_UTF8 65001

// Converts wide text to the ANSI code page CP_ACP (Windows-1252) or to CP_UTF8 (an unpaired
// surrogate becomes U+FFFD). cchWideChar -1 converts up to and
// including the terminator. cbMultiByte 0 asks for the size needed. A character that the code
// page lacks becomes lpDefaultChar[0] ('?' when null) and sets *lpUsedDefaultChar. Returns the
// number of bytes written (the terminator counted when converted), or 0 when the buffer is too
// small (the buffer then holds as much as fitted, unterminated).
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);

// Formats into buf, which must hold 1024 characters: %[-][0][width](d|ld|i|u|x|X|s|c|%);
// %s takes a wide text, %c a wide character passed as int. Width pads and never truncates.
// Output stops at 1023 characters plus the terminator. Returns the characters written,
// terminator not counted.
int wsprintfW(LPWSTR buf, LPCWSTR format, ...);

// Largest number of characters wsprintfW writes, terminator included.
constexpr int WSPRINTF_LIMIT = 1024;

std::size_t wcslen(const WCHAR* s);
WCHAR* wcscpy(WCHAR* dest, const WCHAR* src);
