#pragma once
// The text of every number and job order the window shows.
//
// FormatNumber(v): at most 15 significant digits, made by two roundings in
// this order: v to 18 significant digits (exact, ties to even), then those
// digits to 15 by looking at the 16th digit alone (5 or more rounds up).
// Integers of up to 15 digits show without a separator; magnitudes from 1e15
// on or below 1e-4 show as d.dddE±x. Zero and values below the normal 80-bit
// range show "0"; infinities "INF"/"-INF", NaN "NAN".

#include "model/extended_precision.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sched {

// The decimal separator used for reading and writing reals: one character,
// given as a Unicode code point ("." until set).
char32_t DecimalSeparator();
void SetDecimalSeparator(char32_t separator);

std::string FormatNumber(Extended value, char32_t separator);
inline std::string FormatNumber(Extended value) { return FormatNumber(value, DecimalSeparator()); }

// start, then for each job two spaces and its number.
template <typename Index>
std::string OrderText(std::string_view start, std::span<const Index> order) {
  std::string text(start);
  for (const Index job : order) {
    text += "  ";
    text += FormatNumber(static_cast<Extended>(job));
  }
  return text;
}

// UTF-8 form of one code point.
std::string Utf8(char32_t codePoint);

}  // namespace sched
