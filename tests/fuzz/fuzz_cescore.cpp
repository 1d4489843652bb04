// Feeds arbitrary bytes to cescore as a meet's CSV and as a score log, with every delimiter
// and line ending. The CSV written reads back as records of the header's width, and nothing
// is written when the input is refused.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli/csv_reader.h"
#include "cli/log_command.h"
#include "cli/score_command.h"
#include "scoring/edition_catalog.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Whether every record of the output has as many cells as its header, read with `delimiter`.
bool IsRectangular(const char* text, std::size_t size, char delimiter) {
  std::FILE* in = fmemopen(const_cast<char*>(text), size, "rb");
  bool rectangular = true;
  {
    CsvReader reader(in, delimiter);
    CsvRecord record;
    std::size_t width = 0;
    while (rectangular && reader.Next(record)) {
      if (width == 0) width = record.size();
      rectangular = record.size() == width;
    }
    rectangular = rectangular && reader.Failed() == CsvReader::Error::None;
  }
  std::fclose(in);
  return rectangular;
}

// The output read back is rectangular: with the delimiter given, or when the sheet's was
// found in its header, with one of the three.
void CheckRectangular(const char* text, std::size_t size, char delimiter) {
  if (delimiter != 0) {
    Check(IsRectangular(text, size, delimiter));
    return;
  }
  Check(IsRectangular(text, size, ',') || IsRectangular(text, size, ';') ||
        IsRectangular(text, size, '\t'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto catalog = EditionCatalog();
  const CatalogEntry& entry = catalog[data[0] % catalog.size()];
  const bool asLog = data[0] >= 128;
  // The other bits choose the delimiter (the header's, or one given) and the line ends.
  const char delimiters[] = {0, ',', ';', '\t'};
  const LineEnding lineEndings[] = {LineEnding::FollowInput, LineEnding::CrLf, LineEnding::Lf};
  const char delimiter = delimiters[(data[0] >> 4) % 4];
  const LineEnding lineEnding = lineEndings[(data[0] >> 6) % 3];
  char* input = reinterpret_cast<char*>(const_cast<std::uint8_t*>(data + 1));
  std::FILE* in = size > 1 ? fmemopen(input, size - 1, "rb") : std::tmpfile();
  std::FILE* err = std::fopen("/dev/null", "w");
  char* out = nullptr;
  std::size_t outSize = 0;
  std::FILE* outFile = open_memstream(&out, &outSize);
  ScoreOptions options;
  options.edition = entry.edition;
  options.editionName = entry.program;
  options.otherUnits = catalog[(data[0] + catalog.size() / 2) % catalog.size()].edition;
  options.otherUnitsOption = "--units other";
  options.delimiter = delimiter;
  options.lineEnding = lineEnding;
  LogOptions logOptions;
  logOptions.wide = (data[0] & 1) != 0;
  logOptions.delimiter = delimiter != 0 ? delimiter : ',';
  logOptions.lineEnding = lineEnding;
  const int status = asLog ? ConvertLog(logOptions, in, "fuzz", outFile, err)
                           : ScoreMeet(options, in, "fuzz", outFile, err);
  std::fclose(outFile);
  Check(status >= 0 && status <= 2);
  if (status == kStatusUsage) Check(outSize == 0);
  if (outSize > 0) CheckRectangular(out, outSize, asLog ? logOptions.delimiter : delimiter);
  std::free(out);
  std::fclose(err);
  std::fclose(in);
  return 0;
}
