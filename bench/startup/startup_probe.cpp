// A small program of the layer for the start-up benchmarks: a main window with a label, an
// edit and a button, as a score sheet row has them. It ends when its window is closed.
#include "handheld/resource_module.h"
#include "windows.h"

namespace {

LRESULT CALLBACK ProbeWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

const handheld::ResourceModule& ProgramResources() {
  static const handheld::ResourceModule empty{nullptr, 0};
  return empty;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ProbeWindowProc;
  wc.hInstance = instance;
  wc.hbrBackground = CreateSolidBrush(RGB(0xF5, 0xF5, 0xF5));
  wc.lpszClassName = u"StartupProbe";
  RegisterClassW(&wc);
  HWND main = CreateWindowExW(0, u"StartupProbe", u"Startup Probe", WS_VISIBLE, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              instance, nullptr);
  CreateWindowExW(0, u"STATIC", u"100 m", WS_CHILD | WS_VISIBLE, 4, 8, 60, 20, main, nullptr,
                  instance, nullptr);
  CreateWindowExW(0, u"EDIT", u"10.5", WS_CHILD | WS_VISIBLE | WS_BORDER, 66, 6, 60, 22, main,
                  nullptr, instance, nullptr);
  CreateWindowExW(0, u"BUTTON", u">", WS_CHILD | WS_VISIBLE, 130, 6, 22, 22, main, nullptr,
                  instance, nullptr);
  ShowWindow(main, showCommand);
  UpdateWindow(main);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  DeleteObject(wc.hbrBackground);
  return static_cast<int>(msg.wParam);
}
