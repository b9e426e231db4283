// Number and order texts: the two roundings, the layout rules, the separator.

#include "app/result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace sched {
namespace {

// Each float value is widened and printed to at most 15 significant digits with trailing zeros
// dropped, so 0.06f shows its stored value 0.0599999986588955. Plain notation holds from 0.0001 up
// to below 1E15, with E notation outside it: 0.00001 gives "1E-5", and 999999999999999.5 rounds up
// to "1E15".
TEST(FormatNumber, WorkedTexts) {
  struct Case {
    Extended value;
    const char* text;
  } cases[] = {
      {7, "7"},
      {100, "100"},
      {3456.25L, "3456.25"},
      {-2.5L, "-2.5"},
      {0.06f, "0.0599999986588955"},
      {0.1f, "0.100000001490116"},
      {1234.5677f, "1234.56774902344"},
      {1563.211181640625f, "1563.21118164063"},  // 16th digit a final 5: up, not to even
      {12345.678f, "12345.677734375"},
      {0.0001L, "0.0001"},
      {0.00012345L, "0.00012345"},
      {0.00001L, "1E-5"},
      {0.00001f, "9.99999974737875E-6"},
      {std::ldexp(1.0L, -20), "9.5367431640625E-7"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {999999999999999.5L, "1E15"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {3456, "3456"},
      {3519.37646484375f, "3519.37646484375"},
      {-0.0L, "0"},
      {0, "0"},
      {-1234567890123456.0L, "-1.23456789012346E15"},
      {0.001L, "0.001"},
      {-0.00001L, "-1E-5"},
      {1e100L, "1E100"},
  };
  // The value is streamed as a double so that a failing case names its input.
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, U'.'), c.text) << static_cast<double>(c.value);
}

// Infinities and NaN print as upper-case words; the smallest denormal prints "0" while the
// smallest normal keeps its four-digit exponent.
TEST(FormatNumber, SpecialValues) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(FormatNumber(inf, U'.'), "INF");
  EXPECT_EQ(FormatNumber(-inf, U'.'), "-INF");
  EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::quiet_NaN(), U'.'), "NAN");
  EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::denorm_min(), U'.'), "0");
  EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::min(), U'.'), "3.36210314311209E-4932");
}

TEST(FormatNumber, RoundingOrder) {
  // 18 digits first (ties to even), then the 16th digit alone decides: a
  // value just below ...5 at the 16th digit whose 18-digit form ends in 500
  // rounds up.
  EXPECT_EQ(FormatNumber(1.0000000000000049L, U'.'), "1");
  // At 18 digits this becomes 1.00000000000000500, so its 16th digit 5 lifts the 15th;
  // 1.0000000000000049 above becomes ...490 and falls to "1".
  EXPECT_EQ(FormatNumber(1.000000000000004999L, U'.'), "1.00000000000001");
  // A carry through every digit.
  EXPECT_EQ(FormatNumber(9.9999999999999995L, U'.'), "10");
  EXPECT_EQ(FormatNumber(0.000099999999999999995L, U'.'), "0.0001");
}

TEST(FormatNumber, DecimalSeparator) {
  EXPECT_EQ(FormatNumber(3456.25L, U','), "3456,25");
  EXPECT_EQ(FormatNumber(1234567890123456.0L, U','), "1,23456789012346E15");
  EXPECT_EQ(FormatNumber(0.5L, U'\u066B'), "0\u066B5");
  // The separator set here is the one the one-argument overload uses; OrderText writes integers
  // only, so it has no separator to show.
  SetDecimalSeparator(U',');
  EXPECT_EQ(FormatNumber(0.25L), "0,25");
  EXPECT_EQ(OrderText("", std::span<const std::int8_t>(std::vector<std::int8_t>{3, 0, 7})), "  3  0  7");
  // Reached even after a failed EXPECT, so later tests see a dot again.
  SetDecimalSeparator(U'.');
  EXPECT_EQ(FormatNumber(0.25L), "0.25");
}

// Each job is appended to the start text after two spaces, whatever its width; an empty order
// leaves just the start text.
TEST(OrderText, StartTextAndTwoSpacesPerJob) {
  const std::vector<std::int32_t> order{2, 0, 5, 1, 4, 3};
  EXPECT_EQ(OrderText("", std::span<const std::int32_t>(order)), "  2  0  5  1  4  3");
  EXPECT_EQ(OrderText(" ", std::span<const std::int32_t>(order)), "   2  0  5  1  4  3");
  const std::vector<std::int16_t> wide{19, 10};
  EXPECT_EQ(OrderText("", std::span<const std::int16_t>(wide)), "  19  10");
  EXPECT_EQ(OrderText(" ", std::span<const std::int16_t>()), " ");
}

}  // namespace
}  // namespace sched
