// A tiny program of the layer for the desktop-window test: a main window with an edit and a
// button that records what it receives (the video driver, each BN_CLICKED with the edit's text
// at that moment, WM_CLOSE) one line each in the file its command line names.
// Given a steps file after the record file, it posts to itself the input that the desktop test
// gives the window through xdotool, so that a headless snapshot shows what the window should.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/program_start.h"
#include "gdi/gdi_objects.h"
#include "handheld/resource_module.h"
#include "handheld/utf8.h"
#include "window/input_queue.h"
#include "windows.h"

namespace {

constexpr int kExitCode = 3;  // WinMain's result, which the process must end with
constexpr int kEditId = 101;
constexpr int kButtonId = 102;
constexpr int kIconSize = 16;
constexpr RECT kLabel{10, 8, 230, 28};  // client coordinates; the client starts at screen y 26
constexpr RECT kEdit{20, 34, 220, 60};
constexpr RECT kButton{20, 74, 120, 104};

std::FILE* g_record = nullptr;
HWND g_edit = nullptr;
HWND g_button = nullptr;

void Record(const std::string& line) {
  if (g_record == nullptr) return;
  std::fprintf(g_record, "%s\n", line.c_str());
  std::fflush(g_record);
}

std::string EditText() {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(g_edit)) + 1, u'\0');
  const int copied = GetWindowTextW(g_edit, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(copied));
  return handheld::Utf8FromUtf16(text);
}

LRESULT CALLBACK ProbeWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == g_button) {
        Record("clicked " + std::to_string(LOWORD(wParam)) + " " + EditText());
      }
      return 0;
    case WM_CLOSE:
      Record("close");
      break;
    case WM_DESTROY:
      PostQuitMessage(kExitCode);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// A 16 x 16 icon: red left half, blue right half, the top-left corner transparent.
HICON MakeIcon() {
  std::vector<std::uint32_t> argb(kIconSize * kIconSize);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      argb[static_cast<std::size_t>(y) * kIconSize + x] =
          (x == 0 && y == 0) ? 0u : (x < kIconSize / 2 ? 0xFFFF0000u : 0xFF0000FFu);
    }
  }
  return handheld::CreateIconFromPixels(kIconSize, kIconSize, std::move(argb));
}

void Post(handheld::InputEvent::Kind kind, int x = 0, int y = 0, UINT key = 0, char16_t ch = 0) {
  handheld::InputEvent event{kind};
  event.x = x;
  event.y = y;
  event.key = key;
  event.ch = ch;
  handheld::PostInput(event);
}

UINT VirtualKeyNamed(const std::string& name) {
  static const struct {
    const char* name;
    UINT key;
  } kKeys[] = {{"BackSpace", VK_BACK}, {"Delete", VK_DELETE}, {"Left", VK_LEFT},
               {"Right", VK_RIGHT},    {"Up", VK_UP},         {"Down", VK_DOWN},
               {"Home", VK_HOME},      {"End", VK_END},       {"Return", VK_RETURN},
               {"Escape", VK_ESCAPE}};
  for (const auto& k : kKeys) {
    if (name == k.name) return k.key;
  }
  return 0;
}

// The steps file holds one step a line: "tap X Y" (screen point), "text WORD" (typed as is),
// "key NAME" (an X key name), "#" comments.
void ReplaySteps(const std::string& path) {
  using Kind = handheld::InputEvent::Kind;
  std::ifstream steps(path);
  std::string line;
  while (std::getline(steps, line)) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "tap") {
      int x = 0;
      int y = 0;
      words >> x >> y;
      Post(Kind::StylusDown, x, y);
      Post(Kind::StylusUp, x, y);
    } else if (verb == "text") {
      std::string text;
      words >> text;
      for (char16_t unit : handheld::Utf16FromUtf8(text)) Post(Kind::Character, 0, 0, 0, unit);
    } else if (verb == "key") {
      std::string name;
      words >> name;
      Post(Kind::KeyDown, 0, 0, VirtualKeyNamed(name));
      Post(Kind::KeyUp, 0, 0, VirtualKeyNamed(name));
    }
  }
}

}  // namespace

const handheld::ResourceModule& ProgramResources() {
  static const handheld::ResourceModule empty{nullptr, 0};
  return empty;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int showCommand) {
  const std::string args = handheld::Utf8FromUtf16(commandLine);
  const auto blank = args.find(' ');
  const std::string recordPath = args.substr(0, blank);
  const std::string stepsPath = blank != std::string::npos ? args.substr(blank + 1) : "";
  if (!recordPath.empty()) g_record = std::fopen(recordPath.c_str(), "w");
  const std::string driver = handheld::DesktopVideoDriver();
  Record("driver " + (driver.empty() ? std::string("none") : driver));

  WNDCLASSW wc{};
  wc.lpfnWndProc = ProbeWindowProc;
  wc.hInstance = instance;
  wc.hIcon = MakeIcon();
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = u"LayerProbe";
  RegisterClassW(&wc);
  HWND main =
      CreateWindowExW(0, u"LayerProbe", u"Layer Probe", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  CreateWindowExW(0, u"STATIC", u"Type, then press the button", WS_CHILD | WS_VISIBLE, kLabel.left,
                  kLabel.top, kLabel.right - kLabel.left, kLabel.bottom - kLabel.top, main, nullptr,
                  instance, nullptr);
  g_edit = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, kEdit.left,
                           kEdit.top, kEdit.right - kEdit.left, kEdit.bottom - kEdit.top, main,
                           reinterpret_cast<HMENU>(kEditId), instance, nullptr);
  g_button =
      CreateWindowExW(0, u"BUTTON", u"Record", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, kButton.left,
                      kButton.top, kButton.right - kButton.left, kButton.bottom - kButton.top, main,
                      reinterpret_cast<HMENU>(kButtonId), instance, nullptr);
  ShowWindow(main, showCommand);
  UpdateWindow(main);
  if (!stepsPath.empty()) ReplaySteps(stepsPath);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (g_record != nullptr) std::fclose(g_record);
  return static_cast<int>(msg.wParam);
}
