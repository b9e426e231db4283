// Text to number and back: the grammar of StrToInt and StrToFloat, their exact
// error messages, correct rounding, the decimal separator, and independence
// from the process locale.

#include "model/errors.h"
#include "app/conversions.h"
#include "app/result_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sched {
namespace {

// The whole message, a NUL typed into the text included.
std::string Message(const std::string& text, const char* kind) {
  return "'" + text + "' is not a valid " + kind;
}

using namespace std::string_literals;

// Restores "." after tests that change the separator.
class SeparatorGuard {
 public:
  SeparatorGuard() : saved_(DecimalSeparator()) {}
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }

 private:
  char32_t saved_;
};

// The message of the conversion error `call` raises; the part it marks as
// quoted must be `text` exactly.
std::string ErrorOf(const std::string& text, auto&& call) {
  try {
    call();
  } catch (const EConvertError& e) {
    const std::optional<QuotedRange> quoted = e.Quoted();
    EXPECT_TRUE(quoted.has_value());
    if (quoted) {
      EXPECT_EQ(e.Message().substr(quoted->offset, quoted->length), text);
    }
    return e.Message();
  }
  return "(no error)";
}

std::string Replace(std::string text, char from, const std::string& to) {
  std::string out;
  for (const char c : text) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

// ---------------------------------------------------------------- StrToInt

struct IntCase {
  std::string text;
  std::int32_t value;
};

TEST(StrToInt, AcceptsDecimalAndHexadecimalForms) {
  const std::vector<IntCase> cases = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"   42", 42},
      {"\t-7", -7},
      {"-0", 0},
      {"007", 7},  // leading zeros are decimal, not octal
      {"000000000000000000000000000012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"$10", 16},
      {"$ff", 255},
      {"x1F", 31},
      {"X1f", 31},
      {"0x10", 16},
      {"0X7FFFFFFF", 2147483647},
      {"-$80000000", std::numeric_limits<std::int32_t>::min()},
      {"-0x1", -1},
      {"+$A", 10},
      {"  $0000000001", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << "text '" << c.text << "'";
  }
}

TEST(StrToInt, RejectsEverythingElseNamingTheTextAsGiven) {
  const std::vector<std::string> texts = {
      "",
      " ",
      "+",
      "-",
      "$",
      "0x",
      "x",
      "-$",
      "12 ",          // nothing may follow the digits, not even a blank
      "1 2",
      "- 5",          // no blank between sign and digits
      "+-5",
      "--5",
      "2147483648",   // one beyond the range
      "-2147483649",
      "99999999999999999999",
      "$80000000",    // hexadecimal values obey the signed range too
      "$FFFFFFFF",
      "0x1G",
      "$-1",
      "x 1",
      "0 x1",
      "0b101",
      "1e3",
      "1.0",
      "1,0",
      "12abc",
      "inf",
      "\xD9\xA1\xD9\xA2",   // Arabic-Indic digits one, two
      "\xEF\xBC\x91\xEF\xBC\x92",  // fullwidth digits one, two
      "\xC2\xA0" "12",      // no-break space is no blank
      "12\0"s,              // an embedded NUL ends nothing, not even the message
      "1\0" "2"s,
  };
  for (const auto& text : texts) {
    EXPECT_EQ(ErrorOf(text, [&] { StrToInt(text); }), Message(text, "integer value"))
        << "text '" << text << "'";
  }
}

TEST(StrToInt, ReadsBackEveryIntToStrText) {
  std::mt19937 random(7);
  std::vector<std::int32_t> values = {0, 1, -1, 2147483647, std::numeric_limits<std::int32_t>::min()};
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<std::int32_t>(random()));
  for (const std::int32_t v : values) {
    const std::string text = IntToStr(v);
    EXPECT_EQ(StrToInt(text), v) << text;
  }
  EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(IntToStr(5000), "5000");
  EXPECT_EQ(IntToStr(-3), "-3");
}

// -------------------------------------------------------------- StrToFloat

struct FloatCase {
  std::string text;
  Extended value;
};

TEST(StrToFloat, AcceptsDecimalNotationWithOptionalExponent) {
  const std::vector<FloatCase> cases = {
      {"0", 0},
      {"1", 1},
      {"-2.5", -2.5L},
      {"+2.5", 2.5L},
      {"  3.25  ", 3.25L},  // blanks before and after
      {"\t1\t", 1},
      {"1.", 1},
      {".5", 0.5L},
      {"-.5", -0.5L},
      {"1e5", 1e5L},
      {"1E5", 1e5L},
      {"1.e5", 1e5L},
      {"2.5e-3", 2.5e-3L},
      {"1e+2", 100},
      {"0.1", 0.1L},
      {"99.9", 99.9L},
      {"007.50", 7.5L},
      {"1e0000000000000000000000005", 1e5L},
      {"0e99999999999999999999", 0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0L},
      {"0.000000000000000000000000000000000001", 1e-36L},
      {"1.18973149535723176502e4932", std::numeric_limits<Extended>::max()},
      {"3.64519953188247460253e-4951", std::numeric_limits<Extended>::denorm_min()},
      {"1.8e-4951", 0},  // below half the smallest subnormal: zero, no complaint
      {"1e-5000", 0},
      {"1e-99999999999999999999", 0},
      {"0." + std::string(6000, '0') + "1e6001", 1},  // long digit strings count by value
      {"1" + std::string(30000, '0') + "e-30000", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(c.text, U'.'), c.value) << "text '" << c.text << "'";
  }
}

