// A C stream that closes itself: std::unique_ptr<std::FILE, FileCloser>.
#pragma once

#include <cstdio>

namespace handheld {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace handheld
