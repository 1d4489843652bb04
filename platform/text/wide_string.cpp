// wcslen and wcscpy for the platform's 16-bit wide text.
#include "win_text.h"

std::size_t wcslen(const WCHAR* s) {
  std::size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

WCHAR* wcscpy(WCHAR* dest, const WCHAR* src) {
  std::size_t i = 0;
  do {
    dest[i] = src[i];
  } while (src[i++] != 0);
  return dest;
}
