#pragma once
// Text to number and number to text, as the input fields read and write them.
// Texts are UTF-8. Every rejected text throws EConvertError naming the text
// exactly as given: "'<text>' is not a valid integer value" or
// "'<text>' is not a valid floating point value" (the whole message, a NUL
// byte inside the text included, is the error's Message(); what() ends at
// the NUL).
//
// StrToInt grammar:
//   blanks* [+|-] ( decimal-digits | hex-prefix hex-digits )
//   - blanks are ASCII space and tab, and only before the number: "12 " and
//     "- 5" are rejected, as is anything after the digits;
//   - hex-prefix is $, x, X, 0x or 0X; hex digits are 0-9, a-f, A-F;
//     the sign goes before the prefix ("-$10" is -16);
//   - leading zeros are plain decimal ("010" is 10), of any number;
//   - the value, hexadecimal ones included, must lie in -2147483648 ..
//     2147483647: "$80000000" and "$FFFFFFFF" are rejected, "-$80000000" is
//     the minimum;
//   - the empty text, blanks alone, a sign or prefix alone, non-ASCII digits,
//     an exponent ("1e3"), a separator ("1.0") and a NUL byte are rejected.
//
// StrToFloat grammar (sep = the decimal separator, one code point):
//   blanks* [+|-] mantissa [ (e|E) [+|-] digits ] blanks*
//   mantissa := digits [sep digits*] | sep digits
//   - blanks (space, tab) are allowed before and after the number;
//   - "1.", ".5" and "1e5" are numbers; ".", "1e", "1e+" and ".e5" are not;
//   - only the current separator is one: with "," the text "1.5" is rejected,
//     and there is no thousands separator ("1,000" under "." is rejected);
//   - no "inf", "nan", hexadecimal or other special forms;
//   - digits and exponent may be of any length; the text is read to the
//     nearest extended value (ties to even), with one rounding;
//   - a value whose nearest extended value would be infinite is rejected like
//     any other non-number; a value too small for the format becomes the
//     nearest subnormal or zero without a complaint;
//   - "-0" reads as a negative zero, which compares equal to 0.

#include "model/extended_precision.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sched {

std::int32_t StrToInt(std::string_view text);

Extended StrToFloat(std::string_view text, char32_t separator);

// The same grammar read directly to the nearest double (no detour through
// extended, which could round twice). Values beyond the double range are
// rejected.
double StrToDouble(std::string_view text, char32_t separator);

// Plain decimal digits, "-" before negative values.
std::string IntToStr(std::int32_t value);

// The decimal separator from a locale's decimal symbol (UTF-8): its first
// code point, or "." when the symbol is empty, starts with NUL or is not
// valid UTF-8.
char32_t DecimalSeparatorFromSymbol(std::string_view symbol);

}  // namespace sched