TEST(StrToFloat, MinusZeroIsANegativeZero) {
  const Extended zero = StrToFloat("-0", U'.');
  EXPECT_EQ(zero, 0);
  EXPECT_TRUE(std::signbit(zero));
}

TEST(StrToFloat, RejectsEverythingElseNamingTheTextAsGiven) {
  const std::vector<std::string> texts = {
      "",
      " ",
      ".",
      "-",
      "+.",
      "1e",
      "1e+",
      "e5",
      ".e5",
      "1 e5",
      "1 .5",
      "1..5",
      "1.5.",
      "1e5.5",
      "1e--5",
      "--1",
      "inf",
      "INF",
      "-INF",
      "nan",
      "NAN",
      "Infinity",
      "0x1p3",
      "$10",
      "1,000",      // no thousands separator
      "1,5",        // not the separator in force
      "1.5f",
      "\xD9\xA1.\xD9\xA5",  // Arabic-Indic digits
      "\xC2\xA0" "1",       // no-break space
      "1\0"s,
      "1e99999",            // beyond the extended range
      "1.2e4932",
      "-1.2e4932",
      std::string(5000, '9'),
  };
  for (const auto& text : texts) {
    EXPECT_EQ(ErrorOf(text, [&] { StrToFloat(text, U'.'); }), Message(text, "floating point value"))
        << "text '" << text << "'";
  }
}

TEST(StrToFloat, UsesTheSeparatorInForce) {
  SeparatorGuard guard;
  const std::vector<FloatCase> commaCases = {
      {"1,5", 1.5L}, {",5", 0.5L}, {"1,", 1}, {"-2,5e3", -2500}, {"1,000", 1}, {"0,1", 0.1L},
  };
  for (const auto& c : commaCases) {
    EXPECT_EQ(StrToFloat(c.text, U','), c.value) << c.text;
  }
  for (const std::string text : {"1.5", "1,2,3", "1.000,5"}) {
    EXPECT_EQ(ErrorOf(text, [&] { StrToFloat(text, U','); }), Message(text, "floating point value"));
  }
  // A separator of more than one UTF-8 byte (Arabic decimal separator).
  EXPECT_EQ(StrToFloat("1\xD9\xAB" "5", U'\u066B'), 1.5L);
  EXPECT_THROW(StrToFloat("1\xD9" "5", U'\u066B'), EConvertError);
}

// Texts that sit exactly on, or a hair beside, the midpoint of two extended
// numbers: a reader that accumulates in binary or drops digits gets them wrong.
TEST(StrToFloat, RoundsToTheNearestExtendedTiesToEven) {
  const Extended ulp = std::ldexp(1.0L, -63);  // spacing of extended numbers at 1
  // 1 + ulp/2: a tie, the even neighbour is 1.
  const std::string halfUlp = "1.0000000000000000000542101086242752217003726400434970855712890625";
  EXPECT_EQ(StrToFloat(halfUlp, U'.'), 1.0L);
  // 1 + 3*ulp/2: a tie, the even neighbour is 1 + 2 ulp.
  EXPECT_EQ(StrToFloat("1.0000000000000000001626303258728256651011179201304912567138671875", U'.'), 1 + 2 * ulp);
  // A hair above the first tie, the difference 25000 digits down: rounds up.
  const std::string above = halfUlp + std::string(25000, '0') + "1";
  EXPECT_EQ(StrToFloat(above, U'.'), 1 + ulp);
  // A hair below it.
  const std::string below = "1.0000000000000000000542101086242752217003726400434970855712890624" +
                            std::string(25000, '9');
  EXPECT_EQ(StrToFloat(below, U'.'), 1.0L);
}

TEST(StrToDouble, RoundsOnceDirectlyToDouble) {
  // 1 + 2^-53 + 2^-70: just above the midpoint of 1 and 1 + 2^-52. Read to
  // extended first it would become the midpoint itself and then round to 1.
  const std::string text = "1.0000000000000001110231494954629083427022351315827108919620513916015625";
  EXPECT_EQ(StrToDouble(text, U'.'), 1.0 + std::ldexp(1.0, -52));
  EXPECT_EQ(static_cast<double>(StrToFloat(text, U'.')), 1.0);
  EXPECT_EQ(StrToDouble("0,1", U','), 0.1);
  EXPECT_EQ(StrToDouble("0.0500000007450581", U'.'), 0.0500000007450581);
  EXPECT_THROW(StrToDouble("1e309", U'.'), EConvertError);
  EXPECT_THROW(StrToDouble("0.5.", U'.'), EConvertError);
}

