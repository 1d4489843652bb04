// One save (block built from a full decathlon sheet, locked append, flush) into an empty log
// and into one that already holds 100 MB: appending never reads the log, so both cost the
// same. Each size runs with and without the flush to disk, and with and without reserving the
// block's room before the write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "app/log/log_append.h"
#include "app/log/log_block.h"
#include "tests/app/log/fake_sheet_view.h"

namespace {

constexpr off_t kLargeLogBytes = 100 * 1024 * 1024;

int NoFlush(int) {
  return 0;
}

// A file system without reservations: the block is written without reserving its room.
int CannotReserve(int, off_t, off_t) {
  errno = EOPNOTSUPP;
  return -1;
}

// A directory holding an empty log and a 100 MB one, made once for the whole run.
class LogFiles {
 public:
  LogFiles() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "score_log_bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    ::close(::open(Empty().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    const int fd = ::open(Large().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Real bytes, not a sparse file: old blocks as a long history of saves would leave them.
    const std::string chunk(1 << 20, 'x');
    for (off_t written = 0; written < kLargeLogBytes; written += static_cast<off_t>(chunk.size())) {
      if (::write(fd, chunk.data(), chunk.size()) < 0) break;
    }
    ::fsync(fd);
    ::close(fd);
  }
  ~LogFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Empty() const { return (dir_ / "empty.txt").string(); }
  std::string Large() const { return (dir_ / "large.txt").string(); }

 private:
  std::filesystem::path dir_;
};

const LogFiles& Files() {
  static const LogFiles files;
  return files;
}

void BM_Save(benchmark::State& state) {
  const bool large = state.range(0) != 0;
  const bool flush = state.range(1) != 0;
  const std::string log = large ? Files().Large() : Files().Empty();
  const bool reserve = state.range(2) != 0;
  LogFileIo io{::write, flush ? ::fsync : NoFlush};
  if (!reserve) io.reserve = CannotReserve;

  FakeSheetView view(kDecathlonEdition);
  for (int row = 0; row < kDecathlonEdition.eventCount; ++row) view.SetRow(row, "10.5", "975");
  view.SetTotalText("9750");
  SYSTEMTIME date{};
  date.wYear = 2006;
  date.wMonth = 5;
  date.wDay = 21;

  for (auto _ : state) {
    const bool kept = AppendToLog(
        log, [&] { return ScoreLogBlock(kDecathlonEdition, view, date); }, io);
    benchmark::DoNotOptimize(kept);
  }
}

}  // namespace

BENCHMARK(BM_Save)
    ->ArgNames({"log_100MB", "flush", "reserve"})
    ->Args({0, 0, 1})
    ->Args({0, 0, 0})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({0, 1, 1})
    ->Args({0, 1, 0})
    ->Args({1, 1, 1})
    ->Args({1, 1, 0})
    // A fixed count keeps the "empty" log small: 5,000 saves add about 2.5 MB to either log.
    // (Resetting it between saves would measure the file system instead: ext4 flushes a file
    // truncated to nothing when it is next closed.)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
