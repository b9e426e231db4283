/*
 * Formats gaps, floats and ratios for the views with a chosen decimal separator, and reads such
 * texts back for sorting. Building on std::to_chars keeps the process locale out of it. The
 * helpers turn '.' into the separator and 'e' into 'E' and strip exponent zeros. Non-finite values
 * fall back to FormatNumber.
 */
#include "app/readable_numbers.h"

#include "app/result_text.h"

#include <charconv>
#include <cmath>

namespace sched {

namespace {

// The text with "." turned into the separator and "e" into "E".
std::string Shown(std::string text, char32_t separator) {
  std::string out;
  for (const char c : text) {
    if (c == '.') {
      // The separator may be any code point, so it is written as UTF-8 rather than as a single
      // char.
      out += Utf8(separator);
    } else {
      out += c == 'e' ? 'E' : c;
    }
  }
  return out;
}

// Drops the zeros of an exponent's digits: "1.5E-05" -> "1.5E-5".
std::string ShortExponent(const std::string& text) {
  const std::size_t e = text.find('E');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  std::size_t digits = e + 1;
  std::string sign;
  if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) {
    if (text[digits] == '-') sign = "-";
    ++digits;
  }
  std::size_t first = text.find_first_not_of('0', digits);
  // An exponent of only zeros keeps its last digit, so "2E+00" becomes "2E0".
  if (first == std::string::npos) first = text.size() - 1;
  return mantissa + "E" + sign + text.substr(first);
}

std::string Chars(double value, std::chars_format format, int precision) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string GapText(Extended percent, char32_t separator) {
  const double value = static_cast<double>(percent);
  if (!std::isfinite(value)) return FormatNumber(percent, separator);
  if (value == 0) return "0";
  if (std::abs(value) < 0.005) {
    // Two significant digits in plain decimals.
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(std::abs(value))));
    return Shown(Chars(value, std::chars_format::fixed, decimals), separator);
  }
  return Shown(Chars(value, std::chars_format::fixed, 2), separator);
}

std::string ShortText(float value, char32_t separator) {
  if (!std::isfinite(value)) return FormatNumber(value, separator);
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const float magnitude = std::abs(value);
  char buffer[64];
  const std::chars_format format =
      magnitude >= 1e-4f && magnitude < 1e15f ? std::chars_format::fixed : std::chars_format::scientific;
  // Without a precision argument, to_chars gives the shortest text that reads back to the same
  // float.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
  return ShortExponent(Shown(std::string(buffer, end), separator));
}

std::string RatioText(Extended value, char32_t separator) {
  const double number = static_cast<double>(value);
  if (!std::isfinite(number)) return FormatNumber(value, separator);
  if (number == 0) return "0";
  // Precision 3 in scientific notation means four significant digits: 0.00015789 gives 1.579e-04,
  // which becomes 1.579E-4.
  return ShortExponent(Shown(Chars(number, std::chars_format::scientific, 3), separator));
}

bool ReadShownNumber(const std::string& text, double& value) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both separators read as '.', so "3,43" and "3.43" give the same value. A leading '+' is
    // dropped because from_chars does not accept it.
    if (c == ',') {
      plain += '.';
    } else if (c == '+' && i == 0) {
      continue;
    } else {
      plain += c;
    }
  }
  if (plain.empty()) return false;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The whole text must be consumed, so "3,43 %" is refused.
  return error == std::errc() && end == plain.data() + plain.size() && std::isfinite(value);
}

}  // namespace sched
