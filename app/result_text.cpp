/*
 * Turns numbers into the window's decimal text and code points into UTF-8. The decimal separator
 * is kept in a process-wide atomic that the one-argument FormatNumber reads on each call.
 * FormatNumber gets 18 exact digits from to_chars, rounds them to 15 itself, then chooses plain,
 * fractional or E notation from the decimal exponent.
 */
#include "app/result_text.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>

namespace sched {

namespace {
// Relaxed order: each reader sees some stored code point, with no ordering against other memory.
std::atomic<char32_t> decimalSeparator{U'.'};
}  // namespace

char32_t DecimalSeparator() { return decimalSeparator.load(std::memory_order_relaxed); }
void SetDecimalSeparator(char32_t separator) { decimalSeparator.store(separator, std::memory_order_relaxed); }

// Picks 1 to 4 bytes by the code point's range; e.g. U+00E9 gives 0xC3 (0xC0 | 3), then 0xA9 (0x80
// | 0x29).
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string FormatNumber(Extended value, char32_t separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0 || std::fabs(value) < std::numeric_limits<Extended>::min()) return "0";

  // Eighteen significant digits, correctly rounded (ties to even) from the
  // exact binary value: "d.ddddddddddddddddde±x".
  char buffer[64];
  // With 17 digits after the point, the text is a digit, '.', 17 digits, 'e', a sign and the
  // exponent, so the sign always sits at offset 20.
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17).ptr;
  std::string digits;
  digits += buffer[0];
  digits.append(buffer + 2, 17);
  // "e+x" or "e-x" follows the digits; from_chars takes no "+".
  const char* exponentText = buffer + 20 + (buffer[20] == '+' ? 1 : 0);
  int exponent = 0;
  std::from_chars(exponentText, end, exponent);
  ++exponent;  // |v| = 0.d1d2... * 10^exponent

  // Fifteen digits: the 16th digit alone decides.
  std::string d = digits.substr(0, 15);
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i < 0) {
      d = "1";
      ++exponent;
    } else {
      ++d[i];
    }
  }
  while (d.size() > 1 && d.back() == '0') d.pop_back();

  const std::string sep = Utf8(separator);
  std::string text = value < 0 ? "-" : "";
  const int count = static_cast<int>(d.size());
  // Example: 1234.5 gives exponent 4 and d "12345", so the middle branch writes "1234" + sep +
  // "5"; 1e-5 ends with exponent -4 and takes the E form, "1E-5".
  if (exponent > 15 || exponent < -3) {
    text += d[0];
    if (count > 1) text += sep + d.substr(1);
    text += 'E';
    if (exponent - 1 < 0) text += '-';
    text += std::to_string(std::abs(exponent - 1));
  } else if (exponent >= 1) {
    if (count <= exponent) {
      text += d + std::string(exponent - count, '0');
    } else {
      text += d.substr(0, exponent) + sep + d.substr(exponent);
    }
  } else {
    text += "0" + sep + std::string(-exponent, '0') + d;
  }
  return text;
}

}  // namespace sched
