// cescore: scores whole meets from spreadsheets, plans the marks needed for a total, and
// turns a score sheet's log into CSV.
#include <cstdio>

#include "command_line.h"

int main(int argc, char** argv) {
  return RunCescore(argc, argv, stdin, stdout, stderr);
}
