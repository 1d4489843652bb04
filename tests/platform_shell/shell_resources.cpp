#include "tests/platform_shell/shell_resources.h"

#include <array>
#include <cstdint>
#include <vector>

#include "resources/resource_formats.h"
#include "win_resources.h"

namespace shell_test {
namespace {

using handheld::ResourceEntry;

// File: Save 40003, Exit 40004; Help: About 40005.
constexpr std::uint8_t kMenu[72] = {
    0x00, 0x00, 0x00, 0x00,                                                // version, header size
    0x10, 0x00, 'F',  0,    'i', 0, 'l', 0, 'e', 0, 0,   0,                // popup "File"
    0x00, 0x00, 0x43, 0x9C, 'S', 0, 'a', 0, 'v', 0, 'e', 0, 0,   0,        // Save 40003
    0x80, 0x00, 0x44, 0x9C, 'E', 0, 'x', 0, 'i', 0, 't', 0, 0,   0,        // Exit 40004, last
    0x90, 0x00, 'H',  0,    'e', 0, 'l', 0, 'p', 0, 0,   0,                // popup "Help", last
    0x80, 0x00, 0x45, 0x9C, 'A', 0, 'b', 0, 'o', 0, 'u', 0, 't', 0, 0, 0,  // About 40005
};

// Menu 103, two text buttons opening popups 0 and 1.
constexpr std::uint8_t kMenuBar[32] = {
    0x67, 0x00, 0x02, 0x00,                                      // menu 103, 2 buttons
    0xFE, 0xFF, 0x41, 0x9C, 0x04, 0x00, 0x18, 0x00, 0x59, 0x9C,  // 40001, string 40025
    0x00, 0x00, 0x00, 0x00,                                      // reserved, popup 0
    0xFE, 0xFF, 0x42, 0x9C, 0x04, 0x00, 0x18, 0x00, 0x5A, 0x9C,  // 40002, string 40026
    0x00, 0x00, 0x01, 0x00,                                      // reserved, popup 1
};

// Block 2502 (strings 40016..40031): 40025 "File", 40026 "Help".
constexpr std::uint8_t kStrings[48] = {
    0, 0, 0,   0, 0,   0, 0,   0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  // 40016..40024
    4, 0, 'F', 0, 'i', 0, 'l', 0, 'e', 0,                          // 40025
    4, 0, 'H', 0, 'e', 0, 'l', 0, 'p', 0,                          // 40026
    0, 0, 0,   0, 0,   0, 0,   0, 0,   0,                          // 40027..40031
};

// WS_POPUP | DS_CENTER | DS_SETFOREGROUND | DS_SETFONT, 160 x 183, Arial 8; an OK button
// (93, 154, 27, 13) at byte 40 and a bitmap static showing 102 at byte 72.
constexpr std::uint8_t kAbout[100] = {
    0x40, 0x0A, 0x00, 0x80, 0,    0,    0,    0,    0x02, 0x00,  // style, extended style, 2 items
    0,    0,    0,    0,    0xA0, 0x00, 0xB7, 0x00,              // 0, 0, 160, 183
    0,    0,    0,    0,    0,    0,  // no menu, standard class, no title
    0x08, 0x00, 'A',  0,    'r',  0,    'i',  0,    'a',  0,
    'l',  0,    0,    0,    0,    0,                          // 8 points, "Arial", pad
    0x00, 0x00, 0x01, 0x50, 0,    0,    0,    0,              // WS_CHILD|WS_VISIBLE|WS_TABSTOP
    0x5D, 0x00, 0x9A, 0x00, 0x1B, 0x00, 0x0D, 0x00,           // 93, 154, 27, 13
    0x01, 0x00, 0xFF, 0xFF, 0x80, 0x00,                       // IDOK, button
    'O',  0,    'K',  0,    0,    0,    0,    0,    0,    0,  // "OK", no creation data, pad
    0x0E, 0x00, 0x00, 0x50, 0,    0,    0,    0,              // WS_CHILD|WS_VISIBLE|SS_BITMAP
    0,    0,    0,    0,    0xA0, 0x00, 0xB7, 0x00,           // 0, 0, 160, 183
    0xFF, 0xFF, 0xFF, 0xFF, 0x82, 0x00,                       // no id, static
    0xFF, 0xFF, 0x66, 0x00, 0,    0,                          // picture 102, no creation data
};
static_assert(sizeof kAbout == 100);

class Writer {
 public:
  Writer& Word(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  Writer& Dword(std::uint32_t v) {
    return Word(v & 0xFFFF).Word(static_cast<std::uint16_t>(v >> 16));
  }
  Writer& Text(std::u16string_view text) {
    for (char16_t c : text) Word(c);
    return Word(0);
  }
  Writer& Align() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    return *this;
  }
  Writer& Item(std::uint32_t style, short x, short y, short cx, short cy, WORD id, WORD atom,
               std::u16string_view title) {
    Align().Dword(style).Dword(0);
    Word(static_cast<WORD>(x)).Word(static_cast<WORD>(y)).Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy)).Word(id).Word(0xFFFF).Word(atom).Text(title).Word(0);
    return *this;
  }
  std::vector<std::uint8_t> bytes_;
};

