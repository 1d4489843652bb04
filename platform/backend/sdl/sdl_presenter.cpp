// The SDL2 presenter: a window surface filled by nearest-neighbour scaling (no renderer, so no
// OpenGL stack is loaded), and SDL events turned into the layer's raw input.
#include "backend/sdl/sdl_presenter.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "backend/desktop_mapping.h"
#include "backend/sdl/sdl_library.h"
#include "handheld/utf8.h"
#if HANDHELD_HAVE_X11
#include "backend/x11/x11_errors.h"
#endif
#include "win_messages.h"
#include "window/input_queue.h"

namespace handheld {
namespace {

const SdlLibrary* g_sdl = nullptr;  // set once SDL is loaded

const SdlLibrary& Sdl() {
  return *g_sdl;
}

// One wait takes at most this many host events, so that a flood of input (a stuck button, a
// generated storm) is worked off in bounded bites with a frame between them instead of piling
// up in the layer's queue.
constexpr int kMaxEventsPerWait = 1024;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { Sdl().FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

UINT VirtualKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_END:
      return VK_END;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_F10:
      return VK_F10;
    default:
      return 0;
  }
}

class SdlPresenter final : public Presenter {
 public:
  SdlPresenter(SDL_Window* window, int scale) : window_(window), scale_(scale) {
    Sdl().StartTextInput();
  }
  ~SdlPresenter() override {
    Sdl().StopTextInput();
    Sdl().DestroyWindow(window_);
    Sdl().Quit();
  }
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  void Present(const Framebuffer& screen, const FrameInfo& frame) override {
    if (frame.title != title_ || !shown_) {
      title_ = frame.title;
      Sdl().SetWindowTitle(window_, Utf8FromUtf16(title_).c_str());
    }
    if (frame.icon != icon_ || !shown_) {
      icon_ = frame.icon;
      SetIcon();
    }
    if (!shown_) {
      Sdl().ShowWindow(window_);
      shown_ = true;
    }
    last_ = screen;
    Draw(frame.changed);
  }

  void WaitForInput() override {
    // Input posted by someone else (a test, another part of the layer) needs no host event.
    if (HasInput()) return;
    // SDL reads the display connection at each look for events (SDL_WaitEvent, SDL_PollEvent),
    // taking all that the server has sent: it is asked only once what it read before is taken,
    // so that what comes meanwhile waits in the server instead of in SDL's queue. Nothing SDL
    // offers bounds that one read: its x11 driver takes in every event the server holds, and
    // at each key release looks through all of them for a repeat of the key, so that a backlog
    // of keys costs it the square of its length (10,000 keys that waited: 0.5 s; 30,000:
    // 4.7 s and 26 MB).
    // The layer's own X11 presenter, which reads in bounded bites, is the one used on X11
    // unless SDL_VIDEODRIVER names SDL's.
    SDL_Event event;
    bool posted = false;
    for (int taken = 0; taken < kMaxEventsPerWait; ++taken) {
      if (Sdl().PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) {
        if (posted || !Sdl().WaitEvent(&event)) return;
      }
      posted = Handle(event) || posted;
    }
  }

