// Nameless temporary files, in $TMPDIR (or /tmp when it is not set): gone with the process,
// whatever way it ends.
#pragma once

#include <cstdio>
#include <string>

// A new temporary file open for reading and writing, or null with `*problem` saying where it
// could not be made and why.
std::FILE* OpenNamelessTemporaryFile(std::string* problem);

// The directory temporary files are made in.
std::string TemporaryDirectory();
