// The command line of cescore: the command, its options and its files.
#pragma once

#include <cstdio>

// Runs cescore with main's arguments; `in`, `out` and `err` stand for the standard streams.
// Returns the exit status.
int RunCescore(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);
