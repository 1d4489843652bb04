// Painting: every invalid area is painted through the whole window tree from the bottom up,
// each window clipped to the area and to its visible part; then the screen is presented.
#include "window/painting.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "base/ui_state.h"
#include "gdi/device_context.h"
#include "gdi/gdi_objects.h"
#include "window/presenter.h"
#include "window/window_events.h"
#include "window/window_state.h"

namespace handheld {
namespace {

struct PaintInProgress {
  HWND hwnd;
  RECT clip;  // screen coordinates
};

struct PaintState {
  std::vector<PaintInProgress> painting;  // the windows inside WM_PAINT, innermost last
  std::vector<HDC> openDCs;               // from BeginPaint and GetDC, not yet given back
  std::vector<RECT> changedSincePresent;  // screen areas painted since the last frame
  HICON presentedIcon = nullptr;          // the icon whose pixels iconImage holds
  std::shared_ptr<const IconImage> iconImage;
  // The windows to paint as the layout was at targetsVersion (wm::WindowManager::layoutVersion).
  std::shared_ptr<const std::vector<wm::PaintTarget>> targets;
  std::uint64_t targetsVersion = 0;
};

PaintState& State() {
  return Ui().Get<PaintState>();
}

std::atomic<bool> presentRequested{true};

// Past this many changed areas a frame names their bounding box instead.
constexpr std::size_t kMaxChangedAreas = 32;

// Painting a window may invalidate more; a few rounds settle any sane program, and a window
// that invalidates itself whenever it paints cannot stall the loop.
constexpr int kMaxPaintRounds = 8;

void FillDesktop(const RECT& area) {
  Framebuffer& screen = Screen();
  const RECT r = Intersect(area, RECT{0, 0, screen.width, screen.height});
  for (LONG y = r.top; y < r.bottom; ++y) {
    auto row = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
    std::fill(row + r.left, row + r.right, kDesktopPixel);
  }
}

HDC OpenDC(POINT origin, const RECT& clip) {
  HDC dc = CreateScreenDC(origin, clip);
  if (dc != nullptr) State().openDCs.push_back(dc);
  return dc;
}

bool CloseDC(HDC dc) {
  auto& open = State().openDCs;
  auto it = std::ranges::find(open, dc);
  if (dc == nullptr || it == open.end()) return false;
  open.erase(it);
  DestroyScreenDC(dc);
  return true;
}

void PaintWindow(HWND hwnd, const RECT& clip) {
  const wm::Window* w = wm::Find(hwnd);
  if (w == nullptr) return;
  const POINT origin = wm::ScreenOrigin(*w);
  HDC erase = OpenDC(origin, clip);
  SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(erase), 0);
  CloseDC(erase);
  if (wm::Find(hwnd) == nullptr) return;
  State().painting.push_back({hwnd, clip});
  SendMessageW(hwnd, WM_PAINT, 0, 0);
  auto& painting = State().painting;
  auto it = std::ranges::find_if(painting.rbegin(), painting.rend(),
                                 [&](const auto& p) { return p.hwnd == hwnd; });
  if (it != painting.rend()) painting.erase(std::next(it).base());
}

void NoteChanged(const RECT& area) {
  const RECT r = Intersect(area, kScreenRect);
  if (RectEmpty(r)) return;
  auto& changed = State().changedSincePresent;
  changed.push_back(r);
  if (changed.size() <= kMaxChangedAreas) return;
  RECT bounds = changed.front();
  for (const RECT& c : changed) UnionRect(&bounds, &bounds, &c);
  changed.assign(1, bounds);
}

// The windows and their areas are found again only after the layout changed. When a window's
// painting changes it, the windows after that one are looked at afresh.
void PaintArea(const RECT& area) {
  FillDesktop(area);
  PaintState& state = State();
  const std::uint64_t version = wm::Manager().layoutVersion;
  if (state.targets == nullptr || state.targetsVersion != version) {
    state.targets = std::make_shared<const std::vector<wm::PaintTarget>>(wm::PaintTargets());
    state.targetsVersion = version;
  }
  const auto targets = state.targets;  // a painting that changes the layout replaces the list
  for (const wm::PaintTarget& target : *targets) {
    const RECT visible =
        wm::Manager().layoutVersion == version ? target.visible : wm::VisibleArea(target.hwnd);
    const RECT clip = Intersect(visible, area);
    if (!RectEmpty(clip)) PaintWindow(target.hwnd, clip);
  }
  NoteChanged(area);
}

// The pixels are read once per icon, so that a frame hands on the same image while the icon
// stays.
std::shared_ptr<const IconImage> IconImageOf(HICON icon) {
  PaintState& state = State();
  if (icon == state.presentedIcon && (icon == nullptr || state.iconImage)) return state.iconImage;
  state.presentedIcon = icon;
  state.iconImage = nullptr;
  IconImage image;
  if (icon != nullptr && GetIconPixels(icon, &image.width, &image.height, &image.argb)) {
    state.iconImage = std::make_shared<const IconImage>(std::move(image));
  }
  return state.iconImage;
}

FrameInfo CurrentFrameInfo(bool wholeScreen) {
  FrameInfo info;
  info.title = PresentedTitle();
  const wm::Window* main = wm::Find(wm::MainWindow());
  info.icon = IconImageOf(main != nullptr ? main->windowClass->icon : nullptr);
  auto& changed = State().changedSincePresent;
  if (wholeScreen) changed.assign(1, kScreenRect);
  info.changed = std::move(changed);
  changed.clear();
  return info;
}

}  // namespace

