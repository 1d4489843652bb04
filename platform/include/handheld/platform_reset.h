// A fresh platform, for tests and benchmarks that run one program after another in a process.
#pragma once

namespace handheld {

// Destroys every window, forgets registered classes, empties the queues and resets focus,
// capture, the quit state, the menu bar and the input panel: a fresh platform for the next
// test.
void ResetPlatform();

}  // namespace handheld