 private:
  // Scales the areas of the last frame into the window surface and sends only those.
  void Draw(const std::vector<RECT>& areas) {
    SDL_Surface* surface = Sdl().GetWindowSurface(window_);
    if (surface == nullptr) return;
    if (surface->w < last_.width * scale_ || surface->h < last_.height * scale_) return;
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                        surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    // A window surface of another layout gets the frame through a converting blit.
    if (!direct && !staging_) {
      staging_.reset(Sdl().CreateRGBSurfaceWithFormat(
          0, kScreenWidth * scale_, kScreenHeight * scale_, 32, SDL_PIXELFORMAT_RGB888));
    }
    SDL_Surface* target = direct ? surface : staging_.get();
    if (target == nullptr) return;
    std::vector<SDL_Rect> rects;
    if (SDL_MUSTLOCK(target)) Sdl().LockSurface(target);
    for (const RECT& area : areas) {
      const SDL_Rect rect{static_cast<int>(area.left) * scale_, static_cast<int>(area.top) * scale_,
                          static_cast<int>(area.right - area.left) * scale_,
                          static_cast<int>(area.bottom - area.top) * scale_};
      if (rect.w <= 0 || rect.h <= 0) continue;
      auto* corner = static_cast<unsigned char*>(target->pixels) +
                     static_cast<std::size_t>(rect.y) * target->pitch +
                     static_cast<std::size_t>(rect.x) * 4;
      ScaleArea(last_, area, scale_, reinterpret_cast<std::uint32_t*>(corner), target->pitch);
      rects.push_back(rect);
    }
    if (SDL_MUSTLOCK(target)) Sdl().UnlockSurface(target);
    if (!direct) {
      for (SDL_Rect rect : rects) Sdl().UpperBlit(staging_.get(), &rect, surface, &rect);
    }
    if (!rects.empty()) {
      Sdl().UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
  }

  void SetIcon() {
    if (icon_ == nullptr || icon_->width <= 0 || icon_->height <= 0) return;
    if (icon_->argb.size() != static_cast<std::size_t>(icon_->width) * icon_->height) return;
    // SDL only reads the pixels it is lent.
    auto* pixels = const_cast<std::uint32_t*>(icon_->argb.data());
    SurfacePtr surface(Sdl().CreateRGBSurfaceWithFormatFrom(
        pixels, icon_->width, icon_->height, 32, icon_->width * 4, SDL_PIXELFORMAT_ARGB8888));
    // SDL copies the pixels, so the surface may go at once.
    if (surface) Sdl().SetWindowIcon(window_, surface.get());
  }

  void PostStylus(InputEvent::Kind kind, int windowX, int windowY) {
    const POINT p = ScreenPointFromWindow(windowX, windowY, scale_);
    InputEvent input{kind};
    input.x = p.x;
    input.y = p.y;
    PostInput(input);
  }

  // Turns one host event into input; true when it posted any.
  bool Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        PostStylus(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::StylusDown
                                                     : InputEvent::Kind::StylusUp,
                   event.button.x, event.button.y);
        return true;
      case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return false;
        PostStylus(InputEvent::Kind::StylusMove, event.motion.x, event.motion.y);
        return true;
      case SDL_TEXTINPUT: {
        const std::u16string units = Utf16FromUtf8(event.text.text);
        for (char16_t unit : units) {
          InputEvent input{InputEvent::Kind::Character};
          input.ch = unit;
          PostInput(input);
        }
        return !units.empty();
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        UINT key = VirtualKeyOf(event.key.keysym.sym);
        // With Ctrl or Alt held a letter is a command key (Ctrl+S, Alt+F), not text; the
        // layer drops any text typed meanwhile.
        const SDL_Keycode sym = event.key.keysym.sym;
        if ((event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0 && sym >= SDLK_a &&
            sym <= SDLK_z) {
          key = static_cast<UINT>('A' + (sym - SDLK_a));
        }
        if (key == 0) return false;
        InputEvent input{event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown
                                                   : InputEvent::Kind::KeyUp};
        input.key = key;
        PostInput(input);
        return true;
      }
      case SDL_QUIT:
        PostInput(InputEvent{InputEvent::Kind::Close});
        return true;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          PostInput(InputEvent{InputEvent::Kind::Close});
          return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && shown_) Draw({kScreenRect});
        return false;
      default:
        return false;
    }
  }

  SDL_Window* window_;
  int scale_;
  bool shown_ = false;
  std::u16string title_;
  std::shared_ptr<const IconImage> icon_;
  Framebuffer last_;
  SurfacePtr staging_;
};

// SDL connects to the session bus at start-up; with no bus to be found libdbus would launch one
// (a dbus-launch child, and a leak it never frees). The program starts nothing, so it is told
// there is none.
void KeepDbusFromLaunchingABus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat bus {};
    if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The drivers SDL may try when the user names none: not those that show nothing to a person
// (SDL falls back to them when no display answers), nor one whose display is not set at all
// (a Wayland client looks for its socket in XDG_RUNTIME_DIR).
std::string DriversWorthTrying() {
  std::string list;
  for (int i = 0; i < Sdl().GetNumVideoDrivers(); ++i) {
    const std::string_view driver = Sdl().GetVideoDriver(i);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
    if (driver == "x11" && !IsSet("DISPLAY")) continue;
    if (driver == "wayland" && !IsSet("WAYLAND_DISPLAY") && !IsSet("XDG_RUNTIME_DIR")) continue;
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

std::string WhyNoDisplay() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  std::string why;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!IsSet(variable)) continue;
    why += (why.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
  }
  return why + ": no display server answers";
}

}  // namespace

std::unique_ptr<Presenter> OpenDesktopWindow(const std::string& program, int scale,
                                             std::string* error) {
  g_sdl = LoadSdl(error);
  if (g_sdl == nullptr) return nullptr;
  // The window surface must be the native framebuffer, not a texture of an OpenGL renderer.
  Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window's close button is the one close the program hears, not a second SDL_QUIT.
  Sdl().SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A calculator has no business keeping the screen saver away.
  Sdl().SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The server's implicit grab already brings a release outside the window; SDL's own capture
  // would add a grab and a round trip to every button event.
  Sdl().SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  KeepDbusFromLaunchingABus();
#if HANDHELD_HAVE_X11
  InstallX11ErrorHandlers(program);
#else
  (void)program;
#endif
  // A driver the user names in SDL_VIDEODRIVER is the user's choice (the variable outranks the
  // hint); otherwise only a display a person can see will do.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const std::string drivers = DriversWorthTrying();
    if (drivers.empty()) {
      if (error != nullptr) *error = WhyNoDisplay();
      return nullptr;
    }
    Sdl().SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error != nullptr) *error = IsSet("SDL_VIDEODRIVER") ? Sdl().GetError() : WhyNoDisplay();
    return nullptr;
  }
  SDL_Window* window =
      Sdl().CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kScreenWidth * scale,
                         kScreenHeight * scale, SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    if (error != nullptr) *error = Sdl().GetError();
    Sdl().Quit();
    return nullptr;
  }
  return std::make_unique<SdlPresenter>(window, scale);
}

std::string SdlVideoDriver() {
  if (g_sdl == nullptr) return "";
  const char* driver = Sdl().GetCurrentVideoDriver();
  return driver != nullptr ? driver : "";
}

}  // namespace handheld
