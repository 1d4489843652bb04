// Rows that wait in a temporary file until they can be written out: made in place in a block
// of memory, which goes to the file when it is full, and read back in order a block at a time.
// Memory stays at one block, whatever the number of rows (a row longer than the block grows
// it to that row).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "handheld/file_closer.h"

class RowSpool {
 public:
  // False when no temporary file can be made (OpenProblem says why). The file may be given
  // (tests give one they can damage); the spool then owns it. Else it is nameless, in TMPDIR.
  bool Open(std::FILE* file = nullptr);
  const std::string& OpenProblem() const { return openProblem_; }

  // Room for a row of up to `bytes` bytes; the row is then made there and ended by Commit
  // with its length.
  char* Room(std::size_t bytes);
  void Commit(std::size_t bytes);

  // After the last row: the rows to the file, and the file back to its start for Next.
  // False when writing failed, now or before.
  bool FinishWriting();

  // The next row, valid until the next call; false after the last one or when reading fails.
  bool Next(std::string_view* row);
  // Whether writing or reading failed: Next stopped before the last row made.
  bool Failed() const { return failed_; }
  // The system's error number of the write or read that failed; 0 for a file cut short.
  int ErrorNumber() const { return errno_; }

 private:
  using Length = std::uint32_t;  // before each row in the file
  void WriteBlock();
  // At least `bytes` bytes from begin_ on, reading more; false when the file has no more.
  bool Have(std::size_t bytes);
  bool Broken(int error = 0);  // marks the spool failed; false

  std::unique_ptr<std::FILE, handheld::FileCloser> file_;
  std::vector<char> block_;
  std::size_t begin_ = 0;  // writing: unused; reading: the next row
  std::size_t end_ = 0;    // writing: the rows made; reading: the bytes read
  std::size_t rows_ = 0;   // rows made; reading: rows not yet given back
  bool failed_ = false;
  int errno_ = 0;
  std::string openProblem_;
};
