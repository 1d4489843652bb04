// Xlib's error handlers for the desktop window (see x11_errors.h).
#include "backend/x11/x11_errors.h"

#include <X11/Xproto.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

#include "backend/x11/x11_library.h"

namespace handheld {
namespace {

std::string& ProgramName() {
  static std::string name = "program";
  return name;
}

// The request whose error a caller expects, and whether it came.
unsigned long g_expectedRequest = 0;
bool g_expectedErrorCame = false;

int OnProtocolError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  if (g_expectedRequest != 0 && error->serial == g_expectedRequest) {
    g_expectedErrorCame = true;
    return 0;
  }
  static std::mutex mutex;
  static std::set<std::pair<int, int>> reported;
  std::lock_guard lock(mutex);
  if (!reported.emplace(error->error_code, error->request_code).second) return 0;
  char text[128] = "";
  // Reads Xlib's error database only; no request goes to the server from inside the handler.
  X().GetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "%s: X error ignored: %s (request %d.%d)\n", ProgramName().c_str(), text,
               error->request_code, error->minor_code);
  return 0;
}

// Xlib ends the process itself when this returns, so it never does.
int OnConnectionLost(Display* display) {
  EndOnLostConnection(display);
}

}  // namespace

void EndOnLostConnection(Display* display) {
  std::fprintf(stderr, "%s: lost the connection to the display %s\n", ProgramName().c_str(),
               display != nullptr ? DisplayString(display) : "");
  std::fflush(nullptr);
  _exit(2);
}

void ExpectErrorOf(unsigned long request) {
  g_expectedRequest = request;
  g_expectedErrorCame = false;
}

bool ExpectedErrorCame() {
  return g_expectedErrorCame;
}

bool InstallX11ErrorHandlers(const std::string& program) {
  if (LoadX11(nullptr) == nullptr) return false;
  ProgramName() = program;
  X().SetErrorHandler(OnProtocolError);
  X().SetIOErrorHandler(OnConnectionLost);
  return true;
}

}  // namespace handheld
