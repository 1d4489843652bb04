// Whole user sessions of the decathlon program on the headless screen, a fresh platform for
// every input. The input's bytes become taps, drags, typed UTF-16 units (lone surrogates and
// pairs among them), keys and menu commands. After every step: each edit cell holds valid
// UTF-16, and typing never leaves a cell wider than its box; the total changes only with a
// press or a menu command, and then it is the sum of the points cells; a Save appends exactly
// one block to the log and nothing else writes to it.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/program/app_shell.h"
#include "handheld/headless_screen.h"
#include "handheld/platform_reset.h"
#include "handheld/resource_module.h"
#include "handheld/shell.h"
#include "handheld/utf8.h"
#include "scoring/row_calculations.h"
#include "window/keyboard_owner.h"
#include "windows.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "session fault: %s\n", what);
  __builtin_trap();
}

// The input's bytes, read one at a time; zeros once they run out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  unsigned Next() { return at_ < size_ ? data_[at_++] : 0u; }
  unsigned Next16() { return Next() | (Next() << 8); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::u16string TextOf(HWND window) {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool IsValidUtf16(const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xDC00 && c <= 0xDFFF) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return true;
}

// One screen serves every input; the platform behind it is reset for each.
handheld::HeadlessScreen& SharedScreen() {
  static handheld::HeadlessScreen screen;
  return screen;
}

// The program on a thread of its own, as a user meets it, with its controls in creation order:
// five per row, then the total label, the total value and the page toggle.
class Session {
 public:
  Session() : screen_(SharedScreen()) {
    handheld::ResetPlatform();
    handheld::InstallShell();
    ui_ = std::thread([this] {
      result_ = WinMain(handheld::InstanceOf(ProgramResources()), nullptr, nullptr, SW_SHOW);
      finished_ = true;
    });
    Idle();
    for (HWND c = GetWindow(MainWindow, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      controls_.push_back(c);
    }
    rows_ = ProgramEdition().eventCount;
    Require(static_cast<int>(controls_.size()) >= 5 * rows_ + 2, "the sheet's controls");
  }
  ~Session() {
    if (!finished_) screen_.Close();
    ui_.join();
    handheld::ResetPlatform();
  }

  void Idle() {
    for (int waited = 0; waited < 10000; waited += 20) {
      if (finished_ || screen_.WaitIdle(std::chrono::milliseconds(20))) return;
    }
    Require(false, "the program did not come to rest");
  }

  handheld::HeadlessScreen& Screen() { return screen_; }
  bool Finished() const { return finished_; }
  int Result() const { return result_; }
  const std::vector<HWND>& Controls() const { return controls_; }
  HWND Cell(int row, int column) const { return controls_[5 * row + column]; }
  HWND Total() const { return controls_[5 * rows_ + 1]; }
  int Rows() const { return rows_; }

  bool IsSheetButton(HWND window) const {
    if (window == nullptr || GetParent(window) != MainWindow) return false;
    const LONG tag = GetWindowLongW(window, GWL_USERDATA);
    return tag >= 100 && tag < 400;
  }
  bool IsEditCell(HWND window) const {
    for (int row = 0; row < rows_; ++row) {
      if (window == Cell(row, 1) || window == Cell(row, 4)) return true;
    }
    return false;
  }
  std::u16string SumOfPoints() const {
    std::vector<std::string> points;
    for (int row = 0; row < rows_; ++row) {
      points.push_back(handheld::Utf8FromUtf16(TextOf(Cell(row, 4))));
    }
    return handheld::Utf16FromUtf8(TotalFromPointsTexts(points));
  }
  int RowsWithPoints() const {
    int count = 0;
    for (int row = 0; row < rows_; ++row) count += !TextOf(Cell(row, 4)).empty();
    return count;
  }

 private:
  handheld::HeadlessScreen& screen_;
  std::thread ui_;
  std::atomic<bool> finished_{false};
  int result_ = -1;
  std::vector<HWND> controls_;
  int rows_ = 0;
};

// The text of an edit cell, a pixel of margin and the border on each side, within its width;
// measured in the font the program's colour answer selects.
bool FitsItsBox(HWND cell) {
  const std::u16string text = TextOf(cell);
  HDC dc = GetDC(cell);
  SendMessageW(MainWindow, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(cell));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  ReleaseDC(cell, dc);
  RECT client{};
  GetClientRect(cell, &client);
  return size.cx <= client.right - client.left - 4;
}

std::filesystem::path LogPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         std::u16string(ProgramEdition().logFileName);
}

std::uintmax_t LogSize() {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(LogPath(), error);
  return error ? 0 : size;
}

std::string LogFrom(std::uintmax_t offset) {
  std::FILE* file = std::fopen(LogPath().c_str(), "rb");
  if (file == nullptr) return {};
  std::fseek(file, static_cast<long>(offset), SEEK_SET);
  std::string bytes;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

std::size_t CountLines(const std::string& block) {
  std::size_t lines = 0;
  for (std::size_t at = block.find("\r\n"); at != std::string::npos;
       at = block.find("\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

// What a step did, as far as the test can tell beforehand.
enum class Effect { None, Press, Save, Unknown };

constexpr UINT kKeys[] = {VK_BACK, VK_DELETE, VK_LEFT,   VK_RIGHT, VK_HOME,
                          VK_END,  VK_RETURN, VK_ESCAPE, VK_TAB,   VK_SPACE};
constexpr char16_t kMarkCharacters[] = u"0123456789.:'\" +-e";

POINT PointIn(HWND window, Bytes& bytes) {
  RECT r;
  GetWindowRect(window, &r);
  const int width = std::max<int>(1, r.right - r.left);
  const int height = std::max<int>(1, r.bottom - r.top);
  return POINT{r.left + static_cast<LONG>(bytes.Next() % width),
               r.top + static_cast<LONG>(bytes.Next() % height)};
}

POINT AnyPoint(Bytes& bytes) {
  return POINT{static_cast<LONG>(bytes.Next() * 240 / 256),
               static_cast<LONG>(bytes.Next16() % 320)};
}

// A tap (or a press released at `up`) at a button presses it when nothing holds the stylus
// and no box has disabled the sheet; while a menu is open a tap may choose one of its items.
Effect TapEffect(const Session& s, POINT down, POINT up) {
  if (GetCapture() != nullptr) return Effect::Unknown;
  // The keypad's Enter presses a row button and its undo puts cells back.
  constexpr RECT kKeypadUndo{200, 254, 240, 274}, kKeypadEnter{120, 274, 240, 294};
  if (PtInRect(&kKeypadUndo, down) || PtInRect(&kKeypadEnter, down)) return Effect::Unknown;
  HWND target = WindowFromPoint(down);
  if (!s.IsSheetButton(target) || !IsWindowEnabled(MainWindow)) return Effect::None;
  RECT r;
  GetWindowRect(target, &r);
  return PtInRect(&r, up) ? Effect::Press : Effect::None;
}

// Runs one step; returns what it did.
Effect Step(Session& s, Bytes& bytes) {
  handheld::HeadlessScreen& screen = s.Screen();
  switch (bytes.Next() % 8) {
    case 0: {
      const POINT p = AnyPoint(bytes);
      const Effect effect = TapEffect(s, p, p);
      screen.Tap(p.x, p.y);
      return effect;
    }
    case 1: {
      const auto& controls = s.Controls();
      const POINT p = PointIn(controls[bytes.Next() % controls.size()], bytes);
      const Effect effect = TapEffect(s, p, p);
      screen.Tap(p.x, p.y);
      return effect;
    }
    case 2: {
      const auto& controls = s.Controls();
      const POINT down = PointIn(controls[bytes.Next() % controls.size()], bytes);
      const POINT up = AnyPoint(bytes);
      const Effect effect = TapEffect(s, down, up);
      screen.Press(down.x, down.y);
      screen.Move((down.x + up.x) / 2, (down.y + up.y) / 2);
      screen.Release(up.x, up.y);
      return effect;
    }
    case 3:
      screen.Type(
          std::u16string(1, kMarkCharacters[bytes.Next() % (sizeof kMarkCharacters / 2 - 1)]));
      return Effect::None;
    case 4:
      screen.Type(std::u16string(1, static_cast<char16_t>(bytes.Next16())));
      return Effect::None;
    case 5: {
      const unsigned above = 0x10000 + (bytes.Next16() << 4 | (bytes.Next() & 0xF));
      const char32_t code = above > 0x10FFFF ? 0x1F600 : above;
      const std::u16string pair{static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)),
                                static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF))};
      screen.Type(pair);
      return Effect::None;
    }
    case 6: {
      const unsigned pick = bytes.Next();
      const UINT key = kKeys[pick % (sizeof kKeys / sizeof kKeys[0])];
      const bool shift = (pick & 0x80) != 0;
      Effect effect = Effect::None;
      if (GetCapture() != nullptr) {
        effect = Effect::Unknown;
      } else if (key == VK_SPACE && s.IsSheetButton(GetFocus()) && IsWindowEnabled(MainWindow)) {
        effect = Effect::Press;
      } else if (key == VK_RETURN && handheld::KeyboardOwner() != nullptr) {
        effect = Effect::Unknown;  // an open menu chooses its highlighted item
      } else if (key == VK_RETURN && s.IsEditCell(GetFocus()) && IsWindowEnabled(MainWindow)) {
        effect = Effect::Press;  // Enter in a cell presses the row's button
      }
      if (shift) screen.KeyDown(VK_SHIFT);
      screen.Key(key);
      if (shift) screen.KeyUp(VK_SHIFT);
      return effect;
    }
    default: {
      // File > Save, Help > About, and now and then File > Exit.
      const unsigned pick = bytes.Next() % 9;
      const bool save = pick < 4;
      const bool exit = pick == 8;
      Effect effect = save ? Effect::Save : Effect::Press;
      if (GetCapture() != nullptr) effect = Effect::Unknown;
      if (!IsWindowEnabled(MainWindow) || GetActiveWindow() != MainWindow) effect = Effect::None;
      const POINT button = save || exit ? POINT{12, 307} : POINT{45, 307};
      screen.Tap(button.x, button.y);
      s.Idle();
      const int items = save || exit ? 2 : 1;
      const int top = 294 - handheld::kMenuItemHeight * items;
      screen.Tap(button.x + 10, top + (exit ? handheld::kMenuItemHeight : 0) + 10);
      return effect;
    }
  }
}

}  // namespace

