// How the desktop window's X connections treat errors: a protocol error never ends the program,
// a lost connection does.
#pragma once

#include <string>

typedef struct _XDisplay Display;  // Xlib's, which the header keeps to itself

namespace handheld {

// Installs Xlib's process-wide error handlers. Call before any X connection opens: SDL's video
// driver chains to the handler it finds, which then decides instead of Xlib's default (exit).
// A BadWindow (a message to a window that is gone: a drop source that left, a late wake-up of
// a window being destroyed) is ignored; any other protocol error is reported once on standard
// error under `program`'s name. A lost connection (the server ended) reports and exits with 2.
// False when Xlib cannot be loaded (then no X connection can open either).
bool InstallX11ErrorHandlers(const std::string& program);

// The error of one request (its sequence number), which the caller expects where the server
// may refuse it: noted, never reported. The handler runs as the connection's events are read.
void ExpectErrorOf(unsigned long request);
bool ExpectedErrorCame();

// What a lost connection does, for a reader of the connection that finds it broken: the report
// under the program's name, and status 2.
[[noreturn]] void EndOnLostConnection(Display* display);

}  // namespace handheld
