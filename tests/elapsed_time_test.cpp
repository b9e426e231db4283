// Timing readings and their texts: the float start reading and the factor
// slightly above 0.001 show in the last digits.

#include "solvers/elapsed_time.h"
#include "app/result_text.h"

#include <gtest/gtest.h>

namespace sched {
namespace {

// Each case passes the start reading through StartReading and the end reading straight to
// ElapsedSeconds, then formats with '.' as separator; equal readings still give a nonzero text,
// such as 1234 and 1234, and only 0 and 0 give exactly "0".
TEST(ElapsedTime, WorkedTexts) {
  struct Case {
    std::uint32_t t0, t1;
    const char* text;
  } cases[] = {
      {0, 16, "0.016"},
      {500, 515, "0.015"},
      {1000, 2000, "1"},
      {5000, 17250, "12.25"},
      {1234, 5678, "4.44400003242493"},
      {1234, 1234, "3.24249267835003E-8"},
      {1235, 1235, "-1.43051147203851E-8"},
      {1000, 1000, "2.08166817117217E-17"},
      {0, 0, "0"},
      {7000, 7016, "0.0160000000000001"},
      {60000, 60016, "0.0160000000000012"},
      {12345, 12361, "0.0159997329711917"},
      {123456, 124456, "0.999998718261721"},
      {10000123, 10000139, "0.0159531250002081"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(ElapsedSeconds(StartReading(c.t0), c.t1), U'.'), c.text) << c.t0 << " " << c.t1;
  }
}

TEST(ElapsedTime, StartReadingIsAFloat) {
  // 123456 does not come back as exactly 123.456: the float nearest it is 123.456001281738…, which
  // the double comparison spells out in full.
  EXPECT_EQ(StartReading(123456), 123.456001281738281250f);
  EXPECT_EQ(static_cast<double>(StartReading(123456)), 123.45600128173828125);
}

}  // namespace
}  // namespace sched