void PaintInvalidAreas() {
  for (int round = 0; round < kMaxPaintRounds; ++round) {
    const std::vector<RECT> areas = wm::TakeInvalidAreas();
    if (areas.empty()) return;
    for (const RECT& area : areas) PaintArea(area);
  }
}

void PresentPainted() {
  Presenter* presenter = CurrentPresenter();
  if (presenter == nullptr) return;
  const bool requested = presentRequested.exchange(false);
  if (!requested && State().changedSincePresent.empty()) return;
  presenter->Present(Screen(), CurrentFrameInfo(requested));
}

void PaintAndPresent() {
  wm::TellTitleListeners();
  PaintInvalidAreas();
  PresentPainted();
}

void RequestPresent() {
  presentRequested = true;
}

namespace wm {

void ClearScreen() {
  PaintState& state = State();
  for (HDC dc : state.openDCs) DestroyScreenDC(dc);
  state.openDCs.clear();
  FillDesktop(kScreenRect);
  RequestPresent();
}

}  // namespace wm
}  // namespace handheld

using handheld::wm::Find;

// Inside WM_PAINT the DC is clipped to the area being painted; elsewhere to the window's
// visible part.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  const handheld::wm::Window* w = Find(hwnd);
  if (w == nullptr || ps == nullptr) return nullptr;
  const auto& painting = handheld::State().painting;
  auto it = std::ranges::find_if(painting.rbegin(), painting.rend(),
                                 [&](const auto& p) { return p.hwnd == hwnd; });
  const RECT clip = it != painting.rend() ? it->clip : handheld::wm::VisibleArea(hwnd);
  const POINT origin = handheld::wm::ScreenOrigin(*w);
  *ps = PAINTSTRUCT{};
  ps->hdc = handheld::OpenDC(origin, clip);
  ps->fErase = FALSE;
  if (!handheld::RectEmpty(clip)) {
    ps->rcPaint = RECT{clip.left - origin.x, clip.top - origin.y, clip.right - origin.x,
                       clip.bottom - origin.y};
  }
  return ps->hdc;
}

BOOL EndPaint(HWND /*hwnd*/, const PAINTSTRUCT* ps) {
  if (ps == nullptr) return FALSE;
  return handheld::CloseDC(ps->hdc) ? TRUE : FALSE;
}

HDC GetDC(HWND hwnd) {
  if (hwnd == nullptr) return handheld::OpenDC(POINT{0, 0}, handheld::kScreenRect);
  const handheld::wm::Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  return handheld::OpenDC(handheld::wm::ScreenOrigin(*w), handheld::wm::VisibleArea(hwnd));
}

int ReleaseDC(HWND /*hwnd*/, HDC hdc) {
  return handheld::CloseDC(hdc) ? 1 : 0;
}

// Paints the window's pending area at once, through every window that overlaps it, and shows
// it, as a handheld's screen shows what is drawn the moment it is drawn.
BOOL UpdateWindow(HWND hwnd) {
  if (Find(hwnd) == nullptr) return FALSE;
  const RECT area = handheld::wm::VisibleArea(hwnd);
  if (handheld::RectEmpty(area)) return TRUE;
  const std::vector<RECT> pending = handheld::wm::TakeInvalidAreasWithin(area);
  for (const RECT& r : pending) handheld::PaintArea(r);
  if (!pending.empty()) handheld::PresentPainted();
  return TRUE;
}
