// The leading decimal number of a narrow text, read as the platform's atof reads it.
#pragma once

#include <string_view>

namespace scoring_detail {

// Skips white space, then reads an optional sign, digits with an optional ".", and an
// optional exponent; stops at the first character that does not fit. 0 when no digit comes
// first. No hexadecimal, "inf" or "nan" forms: a cell text is only ever a decimal. A number
// too large for a double reads as an infinity.
double ReadLeadingDecimal(const char* text);

// A number that is only digits with an optional "." (and at least one digit), read as
// ReadLeadingDecimal reads it.
double ReadUnsignedDecimal(std::string_view number);

}  // namespace scoring_detail
