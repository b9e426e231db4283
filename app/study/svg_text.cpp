/*
 * Formats numbers and escapes text for hand-written SVG: FixedText prints a double in fixed
 * notation through std::to_chars, which ignores the locale, and XmlEscaped replaces the five XML
 * special characters with entities.
 */
#include "app/study/svg_text.h"

#include <charconv>
#include <cmath>

namespace sched {

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  char buffer[400];  // the largest double has 309 digits
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return "0";
  std::string text(buffer, end);
  // A value that rounds to zero loses its sign: -0.001 at two decimals gives "-0.00", then "0.00".
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace sched
