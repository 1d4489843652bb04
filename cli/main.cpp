// cescore: scores whole meets from spreadsheets, plans the marks needed for a total, and
// turns a score sheet's log into CSV.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "command_line.h"
#include "exit_status.h"

int main(int argc, char** argv) {
  const int status = RunCescore(argc, argv, stdin, stdout, stderr);
  // Closing is the last write to standard output that can fail.
  if (std::fclose(stdout) != 0 && status != kStatusUsage) {
    std::fprintf(stderr, "cescore: cannot write the output: %s\n", std::strerror(errno));
    return kStatusUsage;
  }
  return status;
}
