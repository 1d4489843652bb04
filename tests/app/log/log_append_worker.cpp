// Saves `count` blocks into one log as fast as it can, for the test of two savers at once.
// Usage: log_append_worker <log> <mark> <count>. Exits 1 when any save fails.
#include <cstdlib>
#include <string>

#include "app/log/log_append.h"
#include "app/log/log_block.h"
#include "fake_sheet_view.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string log = argv[1];
  const std::string mark(argv[2]);
  const int count = std::atoi(argv[3]);

  FakeSheetView view(kDecathlonEdition);
  SYSTEMTIME date{};
  date.wYear = 2006;
  date.wMonth = 5;
  date.wDay = 21;
  // Long rows make a block of a few kilobytes, so that unlocked writers would interleave.
  const std::string filler(200, mark.empty() ? 'x' : mark[0]);
  for (int block = 0; block < count; ++block) {
    const std::string serial = mark + "-" + std::string(1, '0' + block % 10);
    for (int row = 0; row < kDecathlonEdition.eventCount; ++row) {
      view.SetRow(row, filler, serial);
    }
    view.SetTotalText(serial);
    const bool kept =
        AppendToLog(log, [&] { return ScoreLogBlock(kDecathlonEdition, view, date); });
    if (!kept) return 1;
  }
  return 0;
}
