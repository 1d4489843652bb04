// The recording parent window and the fixture's helpers.
#include "controls_fixture.h"

#include <algorithm>
#include <vector>

#include "handheld/platform_reset.h"
#include "handheld/shell.h"

namespace controls_test {
namespace {

// Keeps one record of what the parent window hears and gives the tests their means to act on
// controls and look at the result. SetUp starts the platform afresh, fills the record with the
// font and brush, and then creates the parent, whose window procedure writes into that same
// record. Tests send input in a control's own coordinates; it is turned into screen coordinates
// and followed by Idle, and pixels are read back from the screen.
struct ParentRecord {
  std::vector<Notification> notifications;
  std::vector<ColourQuestion> colourQuestions;
  std::function<void(const Notification&)> onCommand;
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
};

// A window procedure is a plain function with no fixture at hand, so both sides reach the record
// through this single static object.
ParentRecord& Record() {
  static ParentRecord record;
  return record;
}

std::u16string TextOf(HWND hwnd) {
  // The reported length leaves out the terminator, hence the extra unit. An empty text still gets
  // a buffer of one and yields an empty string.
  std::vector<WCHAR> buffer(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
  const int copied = GetWindowTextW(hwnd, buffer.data(), static_cast<int>(buffer.size()));
  return std::u16string(buffer.data(), static_cast<std::size_t>(copied));
}

// The programs' colour hook: transparent text in the hook colour and font on the brush.
LRESULT AnswerColours(UINT msg, WPARAM wParam, LPARAM lParam) {
  HDC dc = reinterpret_cast<HDC>(wParam);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kHookText);
  // The font that the control had selected before asking is recorded, so a test can check it.
  HGDIOBJ before = SelectObject(dc, Record().font);
  Record().colourQuestions.push_back({msg, reinterpret_cast<HWND>(lParam), before});
  return reinterpret_cast<LRESULT>(Record().brush);
}

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND: {
      HWND from = reinterpret_cast<HWND>(lParam);
      // Focus and text are taken now, since both may have changed by the time a test reads the
      // record.
      Record().notifications.push_back(
          {LOWORD(wParam), HIWORD(wParam), from, GetFocus(), from ? TextOf(from) : u""});
      // Called after recording, so a handler finds its own notification already in the list.
      if (Record().onCommand) Record().onCommand(Record().notifications.back());
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return AnswerColours(msg, wParam, lParam);
    case WM_CTLCOLORBTN:
      // As the programs do: buttons keep the platform's look.
      Record().colourQuestions.push_back({msg, reinterpret_cast<HWND>(lParam), nullptr});
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

int Luminance(std::uint32_t pixel) {
  const int r = (pixel >> 16) & 0xFF;
  const int g = (pixel >> 8) & 0xFF;
  const int b = pixel & 0xFF;
  // The weights add up to 1000, so the result stays within 0 to 255, and a grey such as 0xC0C0C0
  // gives its own level, 192.
  return (r * 299 + g * 587 + b * 114) / 1000;
}

bool Near(std::uint32_t pixel, COLORREF colour, int tolerance) {
  const std::uint32_t want = Pixel(colour);
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((pixel >> shift) & 0xFF);
    const int b = static_cast<int>((want >> shift) & 0xFF);
    // Each channel is judged alone and the limit is inclusive: with a tolerance of 8, 100 matches
    // 108 but not 109.
    if (a - b > tolerance || b - a > tolerance) return false;
  }
  return true;
}

void ControlsTest::SetUp() {
  handheld::ResetPlatform();
  handheld::InstallShell();
  screen_ = std::make_unique<handheld::HeadlessScreen>();
  // Must come before the parent is created, because its procedure may use the record from the
  // first message on.
  Record() = ParentRecord{};

  LOGFONTW font{};
  font.lfHeight = 12;
  font.lfWeight = FW_NORMAL;
  const std::u16string face = u"San Serif";
  // The structure was zeroed, so the copied name stays terminated.
  std::copy(face.begin(), face.end(), font.lfFaceName);
  hookFont_ = CreateFontIndirectW(&font);
  hookBrush_ = CreateSolidBrush(kBackground);
  Record().font = hookFont_;
  Record().brush = hookBrush_;

  WNDCLASSW wc{};
  wc.lpfnWndProc = ParentProc;
  wc.hbrBackground = hookBrush_;
  wc.lpszClassName = u"ControlsTestParent";
  ASSERT_NE(RegisterClassW(&wc), 0);
  parent_ = CreateWindowExW(0, u"ControlsTestParent", u"Controls", WS_VISIBLE, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr,
                            nullptr);
  ASSERT_NE(parent_, nullptr);
}

void ControlsTest::TearDown() {
  DeleteObject(hookFont_);
  DeleteObject(hookBrush_);
  handheld::ResetPlatform();
  // Also drops the command handler, which may refer to local variables of the finished test.
  Record() = ParentRecord{};
  screen_.reset();
}

HWND ControlsTest::Create(LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width,
                          int height) {
  // WS_VISIBLE is left to the caller. The null menu argument gives the child the identifier 0.
  return CreateWindowExW(0, className, text, WS_CHILD | style, x, y, width, height, parent_,
                         nullptr, nullptr, nullptr);
}

std::u16string ControlsTest::Text(HWND hwnd) const {
  return TextOf(hwnd);
}

namespace {
POINT OnScreen(HWND control, int x, int y) {
  POINT p{x, y};
  // Points outside the control, even negative ones, are converted just the same, which lets a
  // stylus path leave it.
  ClientToScreen(control, &p);
  return p;
}
}  // namespace

void ControlsTest::Tap(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  screen_->Tap(p.x, p.y);
  Idle();
}

void ControlsTest::Press(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  screen_->Press(p.x, p.y);
  Idle();
}

void ControlsTest::Move(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  screen_->Move(p.x, p.y);
  Idle();
}

void ControlsTest::Release(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  screen_->Release(p.x, p.y);
  Idle();
}

std::uint32_t ControlsTest::PixelOf(HWND control, int x, int y) const {
  const POINT p = OnScreen(control, x, y);
  return screen_->Pixel(p.x, p.y);
}

void ControlsTest::Snapshot(const std::string& name) const {
  screen_->SavePng("controls-" + name + ".png");
}

int ControlsTest::HookTextWidth(std::u16string_view text) const {
  HDC dc = GetDC(parent_);
  HGDIOBJ before = SelectObject(dc, hookFont_);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  // The earlier font goes back in before the DC is released, so the hook font is not left selected
  // there.
  SelectObject(dc, before);
  ReleaseDC(parent_, dc);
  return size.cx;
}

RECT ControlsTest::Bounds(HWND control, const std::function<bool(std::uint32_t)>& match,
                          const RECT* area) const {
  RECT client{};
  GetClientRect(control, &client);
  const RECT within = area != nullptr ? *area : client;
  // Starts inside out, so the first match sets all four sides: a lone pixel at (5, 7) gives 5, 7,
  // 6, 8. With no match, left stays at or beyond right and the zero rectangle is returned.
  RECT found{within.right, within.bottom, within.left, within.top};
  for (int y = within.top; y < within.bottom; ++y) {
    for (int x = within.left; x < within.right; ++x) {
      if (!match(PixelOf(control, x, y))) continue;
      found.left = std::min<LONG>(found.left, x);
      found.top = std::min<LONG>(found.top, y);
      found.right = std::max<LONG>(found.right, x + 1);
      found.bottom = std::max<LONG>(found.bottom, y + 1);
    }
  }
  if (found.left >= found.right) return RECT{0, 0, 0, 0};
  return found;
}

int ControlsTest::Count(HWND control, const std::function<bool(std::uint32_t)>& match,
                        const RECT* area) const {
  RECT client{};
  GetClientRect(control, &client);
  const RECT within = area != nullptr ? *area : client;
  int count = 0;
  for (int y = within.top; y < within.bottom; ++y) {
    // A match adds 1 and a miss 0; right and bottom are exclusive, as in Bounds.
    for (int x = within.left; x < within.right; ++x) count += match(PixelOf(control, x, y));
  }
  return count;
}

std::vector<Notification>& ControlsTest::Notifications() {
  // This is the live list, not a copy, so it goes on growing and a caller can clear it between
  // steps.
  return Record().notifications;
}
std::vector<ColourQuestion>& ControlsTest::ColourQuestions() {
  return Record().colourQuestions;
}
void ControlsTest::OnCommand(std::function<void(const Notification&)> handler) {
  // Replaces any earlier handler; an empty function turns the call off.
  Record().onCommand = std::move(handler);
}

}  // namespace controls_test