// 21 significant digits identify every extended number; printed so and read
// back, each must come back bit for bit, normal and subnormal, under both
// separators.
TEST(StrToFloat, ReadsBackTwentyOneDigitTextsExactly) {
  std::mt19937_64 random(11);
  std::vector<Extended> values = {std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
                                  std::numeric_limits<Extended>::denorm_min(), 1.0L / 3, 0.1L};
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t bits = random() | (1ULL << 63);
    const int exponent = static_cast<int>(random() % 32000) - 16000;
    const Extended v = std::ldexp(static_cast<Extended>(bits), exponent - 63);
    values.push_back(i % 2 ? v : -v);
  }
  for (int i = 0; i < 300; ++i) {  // subnormals
    values.push_back(std::ldexp(static_cast<Extended>(random() >> 1), -16445));
  }
  for (const Extended v : values) {
    char buffer[64];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, v, std::chars_format::scientific, 20).ptr = '\0';
    EXPECT_EQ(StrToFloat(buffer, U'.'), v) << buffer;
    EXPECT_EQ(StrToFloat(Replace(buffer, '.', ","), U','), v) << buffer;
  }
}

// Every text the program writes for a number reads back as that text's
// value, under either separator, and a value with at most 15 significant
// digits comes back exactly.
TEST(StrToFloat, ReadsEveryFormatNumberText) {
  std::mt19937_64 random(5);
  std::vector<Extended> values = {7, 100, 3456.25L, -2.5L, 0.06f, 0.1f, 1234.5677f, 0.0001L, 0.00001L,
                                  0.00001f, 999999999999999.0L, 1e15L, 1234567890123456.0L,
                                  std::numeric_limits<Extended>::max(), -std::numeric_limits<float>::max()};
  for (int i = 0; i < 3000; ++i) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  for (const Extended v : values) {
    for (const char32_t separator : {U'.', U','}) {
      const std::string text = FormatNumber(v, separator);
      const Extended read = StrToFloat(text, separator);
      EXPECT_EQ(FormatNumber(read, separator), text) << text;
      EXPECT_EQ(read, StrToFloat(FormatNumber(v, U'.'), U'.')) << text;
    }
  }
  // Values whose exact decimal has at most 15 digits: drawn base times r*1000/32768.
  for (std::int32_t r = 0; r < 32768; r += 7) {
    const Extended v = static_cast<Extended>(r) * 1000 / 32768;
    EXPECT_EQ(StrToFloat(FormatNumber(v, U','), U','), v) << r;
  }
  EXPECT_EQ(StrToFloat("1,23456789012346E15", U','), 1.23456789012346e15L);
  EXPECT_EQ(StrToFloat("9.99999974737875E-6", U'.'), 9.99999974737875e-6L);
}

// The window's toolkit sets the process locale to the user's; reading must
// not follow it. The test build provides a Polish locale (decimal comma)
// through LOCPATH when localedef is available.
TEST(StrToFloat, IgnoresTheProcessLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) {
    GTEST_SKIP() << "no pl_PL.UTF-8 locale available";
  }
  // The locale is really in force: the C library now stops at the point.
  EXPECT_EQ(std::strtold("1.5", nullptr), 1.0L);
  EXPECT_EQ(StrToFloat("1.5", U'.'), 1.5L);
  EXPECT_EQ(StrToFloat("0.1", U'.'), 0.1L);
  EXPECT_EQ(StrToFloat("1,5", U','), 1.5L);
  EXPECT_EQ(StrToDouble("0.0396728515625", U'.'), 0.0396728515625);
  EXPECT_THROW(StrToFloat("1,5", U'.'), EConvertError);
  std::setlocale(LC_ALL, before.c_str());
}

TEST(DecimalSeparatorFromSymbol, TakesTheFirstCharacterOrAPoint) {
  EXPECT_EQ(DecimalSeparatorFromSymbol(""), U'.');
  EXPECT_EQ(DecimalSeparatorFromSymbol("."), U'.');
  EXPECT_EQ(DecimalSeparatorFromSymbol(","), U',');
  EXPECT_EQ(DecimalSeparatorFromSymbol(",x"), U',');
  EXPECT_EQ(DecimalSeparatorFromSymbol("\xD9\xAB"), U'\u066B');
  EXPECT_EQ(DecimalSeparatorFromSymbol("\xF0\x9F\x98\x80"), U'\U0001F600');
  EXPECT_EQ(DecimalSeparatorFromSymbol("\0"s), U'.');
  EXPECT_EQ(DecimalSeparatorFromSymbol("\xFF"), U'.');          // no UTF-8
  EXPECT_EQ(DecimalSeparatorFromSymbol("\xD9"), U'.');          // cut short
  EXPECT_EQ(DecimalSeparatorFromSymbol("\xC0\xAC"), U'.');      // overlong ","
  EXPECT_EQ(DecimalSeparatorFromSymbol("\xED\xA0\x80"), U'.');  // surrogate
}

}  // namespace
}  // namespace sched
