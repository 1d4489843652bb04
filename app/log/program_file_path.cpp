// The running program's own path, asked of the platform in a buffer that grows to fit.
#include "log_path.h"

std::u16string ProgramFilePath(HINSTANCE instance) {
  // GetModuleFileNameW reports a cut path by filling the whole buffer; grow until it fits.
  std::u16string path(256, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD copied = GetModuleFileNameW(instance, path.data(), size);
    if (copied < size) {
      path.resize(copied);
      return path;
    }
    path.resize(path.size() * 2);
  }
}
