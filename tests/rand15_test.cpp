// The random source: its start-up seeding, its sequence and its two scaling rules.

#include "model/rand15.h"

#include <gtest/gtest.h>

namespace sched {
namespace {

TEST(Rand15, StartUpDrawIsDroppedAndTheSequenceFollows) {
  Rand15 fromOne(1);
  EXPECT_EQ(fromOne.rand15(), 346);
  EXPECT_EQ(fromOne.State(), 22695478u);

  Rand15 source = Rand15::AtProgramStart();
  EXPECT_EQ(source.State(), 22695478u);
  for (int expected : {130, 10982, 1090, 11656, 7117, 17595}) EXPECT_EQ(source.rand15(), expected);
}

TEST(Rand15, SeededDropsOneValueFromTheSeed) {
  for (const std::uint32_t seed : {0u, 1u, 2u, 12345u, 0xFFFFFFFFu}) {
    Rand15 raw(seed);
    raw.rand15();
    EXPECT_EQ(Rand15::Seeded(seed), raw) << seed;
  }
  static_assert(Rand15::Seeded(1) == Rand15::AtProgramStart());
  EXPECT_NE(Rand15::Seeded(2).State(), Rand15::Seeded(1).State());
}

TEST(Rand15, ValuesStayWithin15Bits) {
  Rand15 source(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) {
    const int r = source.rand15();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

TEST(Rand15, IntegerScaling) {
  struct Case {
    std::int32_t r;
    std::int64_t span, base, expected;
  } cases[] = {
      {0, 9, 1, 1},      {3640, 9, 1, 1},      {3641, 9, 1, 2},       {29128, 9, 1, 9},  {32767, 9, 1, 9},
      {327, 1000, 0, 9}, {328, 1000, 0, 10},   {32767, 0, 7, 7},      {18204, 9, 1, 5},  {18205, 9, 1, 6},
      // A span far beyond 15 bits: the product must be exact (no 32-bit wrap).
      {32767, 2000000000, 3, 3 + (32767LL * 2000000000LL) / 32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleInteger(c.r, c.span, c.base), c.expected) << "r=" << c.r << " span=" << c.span;
  }
}

TEST(Rand15, RealScaling) {
  EXPECT_EQ(ScaleReal(0, 1000), 0.0f);
  EXPECT_EQ(ScaleReal(130, 1000), 3.96728515625f);
  EXPECT_EQ(ScaleReal(16384, 500), 250.0f);
  EXPECT_EQ(ScaleReal(16384, 0.1f), 0.0500000007450580596923828125f);
  EXPECT_EQ(ScaleReal(10982, 1000), 335.14404296875f);
  // One rounding only: r*range is exact, so a 24-bit range times 15-bit r
  // rounds like the exact quotient.
  EXPECT_EQ(ScaleReal(32767, 16777215), static_cast<float>(32767.0L * 16777215.0L / 32768.0L));

  Rand15 a = Rand15::AtProgramStart();
  Rand15 b = Rand15::AtProgramStart();
  EXPECT_EQ(DrawReal(a, 0.1f), ScaleReal(b.rand15(), 0.1f));
  EXPECT_EQ(DrawInteger(a, 9, 1), ScaleInteger(b.rand15(), 9, 1));
  EXPECT_EQ(a.State(), b.State());
}

}  // namespace
}  // namespace sched