// A session leaves a few allocations to the next one (the layer's caches), so libFuzzer's leak
// check after each input would scan the whole heap every time and leave a few inputs a second;
// it is turned off here (a later -detect_leaks=1 on the command line still wins), and
// LeakSanitizer still reports leaks when the run ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static char flag[] = "-detect_leaks=0";
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, flag);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::filesystem::remove(LogPath());
  Session s;
  Bytes bytes(data, size);
  std::u16string total = TextOf(s.Total());
  Require(total == u"0", "the total starts at 0");
  std::uintmax_t logSize = LogSize();
  for (int steps = 0; steps < 64 && !bytes.Empty() && !s.Finished(); ++steps) {
    HWND focus = GetFocus();
    const std::u16string focusText = s.IsEditCell(focus) ? TextOf(focus) : std::u16string();
    const Effect effect = Step(s, bytes);
    s.Idle();

    for (int row = 0; row < s.Rows(); ++row) {
      for (int column : {1, 4}) {
        Require(IsValidUtf16(TextOf(s.Cell(row, column))), "a cell holds valid UTF-16");
      }
    }
    // Typing checks each character against the room left; the program's own results may be
    // wider, and typing into them only shortens them.
    if (s.IsEditCell(focus) && GetFocus() == focus && TextOf(focus).size() > focusText.size()) {
      Require(FitsItsBox(focus), "typed text fits its cell");
    }

    const std::u16string now = TextOf(s.Total());
    if (effect == Effect::Press || effect == Effect::Save) {
      Require(now == s.SumOfPoints(), "the total is the sum of the points cells after a press");
    } else if (effect == Effect::None) {
      Require(now == total, "the total changes only with a press or a menu command");
    }
    total = now;

    const std::uintmax_t size = LogSize();
    if (effect == Effect::Save) {
      const std::string block = LogFrom(logSize);
      Require(CountLines(block) == static_cast<std::size_t>(s.RowsWithPoints()) + 1,
              "a Save appends one line per row with points and the total");
      std::string last = ",\"";
      for (char16_t c : now) last.push_back(static_cast<char>(c));
      Require(block.ends_with(last + "\"\r\n"), "the block ends with the total");
    } else if (effect == Effect::None || effect == Effect::Press) {
      Require(size == logSize, "only a Save writes to the log");
    }
    logSize = size;
  }
  if (s.Finished()) Require(s.Result() == 0, "WinMain returns 0");
  return 0;
}
