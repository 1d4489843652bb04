#include "read_progress.h"

#include <emscripten.h>

#include <cstdint>

namespace {

constexpr std::uint64_t kReportEvery = 1 << 20;

std::uint64_t bytesRead = 0;
std::uint64_t nextReport = kReportEvery;

}  // namespace

// The module's onReadProgress, where the page gives one (the meet page's worker does).
EM_JS(void, TellPageBytesRead, (double bytes), {
  if (Module['onReadProgress']) Module['onReadProgress'](bytes);
});

void CountBytesRead(std::size_t bytes) {
  bytesRead += bytes;
  if (bytesRead < nextReport) return;
  nextReport = (bytesRead / kReportEvery + 1) * kReportEvery;
  TellPageBytesRead(static_cast<double>(bytesRead));
}
