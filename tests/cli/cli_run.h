// Runs cescore in this process on a given standard input and keeps what it writes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// The text of a file opened for writing by open_memstream, once it is closed.
inline CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "") {
  std::vector<const char*> argv = {"cescore"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  CliRun run;
  run.status = RunCescore(static_cast<int>(argv.size()), argv.data(), in, out, err);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  run.out.assign(outText, outSize);
  run.err.assign(errText, errSize);
  std::free(outText);
  std::free(errText);
  return run;
}

// Records joined with CR LF, each ending in one.
inline std::string CsvLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
