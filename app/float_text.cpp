#include "app/float_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <system_error>

namespace sched {

std::string ShortestFloatText(float value) {
  if (value == 0 && std::signbit(value)) return "-0.0";
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar above, checked before the library reads the text (which would
// also take "inf", "nan" and hexadecimal forms).
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < size && IsDigit(text[i])) ++i, ++digits;
  if (i < size && text[i] == '.') {
    ++i;
    while (i < size && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < size && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == size;
}

// Whether a number in the grammar above, not zero, lies below 1 in
// magnitude. Asked only of numbers the float range cannot hold, which are far
// from 1 (below half the smallest subnormal, or above the largest float).
bool BelowOne(std::string_view text) {
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  // The decimal order of the first non-zero digit: 0 for 1.., -1 for 0.1..
  std::int64_t order = -1;
  bool seenDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (text[i] != '0' || seenDigit) ++order, seenDigit = true;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      if (seenDigit) continue;
      if (text[i] != '0') {
        seenDigit = true;
      } else {
        --order;
      }
    }
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    for (; i < text.size(); ++i) exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    if (negative) exponent = -exponent;
  }
  return order + exponent < 0;
}

}  // namespace

FloatRead ReadFloatText(std::string_view text) {
  FloatRead read;
  if (!IsDecimalNumber(text)) {
    read.error = FloatTextError::kNotANumber;
    return read;
  }
  // from_chars takes no leading "+".
  const std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  const std::from_chars_result result = std::from_chars(digits.data(), digits.data() + digits.size(), read.value);
  if (result.ec == std::errc::result_out_of_range && BelowOne(digits)) {
    // Too small for a float: zero with the number's sign, as a job field stores it.
    read.value = digits.front() == '-' ? -0.0f : 0.0f;
  } else if (result.ec == std::errc::result_out_of_range) {
    read.error = FloatTextError::kOutOfRange;
  } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
    read.error = FloatTextError::kNotANumber;
  }
  return read;
}

}  // namespace sched
