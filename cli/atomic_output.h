// Output to a file that appears whole or not at all: it is written to a temporary file beside
// it, which takes its name only at the end.
#pragma once

#include <cstdio>
#include <string>

class AtomicOutput {
 public:
  AtomicOutput() = default;
  AtomicOutput(const AtomicOutput&) = delete;
  AtomicOutput& operator=(const AtomicOutput&) = delete;
  ~AtomicOutput() { Abandon(); }

  // Makes the temporary file in the directory of `path`; false with `*problem` saying why.
  bool Open(const std::string& path, std::string* problem);
  std::FILE* file() const { return file_; }

  // Writes the file out, to the disk too, and gives it its name, with the permissions of the
  // file it replaces (or those of a new file). False with `*problem` saying why; the
  // temporary file is then gone.
  bool Commit(std::string* problem);
  // Removes the temporary file: the file named keeps what it held.
  void Abandon();

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
};
