// Included ahead of every source of the browser build. The C++ library of the browser
// toolchain (libc++ 13) lacks a few C++20 pieces that the tree uses; they are supplied here
// with the same meaning, so that the sources stay the same for every build.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

namespace std {

// Decimal text to a double, as strtod reads it (correctly rounded in this C library).
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {first + used, errc::result_out_of_range};
  value = parsed;
  return {first + used, errc{}};
}

namespace ranges {

template <class Range, class T>
auto find(Range&& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value);
}
template <class Iterator, class T>
Iterator find(Iterator first, Iterator last, const T& value) {
  return std::find(first, last, value);
}

template <class Range, class Predicate>
auto find_if(Range&& range, Predicate predicate) {
  return std::find_if(std::begin(range), std::end(range), std::move(predicate));
}
template <class Iterator, class Predicate>
Iterator find_if(Iterator first, Iterator last, Predicate predicate) {
  return std::find_if(first, last, std::move(predicate));
}

template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), std::move(predicate));
}

template <class Range1, class Range2, class Predicate>
bool equal(Range1&& a, Range2&& b, Predicate predicate) {
  return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), std::move(predicate));
}

}  // namespace ranges
}  // namespace std

#endif
