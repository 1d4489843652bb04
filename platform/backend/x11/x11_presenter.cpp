// The X11 presenter (see x11_presenter.h). One connection, atoms fetched in one round trip, no
// round trip per frame: the pixels of the painted areas that differ from the window's go out
// scaled, through memory shared with a server on this machine (x11_shared_pixels.h) or in
// bands through the connection, bands of one colour as filled rectangles, and the window is
// mapped and drawn in the same flush. Events are read in bounded bites (x11_event_source.h).
// The input method (with the locale's Compose table, whose reading is most of a start's work)
// opens at the first key press that needs it: a dead key, the compose key, a character beyond
// Latin-1; never for a user who types only Latin-1.
#include "backend/x11/x11_presenter.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "backend/desktop_mapping.h"
#include "backend/x11/x11_errors.h"
#include "backend/x11/x11_event_source.h"
#include "backend/x11/x11_library.h"
#include "backend/x11/x11_shared_pixels.h"
#include "handheld/utf16.h"
#include "handheld/utf8.h"
#include "win_messages.h"
#include "win_rectangles.h"
#include "window/input_queue.h"

namespace handheld {
namespace {

// One wait takes at most this many X events, so that a flood is worked off in bounded bites
// with a frame between them (the fewer frames, the sooner it is worked off); the rest waits in
// the server.
constexpr int kMaxEventsPerWait = 1024;
// Screen rows scaled and sent per request.
constexpr int kBandRows = 16;
// Rows of one colour go as a filled rectangle when they make the whole area or at least this
// many screen pixels: a smaller run (the blank rows of a text box) costs more as requests of its
// own, the area cut around it, than as pixels.
constexpr LONG kMinFillPixels = 4096;
// More changed areas than this are sent as the one area around them all.
constexpr std::size_t kMaxAreas = 16;
// Screen rows whose pixels the memory shared with a server on this machine holds, at the
// window's scale: a keypad's band and the areas of a click that come with it.
constexpr int kSharedRows = 96;
// How long the connection stays quiet before that memory is asked for.
constexpr int kQuietBeforeSharing = 100;

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | Button1MotionMask |
                            KeyPressMask | KeyReleaseMask | StructureNotifyMask | FocusChangeMask;

enum AtomIndex {
  kProtocols,
  kDeleteWindow,
  kNetWmName,
  kUtf8String,
  kNetWmIcon,
  kNetWmPid,
  kAtoms
};
const char* const kAtomNames[kAtoms] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME",
                                        "UTF8_STRING",  "_NET_WM_ICON",     "_NET_WM_PID"};

UINT VirtualKeyOf(KeySym sym) {
  switch (sym) {
    case XK_BackSpace:
      return VK_BACK;
    case XK_Delete:
    case XK_KP_Delete:
      return VK_DELETE;
    case XK_Left:
    case XK_KP_Left:
      return VK_LEFT;
    case XK_Right:
    case XK_KP_Right:
      return VK_RIGHT;
    case XK_Up:
    case XK_KP_Up:
      return VK_UP;
    case XK_Down:
    case XK_KP_Down:
      return VK_DOWN;
    case XK_Home:
    case XK_KP_Home:
      return VK_HOME;
    case XK_End:
    case XK_KP_End:
      return VK_END;
    case XK_Return:
    case XK_KP_Enter:
      return VK_RETURN;
    case XK_Escape:
      return VK_ESCAPE;
    case XK_Tab:
    case XK_ISO_Left_Tab:
      return VK_TAB;
    case XK_Shift_L:
    case XK_Shift_R:
      return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R:
      return VK_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
      return VK_MENU;
    case XK_F10:
      return VK_F10;
    default:
      return 0;
  }
}

// Keys whose text Xlib gives without an input method: the Latin-1 characters and the function,
// keypad and modifier keys. Dead keys, the compose key, the keys of input methods and the
// characters of other scripts (legacy keysyms or Unicode ones) need it.
bool KeyNeedsInputMethod(KeySym sym) {
  if (sym == NoSymbol || sym < 0x100) return false;
  if ((sym & 0xFF000000) == 0x01000000) return true;      // a Unicode keysym beyond Latin-1
  if (sym >= 0xFE50 && sym <= 0xFEFF) return true;        // dead keys
  if (sym >= XK_Multi_key && sym <= 0xFF3F) return true;  // compose, Kanji, Hangul keys
  return sym < 0xFD00;                                    // legacy script keysyms
}

std::string_view Setting(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

// The input method server XMODIFIERS names (@im=NAME), if any; "none" and "local" name Xlib's
// own.
bool InputMethodServerNamed() {
  const std::string_view modifiers = Setting("XMODIFIERS");
  const auto at = modifiers.find("@im=");
  if (at == std::string_view::npos) return false;
  std::string_view name = modifiers.substr(at + 4);
  name = name.substr(0, name.find('@'));
  return !name.empty() && name != "none" && name != "local";
}

// Whether any key may start what the input method turns into text: with an input method
// server, with a Compose table of the user's own, and in the one locale whose table composes
// from plain keys (Amharic: Ethiopic syllables from Latin letters).
bool EveryKeyNeedsInputMethod() {
  static const bool every = [] {
    if (InputMethodServerNamed() || !Setting("XCOMPOSEFILE").empty()) return true;
    const std::string_view home = Setting("HOME");
    if (!home.empty() && access((std::string(home) + "/.XCompose").c_str(), F_OK) == 0) {
      return true;
    }
    std::string_view locale = Setting("LC_ALL");
    if (locale.empty()) locale = Setting("LC_CTYPE");
    if (locale.empty()) locale = Setting("LANG");
    return locale == "am" || locale.starts_with("am_");
  }();
  return every;
}

// Where a visual's channel sits: the shift of its mask's lowest bit and the mask's width.
struct Channel {
  int shift = 0;
  int bits = 0;
  explicit Channel(unsigned long mask) {
    while (mask != 0 && (mask & 1) == 0) mask >>= 1, ++shift;
    while (mask & 1) mask >>= 1, ++bits;
  }
  unsigned long Place(std::uint32_t value8) const {
    return bits >= 8 ? static_cast<unsigned long>(value8) << (shift + bits - 8)
                     : static_cast<unsigned long>(value8 >> (8 - bits)) << shift;
  }
};

class X11Presenter final : public Presenter {
 public:
  X11Presenter(Display* display, int scale, const std::string& program)
      : display_(display),
        scale_(scale),
        visual_(DefaultVisual(display, DefaultScreen(display))),
        depth_(DefaultDepth(display, DefaultScreen(display))),
        band_(static_cast<std::size_t>(kScreenWidth) * scale * kBandRows * scale),
        events_(display) {
    X().InternAtoms(display_, const_cast<char**>(kAtomNames), kAtoms, False, atoms_);
    CreateWindow(program);
  }
  ~X11Presenter() override {
    if (ic_ != nullptr) X().DestroyIC(ic_);
    if (im_ != nullptr) X().CloseIM(im_);
    if (!gone_) X().DestroyWindow(display_, window_);
    X().CloseDisplay(display_);
  }
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  void Present(const Framebuffer& screen, const FrameInfo& frame) override {
    if (frame.title != title_ || !shown_) SetTitle(frame.title);
    if (frame.icon != icon_) SetIcon(frame.icon);
    // Only what differs from the frame the window shows goes, whichever way: a frame through
    // shared memory may find the memory still in use and go through the connection, whose
    // writes, when the server is slow to read them, have XCB read every event it has sent.
    std::vector<RECT> areas;
    if (!shown_) {
      last_ = screen;
      areas = {kScreenRect};
    } else {
      for (const RECT& area : frame.changed) {
        const RECT changed = KeepChanges(last_, screen, area);
        if (changed.right > changed.left) areas.push_back(changed);
      }
    }
    if (areas.size() > kMaxAreas) areas = {Around(areas)};
    if (!shown_) {
      // Mapped and drawn in one flush: without a window manager the drawing lands at once;
      // with one, the Expose after the map draws it.
      X().MapWindow(display_, window_);
      shown_ = true;
    }
    for (const RECT& area : areas) Send(area);
    X().Flush(display_);
  }

  void WaitForInput() override {
    if (HasInput()) return;
    if (!keyboardRead_) ReadKeyboardMap();
    X().Flush(display_);
    bool posted = false;
    for (int taken = 0; taken < kMaxEventsPerWait;) {
      // The connection is read one buffer at a time while the wait has room; the answer goes
      // out as soon as nothing more has come, and a flood the program cannot keep up with waits
      // in the server.
      XEvent event;
      if (!events_.Take(&event, posted)) {
        if (posted) return;
        // The memory shared with the server once the connection has been quiet for a moment:
        // opening it (libXext loaded, a round trip) keeps neither the first frame nor a first
        // tap right after it waiting. Its round trip may leave events read and waiting, which
        // are taken first.
        if (!sharedTried_ && !events_.Readable(kQuietBeforeSharing)) {
          OpenSharedPixels();
          continue;
        }
        // What the events drew (an exposed area) goes before the wait.
        X().Flush(display_);
        events_.WaitUntilReadable();
        continue;
      }
      ++taken;
      posted = Handle(event) || posted;
    }
  }

 private:
  void CreateWindow(const std::string& program) {
    const int width = kScreenWidth * scale_;
    const int height = kScreenHeight * scale_;
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;  // no clearing before the first frame
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = kEventMask;
    window_ =
        X().CreateWindow(display_, DefaultRootWindow(display_), 0, 0, static_cast<unsigned>(width),
                         static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                         CopyFromParent, CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
    XSizeHints size{};
    size.flags = PMinSize | PMaxSize;
    size.min_width = size.max_width = width;
    size.min_height = size.max_height = height;
    X().SetWMNormalHints(display_, window_, &size);
    std::string name = program;
    XClassHint hint{name.data(), name.data()};
    X().SetClassHint(display_, window_, &hint);
    X().ChangeProperty(display_, window_, atoms_[kProtocols], XA_ATOM, 32, PropModeReplace,
                       reinterpret_cast<unsigned char*>(&atoms_[kDeleteWindow]), 1);
    const long pid = getpid();
    X().ChangeProperty(display_, window_, atoms_[kNetWmPid], XA_CARDINAL, 32, PropModeReplace,
                       reinterpret_cast<const unsigned char*>(&pid), 1);
    gc_ = DefaultGC(display_, DefaultScreen(display_));
    const Channel red(visual_->red_mask), green(visual_->green_mask), blue(visual_->blue_mask);
    red_ = red, green_ = green, blue_ = blue;
    native_ = depth_ >= 24 && visual_->red_mask == 0xFF0000 && visual_->green_mask == 0xFF00 &&
              visual_->blue_mask == 0xFF;
  }

  void SetTitle(const std::u16string& title) {
    title_ = title;
    const std::string utf8 = Utf8FromUtf16(title);
    auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    X().ChangeProperty(display_, window_, atoms_[kNetWmName], atoms_[kUtf8String], 8,
                       PropModeReplace, bytes, length);
    // WM_NAME is Latin-1 (STRING) where the title allows, UTF-8 otherwise.
    std::string latin1;
    const bool fits = std::all_of(title.begin(), title.end(), [](char16_t c) { return c < 0x100; });
    for (char16_t c : title) latin1 += static_cast<char>(c);
    X().ChangeProperty(display_, window_, XA_WM_NAME, fits ? XA_STRING : atoms_[kUtf8String], 8,
                       PropModeReplace,
                       fits ? reinterpret_cast<const unsigned char*>(latin1.data()) : bytes,
                       fits ? static_cast<int>(latin1.size()) : length);
  }

  void SetIcon(const std::shared_ptr<const IconImage>& icon) {
    icon_ = icon;
    if (icon == nullptr || icon->width <= 0 || icon->height <= 0 ||
        icon->argb.size() != static_cast<std::size_t>(icon->width) * icon->height) {
      X().DeleteProperty(display_, window_, atoms_[kNetWmIcon]);
      return;
    }
    // Format 32 properties travel as longs, whatever their width.
    std::vector<long> words{icon->width, icon->height};
    for (std::uint32_t pixel : icon->argb) words.push_back(static_cast<long>(pixel));
    X().ChangeProperty(display_, window_, atoms_[kNetWmIcon], XA_CARDINAL, 32, PropModeReplace,
                       reinterpret_cast<const unsigned char*>(words.data()),
                       static_cast<int>(words.size()));
  }

  static RECT Around(const std::vector<RECT>& areas) {
    RECT all = areas.front();
    for (const RECT& r : areas) UnionRect(&all, &all, &r);
    return all;
  }

  static RECT Clip(const RECT& area) {
    return RECT{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                std::min<LONG>(area.right, kScreenWidth),
                std::min<LONG>(area.bottom, kScreenHeight)};
  }

  // Sends an area of the kept pixels: rows of one colour across it, enough of them together, as
  // a filled rectangle (a keypad or a box that goes leaves a band of background, 300 KB of
  // pixels at scale 2 that the server paints from a request of a few bytes), the others as
  // pixels.
  void Send(const RECT& area) {
    const RECT r = Clip(area);
    if (r.right <= r.left || r.bottom <= r.top) return;
    LONG pixelsFrom = r.top;  // the first row not sent yet
    for (LONG top = r.top; top < r.bottom;) {
      const std::uint32_t colour = last_.At(r.left, top);
      LONG end = top;
      while (end < r.bottom && RowIs(end, r, colour)) ++end;
      const bool whole = top == r.top && end == r.bottom;
      if (!whole && (end - top) * (r.right - r.left) < kMinFillPixels) {
        top = std::max(end, top + 1);
        continue;
      }
      SendPixels(RECT{r.left, pixelsFrom, r.right, top});
      Fill(RECT{r.left, top, r.right, end}, colour);
      pixelsFrom = top = end;
    }
    SendPixels(RECT{r.left, pixelsFrom, r.right, r.bottom});
  }

  bool RowIs(LONG y, const RECT& r, std::uint32_t colour) const {
    const std::uint32_t* row = last_.pixels.data() + static_cast<std::size_t>(y) * last_.width;
    return std::all_of(row + r.left, row + r.right, [&](std::uint32_t p) { return p == colour; });
  }

  void Fill(const RECT& r, std::uint32_t colour) {
    X().SetForeground(display_, gc_, ServerPixel(colour));
    X().FillRectangle(display_, window_, gc_, static_cast<int>(r.left) * scale_,
                      static_cast<int>(r.top) * scale_,
                      static_cast<unsigned>(r.right - r.left) * static_cast<unsigned>(scale_),
                      static_cast<unsigned>(r.bottom - r.top) * static_cast<unsigned>(scale_));
  }

  unsigned long ServerPixel(std::uint32_t p) const {
    return native_
               ? p & 0xFFFFFF
               : red_.Place(p >> 16 & 0xFF) | green_.Place(p >> 8 & 0xFF) | blue_.Place(p & 0xFF);
  }

  // Scales the kept pixels of an area and sends them: through shared memory where it has room,
  // else through the connection a band of rows at a time.
  void SendPixels(const RECT& r) {
    if (r.bottom <= r.top) return;
    const int width = static_cast<int>(r.right - r.left) * scale_;
    if (shared_ != nullptr) {
      const int height = static_cast<int>(r.bottom - r.top) * scale_;
      if (std::uint32_t* pixels = shared_->Take(width, height)) {
        ScaleArea(last_, r, scale_, pixels, width * 4);
        shared_->Put(window_, gc_, visual_, depth_, pixels, width, height,
                     static_cast<int>(r.left) * scale_, static_cast<int>(r.top) * scale_);
        return;
      }
    }
    for (LONG top = r.top; top < r.bottom; top += kBandRows) {
      const RECT band{r.left, top, r.right, std::min<LONG>(top + kBandRows, r.bottom)};
      const int height = static_cast<int>(band.bottom - band.top) * scale_;
      ScaleArea(last_, band, scale_, band_.data(), width * 4);
      PutBand(width, height, static_cast<int>(band.left) * scale_,
              static_cast<int>(band.top) * scale_);
    }
  }

  void PutBand(int width, int height, int x, int y) {
    XImage* image = X().CreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                    nullptr, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height), 32, native_ ? width * 4 : 0);
    if (image == nullptr) return;
    std::vector<char> converted;
    if (native_) {
      image->data = reinterpret_cast<char*>(band_.data());
      // The words are in this machine's order; Xlib swaps them if the server's differs.
      const std::uint32_t probe = 1;
      image->byte_order = *reinterpret_cast<const unsigned char*>(&probe) ? LSBFirst : MSBFirst;
    } else {
      converted.resize(static_cast<std::size_t>(image->bytes_per_line) * height);
      image->data = converted.data();
      for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
          const std::uint32_t p = band_[static_cast<std::size_t>(py) * width + px];
          XPutPixel(image, px, py, ServerPixel(p));
        }
      }
    }
    X().PutImage(display_, window_, gc_, image, 0, 0, x, y, static_cast<unsigned>(width),
                 static_cast<unsigned>(height));
    image->data = nullptr;  // the pixels are not Xlib's to free
    XDestroyImage(image);
  }

  void OpenSharedPixels() {
    sharedTried_ = true;
    if (!native_) return;  // the pixels would need converting
    shared_ = X11SharedPixels::Open(
        display_, static_cast<std::size_t>(kScreenWidth) * scale_ * kSharedRows * scale_ * 4);
    X().Flush(display_);
  }

  // The input method: the user's (XMODIFIERS) or Xlib's own with the locale's Compose table,
  // opened in the user's locale as input methods expect, which is then put back.
  void OpenInputMethod() {
    inputMethodTried_ = true;
    // A server's input method waits for its answers inside Xlib, which must then read.
    if (InputMethodServerNamed()) events_.LetXlibRead();
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current != nullptr ? current : "C";
    if (std::setlocale(LC_CTYPE, "") != nullptr && X().SupportsLocale()) {
      X().SetLocaleModifiers("");
      im_ = X().OpenIM(display_, nullptr, nullptr, nullptr);
      if (im_ == nullptr && X().SetLocaleModifiers("@im=none") != nullptr) {
        im_ = X().OpenIM(display_, nullptr, nullptr, nullptr);
      }
      if (im_ != nullptr) {
        ic_ = X().CreateIC(im_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                           window_, XNFocusWindow, window_, nullptr);
      }
      if (ic_ != nullptr) {
        long filtered = 0;
        X().GetICValues(ic_, XNFilterEvents, &filtered, nullptr);
        X().SelectInput(display_, window_, kEventMask | filtered);
        X().SetICFocus(ic_);
      }
    }
    std::setlocale(LC_CTYPE, saved.c_str());
  }

  // The key's symbol and its text, through the input method once it is open.
  KeySym Lookup(XKeyEvent& key, std::u16string* text) {
    KeySym sym = NoSymbol;
    if (ic_ != nullptr && key.type == KeyPress) {
      std::string buffer(32, '\0');
      Status status = 0;
      int length = X().utf8LookupString(ic_, &key, buffer.data(), static_cast<int>(buffer.size()),
                                        &sym, &status);
      if (status == XBufferOverflow) {
        buffer.resize(static_cast<std::size_t>(length));
        length = X().utf8LookupString(ic_, &key, buffer.data(), length, &sym, &status);
      }
      if (status == XLookupChars || status == XLookupBoth) {
        *text = Utf16FromUtf8(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
      }
      return status == XLookupKeySym || status == XLookupBoth ? sym : NoSymbol;
    }
    char latin1[32];
    const int length = X().LookupString(&key, latin1, sizeof latin1, &sym, nullptr);
    if (key.type != KeyPress) return sym;
    for (int i = 0; i < length; ++i)
      *text += static_cast<char16_t>(static_cast<unsigned char>(latin1[i]));
    // Keysyms of the whole of Unicode carry their code point.
    if (length == 0 && (sym & 0xFF000000) == 0x01000000) {
      const auto cp = static_cast<char32_t>(sym & 0xFFFFFF);
      if (cp < 0x10000) {
        *text = static_cast<char16_t>(cp);
      } else if (cp <= 0x10FFFF) {
        *text = {HighSurrogateOf(cp), LowSurrogateOf(cp)};
      }
    }
    return sym;
  }

  void PostStylus(InputEvent::Kind kind, int windowX, int windowY) {
    const POINT p = ScreenPointFromWindow(windowX, windowY, scale_);
    InputEvent input{kind};
    input.x = p.x;
    input.y = p.y;
    PostInput(input);
  }

  bool PostKey(XKeyEvent& key) {
    std::u16string text;
    const KeySym sym = Lookup(key, &text);
    bool posted = false;
    // With Ctrl or Alt held a letter is a command key (Ctrl+S, Alt+F), not text.
    UINT vk = VirtualKeyOf(sym);
    if ((key.state & (ControlMask | Mod1Mask)) != 0) {
      if (sym >= XK_a && sym <= XK_z) vk = static_cast<UINT>('A' + (sym - XK_a));
      if (sym >= XK_A && sym <= XK_Z) vk = static_cast<UINT>('A' + (sym - XK_A));
      if (vk >= 'A' && vk <= 'Z') text.clear();
    }
    if (vk != 0) {
      InputEvent input{key.type == KeyPress ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
      input.key = vk;
      PostInput(input);
      posted = true;
    }
    // Control characters (Backspace, Tab, Return, Escape, Delete) are keys, not text.
    if (text.empty() || text[0] < 0x20 || text[0] == 0x7F) return posted;
    for (char16_t unit : text) {
      InputEvent input{InputEvent::Kind::Character};
      input.ch = unit;
      PostInput(input);
    }
    return true;
  }

  // Xlib fetches the keyboard map at the first key it looks up, in round trips that read every
  // event sent before their answers, and reads the locale's files at the first key that gives
  // text: done at the first idle, neither waits for the first key press (nor meets a flood).
  void ReadKeyboardMap() {
    keyboardRead_ = true;
    XKeyEvent key{};
    key.type = KeyPress;
    key.display = display_;
    key.window = window_;
    key.keycode = static_cast<unsigned>(reinterpret_cast<_XPrivDisplay>(display_)->min_keycode);
    KeySym sym = NoSymbol;
    char text[8];
    X().LookupString(&key, text, sizeof text, &sym, nullptr);
    if (const KeyCode space = X().KeysymToKeycode(display_, XK_space)) {
      key.keycode = space;
      X().LookupString(&key, text, sizeof text, &sym, nullptr);
    }
  }

  // Whether a key press asks for the input method, which is not open yet.
  bool NeedsInputMethod(XKeyEvent& key) {
    if (EveryKeyNeedsInputMethod()) return true;
    KeySym sym = NoSymbol;
    char text[8];
    X().LookupString(&key, text, sizeof text, &sym, nullptr);
    return KeyNeedsInputMethod(sym);
  }

  // Turns one X event into input; true when it posted any.
  bool Handle(XEvent& event) {
    if (event.type == KeyPress && !inputMethodTried_ && NeedsInputMethod(event.xkey)) {
      OpenInputMethod();  // it then takes this press as the first of its sequence
    }
    if (X().FilterEvent(&event, None)) return false;  // the input method's, a part of a sequence
    switch (event.type) {
      case Expose: {
        const XExposeEvent& e = event.xexpose;
        Send(RECT{e.x / scale_, e.y / scale_, (e.x + e.width + scale_ - 1) / scale_,
                  (e.y + e.height + scale_ - 1) / scale_});
        return false;
      }
      case ButtonPress:
      case ButtonRelease:
        if (event.xbutton.button != Button1) return false;
        PostStylus(
            event.type == ButtonPress ? InputEvent::Kind::StylusDown : InputEvent::Kind::StylusUp,
            event.xbutton.x, event.xbutton.y);
        return true;
      case MotionNotify:
        if ((event.xmotion.state & Button1Mask) == 0) return false;
        PostStylus(InputEvent::Kind::StylusMove, event.xmotion.x, event.xmotion.y);
        return true;
      case KeyPress:
      case KeyRelease:
        return PostKey(event.xkey);
      case ClientMessage:
        if (event.xclient.message_type != atoms_[kProtocols] ||
            static_cast<Atom>(event.xclient.data.l[0]) != atoms_[kDeleteWindow]) {
          return false;
        }
        PostInput(InputEvent{InputEvent::Kind::Close});
        return true;
      case DestroyNotify:
        if (event.xdestroywindow.window != window_) return false;
        gone_ = true;
        PostInput(InputEvent{InputEvent::Kind::Close});
        return true;
      case FocusIn:
        if (ic_ != nullptr) X().SetICFocus(ic_);
        return false;
      case FocusOut:
        if (ic_ != nullptr) X().UnsetICFocus(ic_);
        return false;
      case MappingNotify:
        X().RefreshKeyboardMapping(&event.xmapping);
        return false;
      default:
        return false;
    }
  }

  Display* display_;
  int scale_;
  Visual* visual_;
  int depth_;
  Window window_ = 0;
  GC gc_ = nullptr;
  Atom atoms_[kAtoms] = {};
  Channel red_{0}, green_{0}, blue_{0};
  bool native_ = false;
  bool shown_ = false;
  bool gone_ = false;
  bool inputMethodTried_ = false;
  bool keyboardRead_ = false;
  bool sharedTried_ = false;
  XIM im_ = nullptr;
  XIC ic_ = nullptr;
  std::u16string title_;
  std::shared_ptr<const IconImage> icon_;
  Framebuffer last_;  // the pixels the window shows
  std::vector<std::uint32_t> band_;
  std::unique_ptr<X11SharedPixels> shared_;
  X11EventSource events_;
};

}  // namespace

std::unique_ptr<Presenter> OpenX11Window(const std::string& program, int scale,
                                         std::string* error) {
  if (!InstallX11ErrorHandlers(program)) {
    LoadX11(error);
    return nullptr;
  }
  Display* display = X().OpenDisplay(nullptr);
  if (display == nullptr) {
    const char* name = std::getenv("DISPLAY");
    if (error != nullptr) {
      *error =
          std::string("DISPLAY=") + (name != nullptr ? name : "") + ": no display server answers";
    }
    return nullptr;
  }
  const Visual* visual = DefaultVisual(display, DefaultScreen(display));
  if (visual->c_class != TrueColor) {
    if (error != nullptr) *error = "the X display's default visual is not TrueColor";
    X().CloseDisplay(display);
    return nullptr;
  }
  return std::make_unique<X11Presenter>(display, scale, program);
}

}  // namespace handheld
