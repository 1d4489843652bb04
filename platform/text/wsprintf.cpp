// wsprintfW: the platform's printf for wide text, limited to 1024 characters of output.
#include <cstdarg>
#include <cstdint>
#include <string>

#include "win_text.h"

namespace {

class BoundedWriter {
 public:
  explicit BoundedWriter(LPWSTR buf) : buf_(buf) {}
  void Put(char16_t c) {
    if (count_ < WSPRINTF_LIMIT - 1) buf_[count_++] = c;
  }
  int Finish() {
    buf_[count_] = 0;
    return count_;
  }

 private:
  LPWSTR buf_;
  int count_ = 0;
};

struct Spec {
  bool leftAlign = false;
  bool zeroPad = false;
  int width = 0;
};

void PutPadded(BoundedWriter& out, const Spec& spec, const std::u16string& body) {
  const int pad =
      spec.width > static_cast<int>(body.size()) ? spec.width - static_cast<int>(body.size()) : 0;
  if (spec.leftAlign) {
    for (char16_t c : body) out.Put(c);
    for (int i = 0; i < pad; ++i) out.Put(u' ');
    return;
  }
  if (spec.zeroPad) {
    std::size_t start = 0;
    if (!body.empty() && body[0] == u'-') {
      out.Put(u'-');
      start = 1;
    }
    for (int i = 0; i < pad; ++i) out.Put(u'0');
    for (std::size_t i = start; i < body.size(); ++i) out.Put(body[i]);
    return;
  }
  for (int i = 0; i < pad; ++i) out.Put(u' ');
  for (char16_t c : body) out.Put(c);
}

std::u16string Digits(std::int64_t value, unsigned base = 10, bool upperCase = false) {
  const char16_t* digitChars = upperCase ? u"0123456789ABCDEF" : u"0123456789abcdef";
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  std::u16string reversed;
  do {
    reversed.push_back(digitChars[magnitude % base]);
    magnitude /= base;
  } while (magnitude != 0);
  if (negative) reversed.push_back(u'-');
  return std::u16string(reversed.rbegin(), reversed.rend());
}

}  // namespace

int wsprintfW(LPWSTR buf, LPCWSTR format, ...) {
  BoundedWriter out(buf);
  va_list args;
  va_start(args, format);
  for (const WCHAR* p = format; *p != 0; ++p) {
    if (*p != u'%') {
      out.Put(*p);
      continue;
    }
    const WCHAR* start = p++;
    Spec spec;
    for (; *p == u'-' || *p == u'0'; ++p) {
      if (*p == u'-') spec.leftAlign = true;
      if (*p == u'0') spec.zeroPad = true;
    }
    for (; *p >= u'0' && *p <= u'9'; ++p) {
      if (spec.width < WSPRINTF_LIMIT) spec.width = spec.width * 10 + (*p - u'0');
    }
    // Every number is 32 bits, so the size prefixes change nothing.
    if (*p == u'l' || *p == u'h') ++p;
    switch (*p) {
      case u'd':
      case u'i':
        PutPadded(out, spec, Digits(static_cast<std::int32_t>(va_arg(args, int))));
        break;
      case u'u':
        PutPadded(out, spec, Digits(static_cast<std::uint32_t>(va_arg(args, unsigned int))));
        break;
      case u'x':
      case u'X':
        PutPadded(out, spec,
                  Digits(static_cast<std::uint32_t>(va_arg(args, unsigned int)), 16, *p == u'X'));
        break;
      case u'c':
        PutPadded(out, spec, std::u16string(1, static_cast<char16_t>(va_arg(args, int))));
        break;
      case u's': {
        const WCHAR* s = va_arg(args, const WCHAR*);
        PutPadded(out, spec, s ? std::u16string(s) : std::u16string(u"(null)"));
        break;
      }
      case u'%':
        out.Put(u'%');
        break;
      case 0:
        --p;  // a lone '%' at the end is dropped
        break;
      default:  // an unknown conversion is copied as it stands
        for (const WCHAR* q = start; q <= p; ++q) out.Put(*q);
        break;
    }
  }
  va_end(args);
  return out.Finish();
}
