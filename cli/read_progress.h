// The browser build's report of how far the input has been read, for the meet page's progress
// bar. Only the browser build has it: elsewhere nothing calls it.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <cstddef>

// Counts `bytes` more read from the input; tells the page at every whole megabyte passed.
void CountBytesRead(std::size_t bytes);
#endif
