// Names of test cases that pick a row of an edition.
#pragma once

#include <ostream>

#include "scoring/edition.h"

// Writes the edition's program (its log's name without the extension) and the row, e.g.
// "tenscore 9".
inline void PrintRow(const Edition& edition, int row, std::ostream& out) {
  for (const char16_t* c = edition.logFileName; *c != u'\0' && *c != u'.'; ++c) {
    out << static_cast<char>(*c);
  }
  out << ' ' << row;
}
