#include "app/conversions.h"

#include "model/errors.h"
#include "app/result_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <type_traits>

namespace sched {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void NotAnInteger(std::string_view text) {
  throw EConvertError(text, " is not a valid integer value");
}

[[noreturn]] void NotAReal(std::string_view text) {
  throw EConvertError(text, " is not a valid floating point value");
}

// A real number text reduced to what the C library reads without surprises:
// "[-]0.<digits>e<exponent>" with no leading or trailing zero digit, or
// nullopt when the text is outside the grammar. `zero` is set (and the text
// left empty) when every digit is 0.
struct PlainReal {
  bool negative = false;
  bool zero = false;
  bool tooLarge = false;  // certainly beyond every format's range
  bool tooSmall = false;  // certainly below half the smallest subnormal of every format
  std::string text;
};

// Significant digits kept for the library. Every value halfway between two
// extended numbers has fewer significant digits than this (the longest, near
// the smallest subnormal, has about 11,500), so cutting the digits here and
// appending a non-zero digit keeps the rounding decision intact while
// bounding the work for absurdly long texts.
constexpr std::size_t kKeptDigits = 20000;

// Beyond these decimal exponents of 0.d1d2... the value overflows or rounds
// to zero in the extended format (and therefore in double as well).
constexpr std::int64_t kOverflowExponent = 4934;   // 0.1e4934 = 1e4933 > max extended
constexpr std::int64_t kUnderflowExponent = -4952;  // 1e-4952 < half of the smallest subnormal

std::optional<PlainReal> ParseReal(std::string_view text, char32_t separator) {
  const std::string sep = Utf8(separator);
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && IsBlank(text[i])) ++i;

  PlainReal real;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    real.negative = text[i] == '-';
    ++i;
  }
  const std::size_t intStart = i;
  while (i < size && IsDigit(text[i])) ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);

  std::string_view fracDigits;
  if (text.substr(i).starts_with(sep)) {
    i += sep.size();
    const std::size_t fracStart = i;
    while (i < size && IsDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;

  // Exponent, saturated far beyond any meaningful value.
  std::int64_t exponent = 0;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    const std::size_t expStart = i;
    while (i < size && IsDigit(text[i])) {
      if (exponent < 1'000'000'000'000LL) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == expStart) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  while (i < size && IsBlank(text[i])) ++i;
  if (i != size) return std::nullopt;

  // value = 0.<intDigits fracDigits> * 10^(intDigits.size() + exponent)
  std::string digits;
  digits.reserve(intDigits.size() + fracDigits.size());
  digits.append(intDigits);
  digits.append(fracDigits);
  std::int64_t decimalExponent = static_cast<std::int64_t>(intDigits.size()) + exponent;

  std::size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  if (first == digits.size()) {
    real.zero = true;
    return real;
  }
  decimalExponent -= static_cast<std::int64_t>(first);
  std::size_t last = digits.size();
  while (digits[last - 1] == '0') --last;
  std::string significant = digits.substr(first, last - first);

  if (decimalExponent > kOverflowExponent) {
    real.tooLarge = true;
    return real;
  }
  if (decimalExponent < kUnderflowExponent) {
    real.tooSmall = true;
    return real;
  }
  if (significant.size() > kKeptDigits) {
    significant.resize(kKeptDigits);
    significant += '1';  // the cut-off part is not zero: its last digit is not 0
  }
  real.text = (real.negative ? "-0." : "0.") + significant + "e" + std::to_string(decimalExponent);
  return real;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Reads a parsed real in the C locale, whatever locale the process has.
template <typename Real>
Real ReadPlainReal(const PlainReal& real, std::string_view original) {
  const Real sign = real.negative ? Real(-1) : Real(1);
  if (real.zero || real.tooSmall) return sign * Real(0);
  if (real.tooLarge) NotAReal(original);
  Real value;
  if constexpr (std::is_same_v<Real, long double>) {
    value = strtold_l(real.text.c_str(), nullptr, CLocale());
  } else {
    value = strtod_l(real.text.c_str(), nullptr, CLocale());
  }
  if (std::isinf(value)) NotAReal(original);
  return value;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && IsBlank(text[i])) ++i;

  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  int base = 10;
  if (i < size && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    i += 1;
  } else if (i + 1 < size && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }

  // The magnitude may reach 2^31 (the minimum); anything beyond is refused.
  constexpr std::uint64_t kLimit = 2147483648ULL;
  std::uint64_t magnitude = 0;
  const std::size_t digitsStart = i;
  for (; i < size; ++i) {
    const int digit = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) NotAnInteger(text);
    magnitude = magnitude * base + digit;
    if (magnitude > kLimit) NotAnInteger(text);
  }
  if (i == digitsStart) NotAnInteger(text);
  if (!negative && magnitude == kLimit) NotAnInteger(text);
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                  : static_cast<std::int32_t>(magnitude);
}

Extended StrToFloat(std::string_view text, char32_t separator) {
  const std::optional<PlainReal> real = ParseReal(text, separator);
  if (!real) NotAReal(text);
  return ReadPlainReal<long double>(*real, text);
}


double StrToDouble(std::string_view text, char32_t separator) {
  const std::optional<PlainReal> real = ParseReal(text, separator);
  if (!real) NotAReal(text);
  return ReadPlainReal<double>(*real, text);
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

char32_t DecimalSeparatorFromSymbol(std::string_view symbol) {
  if (symbol.empty() || symbol[0] == '\0') return U'.';
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(symbol[k]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t code;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return U'.';
  }
  if (symbol.size() < length) return U'.';
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return U'.';
    code = (code << 6) | (byte(k) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not characters.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return U'.';
  return code;
}

}  // namespace sched
