// A reader of the X window dump files that xwd writes, for TrueColor and DirectColor images of
// 24 or 32 bits per pixel (what windows on an Xvfb screen of depth 24 give).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct XwdImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top-down
};

// False with a reason in *error when the file cannot be read or is of another kind.
bool ReadXwd(const std::string& path, XwdImage* image, std::string* error);
