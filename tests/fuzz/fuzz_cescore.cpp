// Feeds arbitrary bytes to cescore as a meet's CSV and as a score log. The scored CSV reads
// back as records of the header's width, and nothing is written when the input is refused.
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

// Every record of the output has as many cells as its header.
void CheckRectangular(const char* text, std::size_t size) {
  std::FILE* in = fmemopen(const_cast<char*>(text), size, "rb");
  CsvReader reader(in);
  CsvRecord record;
  std::size_t width = 0;
  while (reader.Next(record)) {
    if (width == 0) width = record.size();
    Check(record.size() == width);
  }
  Check(reader.Failed() == CsvReader::Error::None);
  std::fclose(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto catalog = EditionCatalog();
  const CatalogEntry& entry = catalog[data[0] % catalog.size()];
  const bool asLog = data[0] >= 128;
  char* input = reinterpret_cast<char*>(const_cast<std::uint8_t*>(data + 1));
  std::FILE* in = size > 1 ? fmemopen(input, size - 1, "rb") : std::tmpfile();
  std::FILE* err = std::fopen("/dev/null", "w");
  char* out = nullptr;
  std::size_t outSize = 0;
  std::FILE* outFile = open_memstream(&out, &outSize);
  const int status = asLog ? ConvertLog(in, "fuzz", outFile, err)
                           : ScoreMeet(*entry.edition, entry.program, in, "fuzz", outFile, err);
  std::fclose(outFile);
  Check(status >= 0 && status <= 2);
  if (!asLog && status == kStatusUsage) Check(outSize == 0);
  if (outSize > 0) CheckRectangular(out, outSize);
  std::free(out);
  std::fclose(err);
  std::fclose(in);
  return 0;
}