// A centred form: an edit (the first tab stop), a default "Apply" (20) and "Cancel".
std::vector<std::uint8_t> FormTemplate() {
  Writer w;
  w.Dword(WS_POPUP | DS_CENTER | DS_SETFONT).Dword(0).Word(3);
  w.Word(0).Word(0).Word(120).Word(60).Word(0).Word(0).Text(u"Form").Word(8).Text(u"Arial");
  w.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 8, 8, 104, 12, 10, 0x81, u"");
  w.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 8, 36, 48, 14, 20, 0x80, u"Apply");
  w.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 64, 36, 48, 14, IDCANCEL, 0x80,
         u"Cancel");
  return w.bytes_;
}

// A 24-bit bottom-up bitmap: a blue to green gradient with a white frame.
std::vector<std::uint8_t> Picture() {
  Writer w;
  w.Dword(40).Dword(kPictureWidth).Dword(kPictureHeight).Word(1).Word(24).Dword(0);
  w.Dword(kPictureWidth * 3 * kPictureHeight).Dword(2835).Dword(2835).Dword(0).Dword(0);
  std::vector<std::uint8_t> bytes = w.bytes_;
  for (int row = kPictureHeight - 1; row >= 0; --row) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const bool frame = x == 0 || row == 0 || x == kPictureWidth - 1 || row == kPictureHeight - 1;
      const auto green = static_cast<std::uint8_t>(frame ? 255 : 60 + 5 * x);
      bytes.push_back(frame ? 255 : 200);  // blue
      bytes.push_back(green);
      bytes.push_back(frame ? 255 : 40);  // red
    }
  }
  return bytes;
}

struct Tables {
  std::vector<std::uint8_t> form = FormTemplate();
  std::vector<std::uint8_t> picture = Picture();
  std::vector<std::uint8_t> aboutCopy{std::begin(kAbout), std::end(kAbout)};
  std::vector<std::uint8_t> truncated{std::begin(kAbout), std::begin(kAbout) + 30};
  std::array<ResourceEntry, 7> entries{{
      {4, kMenuBarId, 0x0409, kMenu, sizeof kMenu},
      {10, kMenuBarId, 0x0409, kMenuBar, sizeof kMenuBar},
      {6, 2502, 0x0409, kStrings, sizeof kStrings},
      {5, kAboutId, 0x0409, kAbout, sizeof kAbout},
      {5, kFormId, 0x0409, form.data(), form.size()},
      {5, kTruncatedId, 0x0409, truncated.data(), truncated.size()},
      {2, kPictureId, 0x0409, picture.data(), picture.size()},
  }};
  handheld::ResourceModule module{entries.data(), entries.size()};
};

Tables& TheTables() {
  static Tables tables;
  return tables;
}

}  // namespace

const handheld::ResourceModule& ShellResources() {
  return TheTables().module;
}

HINSTANCE ShellInstance() {
  return handheld::InstanceOf(ShellResources());
}

const void* DialogTemplate(WORD id) {
  const auto bytes = handheld::FindResourceBytes(ShellInstance(), 5, id);
  return bytes ? bytes->data() : nullptr;
}

const void* AboutTemplateCopy() {
  return TheTables().aboutCopy.data();
}

}  // namespace shell_test
