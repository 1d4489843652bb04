// Text from the input as diagnostics show it: nothing in it can steer the terminal.
#pragma once

#include <string>
#include <string_view>

// The text with every control character (C0, DEL and the C1 controls), and every byte that is
// not part of valid UTF-8, written as an escape: \n, \r, \t, else \xHH for each byte (a NUL
// is \x00). Valid UTF-8 otherwise stays as it is.
std::string Printable(std::string_view text);

// A number with its thousands grouped: "269,270".
std::string Grouped(long long number);
