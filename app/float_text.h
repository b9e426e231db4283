#pragma once
// Floats as text in files: written as the shortest decimal that reads back to
// the same float, read with one rounding straight to the nearest float.

#include <optional>
#include <string>
#include <string_view>

namespace sched {

// The shortest text that reads back to `value`, bit for bit; a negative zero
// is "-0.0" so that a JSON reader does not take it for the integer 0.
// Only finite values.
std::string ShortestFloatText(float value);

// The nearest float of a decimal number text in the grammar
//   [-|+] digits [. digits] [(e|E) [-|+] digits]   (or . digits)
// An error when the text is no such number or its value lies beyond the
// float range (rounds to infinity). A value too small for a float reads as
// the nearest subnormal, or as zero with the number's sign ("1e-50" is 0,
// "-1e-50" is -0.0), as the window's job fields store it.
enum class FloatTextError { kNotANumber, kOutOfRange };
struct FloatRead {
  float value = 0;
  std::optional<FloatTextError> error;
};
FloatRead ReadFloatText(std::string_view text);

}  // namespace sched
