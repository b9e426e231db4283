#include "app/float_text.h"

#include <charconv>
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
  if (result.ec == std::errc::result_out_of_range) {
    read.error = FloatTextError::kOutOfRange;
  } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
    read.error = FloatTextError::kNotANumber;
  }
  return read;
}

}  // namespace sched
