// PNG files of the screen.
#pragma once

#include <string>

#include "handheld/screen.h"

namespace handheld {

// Writes a frame as an RGB PNG; false on failure (and no file is left behind).
bool WritePng(const Framebuffer& frame, const std::string& path);

}  // namespace handheld
