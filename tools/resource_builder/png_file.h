// Writes an image as an RGBA PNG, for looking at what the builder drew.
#pragma once

#include <string>

#include "image.h"

namespace resource_builder {

// False when the file cannot be written.
bool WritePngFile(const Image& image, const std::string& path);

}  // namespace resource_builder
