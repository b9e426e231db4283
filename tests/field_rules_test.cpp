// The rules of the input fields: what each takes, what it writes back, what
// it stores, and that a text which is no number changes nothing.

#include "model/errors.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "app/conversions.h"
#include "app/field_rules.h"
#include "app/instance_ranges.h"
#include "app/job_field_table.h"
#include "app/program_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace sched {

// Readable failure output for the write lists.
void PrintTo(FieldId field, std::ostream* os) { *os << FieldName(field); }
// Defined directly in namespace sched, next to the types they print, so gtest's argument-dependent
// lookup finds them. A failing comparison of write lists then shows field names and texts instead
// of raw bytes.
void PrintTo(const FieldText& write, std::ostream* os) {
  *os << "{" << FieldName(write.field) << ", \"" << write.text << "\"}";
}
// Prints an enabling step as {a7, enabled}, for the JobFieldEnabling comparisons below.
void PrintTo(const FieldEnabled& step, std::ostream* os) {
  *os << "{" << FieldName(step.field) << ", " << (step.enabled ? "enabled" : "disabled") << "}";
}

namespace {

// The state one step before `state` (22695477 is odd, so it has an inverse
// modulo 2^32, found by Newton's iteration).
std::uint32_t PreviousState(std::uint32_t state) {
  // For odd a, a·a ≡ 1 modulo 8, so a is already its own inverse in the low 3 bits and serves as
  // the starting guess.
  std::uint32_t inverse = 22695477u;
  // Each Newton step x ← x·(2 − a·x) doubles the number of correct low bits: 3, 6, 12, 24, 48
  // after five rounds, which covers all 32. Unsigned arithmetic wraps modulo 2^32, as the
  // iteration needs.
  for (int i = 0; i < 5; ++i) inverse *= 2u - 22695477u * inverse;
  // Undoes a step of the form s·22695477 + 1 by subtracting the 1 and multiplying by the inverse.
  return (state - 1u) * inverse;
}

// A source whose next value is r.
Rand15 SourceYielding(std::int32_t r) { return Rand15(PreviousState(static_cast<std::uint32_t>(r) << 16)); }

// ------------------------------------------------------- parameter fields

struct ParameterCase {
  // One row: the text left in the field, the value the setting must hold afterwards, and the texts
  // the rule must write back, in order.
  std::string text;
  std::int32_t stored;
  FieldWrites writes;
};

// Below 50 the rule stores 5000 and writes "5000" into los, even for the lowest int32. From 50 up
// the value is stored and nothing is written. " $64" is taken as 100 because the converter accepts
// a leading blank and a $ hexadecimal prefix (0x64 = 100).
TEST(PopulationSizeRules, ExitReplacesAPopulationBelowFifty) {
  const std::vector<ParameterCase> cases = {
      {"30", 5000, {{FieldId::los, "5000"}}},
      {"49", 5000, {{FieldId::los, "5000"}}},
      {"-2147483648", 5000, {{FieldId::los, "5000"}}},
      {"50", 50, {}},
      {"1000000", 1000000, {}},
      {" $64", 100, {}},
  };
  for (const auto& c : cases) {
    GaSettings settings;
    // 777 is set first, so each row proves that the rule itself stored the expected value.
    settings.populationSize = 777;
    EXPECT_EQ(PopulationSizeRule(c.text, settings), c.writes) << c.text;
    EXPECT_EQ(settings.populationSize, c.stored) << c.text;
  }
}

// While typing, every change stores what converts; a text that stops being an
// integer is an error and the last value stays, also when the field is left.
TEST(PopulationSizeRules, ChangeStoresWithoutCheckAndKeepsTheLastValueOnError) {
  GaSettings settings;
  // The change rule stores 3 although it is below 50: the floor of 50 is applied only by
  // PopulationSizeRule, when the field is left.
  EXPECT_EQ(PopulationSizeChangeRule("3", settings), FieldWrites{});
  EXPECT_EQ(settings.populationSize, 3);
  // try/FAIL is used instead of EXPECT_THROW so that the exact message text can be compared.
  try {
    PopulationSizeChangeRule("3x", settings);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'3x' is not a valid integer value");
  }
  // The failed conversion keeps the earlier 3. The exit rule with the same text also throws, and
  // it does not replace the 3 by 5000.
  EXPECT_EQ(settings.populationSize, 3);
  EXPECT_THROW(PopulationSizeRule("3x", settings), EConvertError);
  EXPECT_EQ(settings.populationSize, 3);
  try {
    // An empty text is also an error, and the message then has nothing between the apostrophes.
    PopulationSizeChangeRule("", settings);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'' is not a valid integer value");
  }
}

// Each row starts from default settings. Values under 2, including 0 and negatives, store 20 and
// write "20" into lpokolen.
TEST(GenerationCountRule, ReplacesFewerThanTwoGenerations) {
  const std::vector<ParameterCase> cases = {
      {"1", 20, {{FieldId::lpokolen, "20"}}},
      {"0", 20, {{FieldId::lpokolen, "20"}}},
      {"-3", 20, {{FieldId::lpokolen, "20"}}},
      {"2", 2, {}},
      {"100000", 100000, {}},
  };
  for (const auto& c : cases) {
    GaSettings settings;
    EXPECT_EQ(GenerationCountRule(c.text, settings), c.writes) << c.text;
    EXPECT_EQ(settings.generationCount, c.stored) << c.text;
  }
}

// The population is set before the rule runs because the pool's upper bound is derived from it.
struct PoolCase {
  std::int32_t population;
  std::string text;
  std::int32_t stored;
  FieldWrites writes;
};

TEST(ParentPoolRule, KeepsThePoolBetweenTenAndAFifthOfThePopulation) {
  // The bound is population/5 truncated toward zero: 5000 → 1000, 51 → 10 (10.2), 45 → 9,
  // 2147483647 → 429496729 (…9.4). A text above the bound or below 10 stores the bound and writes
  // it back. So with population 45 the text 9 is written back as "9", although it equals the
  // bound.
  const std::vector<PoolCase> cases = {
      {5000, "1000", 1000, {}},
      {5000, "1001", 1000, {{FieldId::prodzicielska, "1000"}}},
      {5000, "9", 1000, {{FieldId::prodzicielska, "1000"}}},  // too small is also answered by the upper bound
      {51, "10", 10, {}},
      {51, "11", 10, {{FieldId::prodzicielska, "10"}}},
      {50, "10", 10, {}},
      {50, "11", 10, {{FieldId::prodzicielska, "10"}}},
      {50, "9", 10, {{FieldId::prodzicielska, "10"}}},
      {45, "9", 9, {{FieldId::prodzicielska, "9"}}},  // the bound is not compared with 10
      {2147483647, "429496729", 429496729, {}},
      {2147483647, "429496730", 429496729, {{FieldId::prodzicielska, "429496729"}}},
      // A population stored while typing can be negative: the bound -1.4 is
      // truncated toward zero.
      {-7, "10", -1, {{FieldId::prodzicielska, "-1"}}},
  };
  for (const auto& c : cases) {
    GaSettings settings;
    settings.populationSize = c.population;
    EXPECT_EQ(ParentPoolRule(c.text, settings), c.writes) << c.population << " " << c.text;
    EXPECT_EQ(settings.parentPoolSize, c.stored) << c.population << " " << c.text;
    // The pool rule reads the population but must leave it unchanged.
    EXPECT_EQ(settings.populationSize, c.population);
  }
}

// The default population lets 1000 pass with no answer. Lowering the population to 100 afterwards
// (bound 20) leaves the pool at 1000, because the population rule does not look at the pool.
TEST(ParentPoolRule, IsNotRecheckedWhenThePopulationChanges) {
  GaSettings settings;
  EXPECT_EQ(ParentPoolRule("1000", settings), FieldWrites{});
  EXPECT_EQ(PopulationSizeRule("100", settings), FieldWrites{});
  EXPECT_EQ(settings.parentPoolSize, 1000);
}

// The job count is passed to the crossover rules on its own. from and to are the expected pmxFrom
// and pmxTo.
struct CrossoverCase {
  std::int32_t jobCount;
  std::string text;
  std::int32_t from;
  std::int32_t to;
  FieldWrites writes;
};

TEST(CrossoverStartRule, MovesTheSecondPointOrRestoresThePair) {
  // A start s from 0 to n−3 that differs from the current second point (6 in the default settings)
  // gives the pair s, s+2 and writes pmx2. Any other start resets the pair to n/2−1, n/2+1 and
  // writes both fields, pmx1 first: n = 10 → 4, 6; n = 20 → 9, 11; n = 7 → 2, 4.
  const std::vector<CrossoverCase> cases = {
      {10, "5", 5, 7, {{FieldId::pmx2, "7"}}},
      {10, "7", 7, 9, {{FieldId::pmx2, "9"}}},
      {10, "0", 0, 2, {{FieldId::pmx2, "2"}}},
      {10, "4", 4, 6, {{FieldId::pmx2, "6"}}},
      {10, "8", 4, 6, {{FieldId::pmx1, "4"}, {FieldId::pmx2, "6"}}},  // beyond n-3
      {10, "-1", 4, 6, {{FieldId::pmx1, "4"}, {FieldId::pmx2, "6"}}},
      {10, "6", 4, 6, {{FieldId::pmx1, "4"}, {FieldId::pmx2, "6"}}},  // equal to the current second point
      {6, "3", 3, 5, {{FieldId::pmx2, "5"}}},
      {6, "4", 2, 4, {{FieldId::pmx1, "2"}, {FieldId::pmx2, "4"}}},
      {20, "17", 17, 19, {{FieldId::pmx2, "19"}}},
      {20, "18", 9, 11, {{FieldId::pmx1, "9"}, {FieldId::pmx2, "11"}}},
      {7, "9", 2, 4, {{FieldId::pmx1, "2"}, {FieldId::pmx2, "4"}}},  // odd n: n/2 is the integer quotient
  };
  for (const auto& c : cases) {
    GaSettings settings;
    EXPECT_EQ(CrossoverStartRule(c.text, settings, c.jobCount), c.writes) << c.jobCount << " " << c.text;
    EXPECT_EQ(settings.pmxFrom, c.from) << c.jobCount << " " << c.text;
    EXPECT_EQ(settings.pmxTo, c.to) << c.jobCount << " " << c.text;
  }
}

TEST(CrossoverEndRule, MovesTheFirstPointOrRestoresThePair) {
  // An end e that is taken (here 3 up to n−1, and not the current first point, 4 by default) gives
  // e−2, e and writes pmx1. Taking 6 rewrites pmx1 with the unchanged 4. Refused ends reset the
  // pair to n/2−1, n/2+1 like the start rule does, but write pmx2 before pmx1.
  const std::vector<CrossoverCase> cases = {
      {10, "8", 6, 8, {{FieldId::pmx1, "6"}}},
      {10, "9", 7, 9, {{FieldId::pmx1, "7"}}},
      {10, "3", 1, 3, {{FieldId::pmx1, "1"}}},
      {10, "6", 4, 6, {{FieldId::pmx1, "4"}}},  // left unchanged: the pair stays
      {10, "10", 4, 6, {{FieldId::pmx2, "6"}, {FieldId::pmx1, "4"}}},  // beyond n-1
      {10, "2", 4, 6, {{FieldId::pmx2, "6"}, {FieldId::pmx1, "4"}}},
      {10, "4", 4, 6, {{FieldId::pmx2, "6"}, {FieldId::pmx1, "4"}}},  // equal to the current first point
      {6, "5", 3, 5, {{FieldId::pmx1, "3"}}},
      {6, "6", 2, 4, {{FieldId::pmx2, "4"}, {FieldId::pmx1, "2"}}},
      {20, "20", 9, 11, {{FieldId::pmx2, "11"}, {FieldId::pmx1, "9"}}},
  };
  for (const auto& c : cases) {
    GaSettings settings;
    EXPECT_EQ(CrossoverEndRule(c.text, settings, c.jobCount), c.writes) << c.jobCount << " " << c.text;
    EXPECT_EQ(settings.pmxFrom, c.from) << c.jobCount << " " << c.text;
    EXPECT_EQ(settings.pmxTo, c.to) << c.jobCount << " " << c.text;
  }
}

// There is no range check: zero, negatives and the int32 maximum are all stored, and nothing is
// written back.
TEST(MutationChanceRule, TakesAnyInteger) {
  for (const auto& [text, value] : std::vector<std::pair<std::string, std::int32_t>>{
           {"0", 0}, {"-5", -5}, {"5000", 5000}, {"2147483647", 2147483647}}) {
    GaSettings settings;
    EXPECT_EQ(MutationChanceRule(text, settings), FieldWrites{}) << text;
    EXPECT_EQ(settings.mutationPerMille, value) << text;
  }
}

// Each parameter rule must throw EConvertError quoting the text, and leave every setting as it
// was, for each of these: an empty text, letters, a trailing blank (a leading one is accepted, as
// " $64" shows), 2147483648 (one above the int32 maximum), and a decimal.
TEST(ParameterRules, ATextThatIsNoIntegerChangesNothing) {
  using Rule = FieldWrites (*)(std::string_view, GaSettings&);
  // Captureless lambdas convert to the Rule pointer type; they bind a job count of 10 for the two
  // crossover rules.
  const std::vector<Rule> rules = {
      PopulationSizeChangeRule,
      PopulationSizeRule,
      GenerationCountRule,
      ParentPoolRule,
      MutationChanceRule,
      [](std::string_view t, GaSettings& s) { return CrossoverStartRule(t, s, 10); },
      [](std::string_view t, GaSettings& s) { return CrossoverEndRule(t, s, 10); },
  };
  for (const std::string text : {"", "abc", "12 ", "2147483648", "1.5"}) {
    for (const Rule rule : rules) {
      // Every field gets a distinct value, so the whole-struct comparison after the call catches
      // any partial write.
      GaSettings settings{123, 45, 67, 3, 5, 89};
      const GaSettings before = settings;
      try {
        rule(text, settings);
        ADD_FAILURE() << "no error for '" << text << "'";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), "'" + text + "' is not a valid integer value");
      }
      EXPECT_EQ(settings, before) << text;
    }
  }
}

// ------------------------------------------------------------- job fields

TEST(BaseTimeRule, TakesPositiveValuesAndAnswersOthersWithHundred) {
  JobInstance instance = DefaultJobInstance();
  const JobInstance start = instance;
  // Texts whose parsed value is not above zero, negative zero and "-1e-4000" among them, are
  // answered with "100" in a3.
  for (const std::string text : {"0", "-5", "-0", "0e10", "-1e-4000"}) {
    // The answer is only a write. The instance stays unchanged until the field is left again with
    // "100", as the next call shows.
    EXPECT_EQ(BaseTimeFieldRule(3, text, instance, U'.'), (FieldWrites{{FieldId::a3, "100"}})) << text;
    EXPECT_EQ(instance, start) << text;
  }
  // Leaving the field again with the written text takes 100.
  EXPECT_EQ(BaseTimeFieldRule(3, "100", instance, U'.'), FieldWrites{});
  // Job k is stored at index k − 1.
  EXPECT_EQ(instance.baseTime[2], 100.0f);

  // "1e-50" is positive when it is checked and only becomes 0.0f when narrowed. So a stored zero
  // can arise even though the text "0" is refused.
  const std::vector<std::pair<std::string, float>> taken = {
      {"12.5", 12.5f},
      {"335.14404296875", 335.14404296875f},
      {"0.1", 0.1f},  // rounded once more, to float
      {"1e-50", 0.0f},  // underflow passes silently
      {"3.4028235677973366e38", std::numeric_limits<float>::max()},  // just below the overflow threshold
  };
  for (const auto& [text, value] : taken) {
    EXPECT_EQ(BaseTimeFieldRule(20, text, instance, U'.'), FieldWrites{}) << text;
    EXPECT_EQ(instance.baseTime[19], value) << text;
  }
}

TEST(BaseTimeRule, AValueBeyondTheFloatRangeIsAnOverflowAndChangesNothing) {
  // Overflow has its own error type, separate from the EConvertError for texts that are no number.
  // Like that error, it leaves the instance unchanged.
  JobInstance instance = DefaultJobInstance();
  const JobInstance start = instance;
  // 2^128 - 2^103 is the midpoint above the largest float; the tie goes up.
  for (const std::string text : {"340282356779733661637539395458142568448", "1e39", "1e4000"}) {
    try {
      BaseTimeFieldRule(1, text, instance, U'.');
      ADD_FAILURE() << "no error for " << text;
    } catch (const FloatOverflowError& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(instance, start) << text;
  }
}

TEST(RateRule, StoresHundredthsAndAnswersHundredOrMoreWithEE) {
  // Texts of 100 and above are refused before any narrowing. So "1e41", which would leave the
  // float range once scaled, is answered with "EE" in b3 instead of an error, and nothing is
  // stored.
  JobInstance instance = DefaultJobInstance();
  const JobInstance start = instance;
  for (const std::string text : {"100", "250", "1e41", "100.0000000000000000000000001"}) {
    EXPECT_EQ(RateFieldRule(3, text, instance, U'.'), (FieldWrites{{FieldId::b3, "EE"}})) << text;
    EXPECT_EQ(instance, start) << text;
  }
  // Each taken text is scaled by about 0.01 and rounded to float: 99.9 → 0.999, 6 → 0.06. There is
  // no lower limit: -3e40 scales to -3e38, which still fits a float.
  const std::vector<std::pair<std::string, float>> taken = {
      {"99.9", 0.999f},
      {"-20", -0.2f},
      {"0", 0.0f},
      {"6", 0.06f},
      {"99.99999999999999999", 1.0f},
      {"-3e40", -3e38f},
      {"5.00000007450581", 0.0500000007450580596923828125f},
      // The factor is the double nearest 0.01, a little above it: here the
      // product lands just past a float midpoint that x/100 stays below.
      {"-461143325", -4611433.5f},
  };
  for (const auto& [text, value] : taken) {
    EXPECT_EQ(RateFieldRule(3, text, instance, U'.'), FieldWrites{}) << text;
    EXPECT_EQ(instance.shorteningRate[2], value) << text;
  }
  // A rate too small for a normal float is stored as a subnormal, no error.
  EXPECT_EQ(RateFieldRule(3, "1e-40", instance, U'.'), FieldWrites{});
  EXPECT_GT(instance.shorteningRate[2], 0.0f);
  EXPECT_LT(instance.shorteningRate[2], std::numeric_limits<float>::min());

  const JobInstance before = instance;
  // -1e41 passes the under-100 check but scales to -1e39, beyond the float range. So it overflows,
  // and the instance stays as before.
  EXPECT_THROW(RateFieldRule(3, "-1e41", instance, U'.'), FloatOverflowError);
  EXPECT_EQ(instance, before);
}

TEST(JobRules, TouchOnlyTheirOwnEntryAndKeepEverythingOnAConversionError) {
  // Every job number from 1 to kMaxJobs is run, so each index k − 1 is checked against all the
  // others through the whole-instance comparison.
  for (int k = 1; k <= kMaxJobs; ++k) {
    JobInstance instance = DefaultJobInstance();
    JobInstance expected = instance;
    EXPECT_EQ(BaseTimeFieldRule(k, "7", instance, U'.'), FieldWrites{});
    expected.baseTime[k - 1] = 7;
    EXPECT_EQ(RateFieldRule(k, "5", instance, U'.'), FieldWrites{});
    expected.shorteningRate[k - 1] = 0.05f;
    EXPECT_EQ(instance, expected) << k;

    // Base fields are JobFieldId(0) to JobFieldId(kMaxJobs−1), and the rate fields follow them. So
    // job k's rate field is JobFieldId(kMaxJobs + k − 1).
    EXPECT_EQ(BaseTimeFieldRule(k, "-1", instance, U'.'), (FieldWrites{{JobFieldId(k - 1), "100"}}));
    EXPECT_EQ(RateFieldRule(k, "100", instance, U'.'), (FieldWrites{{JobFieldId(kMaxJobs + k - 1), "EE"}}));
    // "EE" is the very text the rate rule writes back, so leaving that field unedited raises a
    // conversion error. "1,5" fails because the separator passed is the point.
    for (const std::string text : {"", "EE", "abc", "1,5"}) {
      try {
        BaseTimeFieldRule(k, text, instance, U'.');
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), "'" + text + "' is not a valid floating point value");
      }
      EXPECT_THROW(RateFieldRule(k, text, instance, U'.'), EConvertError);
    }
    // None of the refusals or failed conversions since the expected values were set changed the
    // instance.
    EXPECT_EQ(instance, expected) << k;
  }
}

TEST(JobRules, ReadWithTheSeparatorInForce) {
  JobInstance instance = DefaultJobInstance();
  // The separator argument decides which decimal mark is read; the other mark is a conversion
  // error.
  EXPECT_EQ(BaseTimeFieldRule(1, "12,5", instance, U','), FieldWrites{});
  EXPECT_EQ(instance.baseTime[0], 12.5f);
  EXPECT_EQ(RateFieldRule(1, "99,9", instance, U','), FieldWrites{});
  EXPECT_EQ(instance.shorteningRate[0], 0.999f);
  EXPECT_THROW(BaseTimeFieldRule(1, "12.5", instance, U','), EConvertError);

  // Without an explicit separator the one set for the program is used.
  SetDecimalSeparator(U',');
  EXPECT_EQ(BaseTimeFieldRule(2, "3456,25", instance), FieldWrites{});
  EXPECT_EQ(instance.baseTime[1], 3456.25f);
  EXPECT_THROW(RateFieldRule(2, "3.5", instance), EConvertError);
  SetDecimalSeparator(U'.');
  EXPECT_EQ(RateFieldRule(2, "3.5", instance), FieldWrites{});
  EXPECT_EQ(instance.shorteningRate[1], 0.035f);
}

// ------------------------------------------------------- job count field

struct JobCountCase {
  // countBefore is put into the instance first, because a refused text keeps that count.
  std::string text;
  std::int32_t countBefore;
  std::int32_t countAfter;
  FieldWrites writes;
};

TEST(JobCountRule, TakesSixToTwentyAndAlwaysResetsTheCrossoverPair) {
  // Counts 6 to 20 are stored. Any other count writes "10" into MaskEdit1 but keeps the previous
  // count. In every case the pair is reset from the count in force afterwards, with pmx2 written
  // first: 15 is kept → 15/2 = 7 → 6, 8.
  const std::vector<JobCountCase> cases = {
      {"6", 10, 6, {{FieldId::pmx2, "4"}, {FieldId::pmx1, "2"}}},
      {"20", 10, 20, {{FieldId::pmx2, "11"}, {FieldId::pmx1, "9"}}},
      {"10", 10, 10, {{FieldId::pmx2, "6"}, {FieldId::pmx1, "4"}}},  // unchanged count: the pair is reset too
      {"21", 10, 10, {{FieldId::MaskEdit1, "10"}, {FieldId::pmx2, "6"}, {FieldId::pmx1, "4"}}},
      {"21", 6, 6, {{FieldId::MaskEdit1, "10"}, {FieldId::pmx2, "4"}, {FieldId::pmx1, "2"}}},  // the count does not become 10
      {"5", 20, 20, {{FieldId::MaskEdit1, "10"}, {FieldId::pmx2, "11"}, {FieldId::pmx1, "9"}}},
      {"0", 15, 15, {{FieldId::MaskEdit1, "10"}, {FieldId::pmx2, "8"}, {FieldId::pmx1, "6"}}},
      {"-2147483648", 7, 7, {{FieldId::MaskEdit1, "10"}, {FieldId::pmx2, "4"}, {FieldId::pmx1, "2"}}},
  };
  for (const auto& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.countBefore;
    GaSettings settings;
    // Starting from 0, 2, which no reset for a count of 6 to 20 produces, makes the reset visible
    // in every row.
    settings.pmxFrom = 0;
    settings.pmxTo = 2;
    EXPECT_EQ(JobCountRule(c.text, instance, settings), c.writes) << c.text;
    EXPECT_EQ(instance.jobCount, c.countAfter) << c.text;
    EXPECT_EQ(settings.pmxTo, settings.pmxFrom + 2) << c.text;
    EXPECT_EQ(settings.pmxFrom, c.countAfter / 2 - 1) << c.text;
  }
}

// Job 9 (index 8) holds 123. Lowering the count to 6 and raising it back to 10 keeps that entry,
// so entries beyond the count are not cleared.
TEST(JobCountRule, KeepsJobValuesAcrossLoweringAndRaisingAndChangesNothingOnError) {
  JobInstance instance = DefaultJobInstance();
  EXPECT_EQ(BaseTimeFieldRule(9, "123", instance, U'.'), FieldWrites{});
  const JobInstance withJob9 = instance;
  GaSettings settings;
  // The returned writes are ignored; only the stored state matters here.
  JobCountRule("6", instance, settings);
  JobCountRule("10", instance, settings);
  EXPECT_EQ(instance, withJob9);

  settings.pmxFrom = 1;
  settings.pmxTo = 3;
  const GaSettings before = settings;
  // "6.0" is refused because the count is read as an integer.
  for (const std::string text : {"", "ten", "6.0"}) {
    try {
      JobCountRule(text, instance, settings);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), "'" + text + "' is not a valid integer value");
    }
    EXPECT_EQ(instance, withJob9);
    EXPECT_EQ(settings, before);
  }
}

TEST(JobFieldTable, NamesAndEnablingOrder) {
  // JobFieldId(i) names a1..a20 for 0..19 and b1..b20 for 20..39. The table lists all a fields
  // first, then all b fields.
  EXPECT_EQ(FieldName(FieldId::los), "los");
  EXPECT_EQ(FieldName(FieldId::MaskEdit1), "MaskEdit1");
  EXPECT_EQ(FieldName(JobFieldId(0)), "a1");
  EXPECT_EQ(FieldName(JobFieldId(19)), "a20");
  EXPECT_EQ(FieldName(JobFieldId(20)), "b1");
  EXPECT_EQ(FieldName(JobFieldId(39)), "b20");
  EXPECT_EQ(JobFieldsInTableOrder()[6], FieldId::a7);
  EXPECT_EQ(JobFieldsInTableOrder()[26], FieldId::b7);

  // For count n the list has 40 steps. Jobs 19 down to n are disabled first, then jobs 0 up to n−1
  // are enabled, each job's a field before its b field. With n = 6 that is 14 jobs × 2 = 28
  // disabling steps, then 12 enabling ones.
  const std::vector<FieldEnabled> forSix = JobFieldEnabling(6, JobFieldsInTableOrder());
  ASSERT_EQ(forSix.size(), 40u);
  // Jobs 19 down to 6 disabled first, then jobs 0 up to 5 enabled.
  EXPECT_EQ(forSix[0], (FieldEnabled{FieldId::a20, false}));
  EXPECT_EQ(forSix[1], (FieldEnabled{FieldId::b20, false}));
  EXPECT_EQ(forSix[26], (FieldEnabled{FieldId::a7, false}));
  EXPECT_EQ(forSix[27], (FieldEnabled{FieldId::b7, false}));
  EXPECT_EQ(forSix[28], (FieldEnabled{FieldId::a1, true}));
  EXPECT_EQ(forSix[39], (FieldEnabled{FieldId::b6, true}));

  const std::vector<FieldEnabled> forTwenty = JobFieldEnabling(20, JobFieldsInTableOrder());
  ASSERT_EQ(forTwenty.size(), 40u);
  // With 20 jobs there is nothing to disable, so all 40 steps enable.
  for (const FieldEnabled& step : forTwenty) EXPECT_TRUE(step.enabled) << FieldName(step.field);

  // The rule addresses the fields through the table it is given.
  JobFieldTable reversed = JobFieldsInTableOrder();
  std::reverse(reversed.begin(), reversed.end());
  // Reversed, position j holds what position 39 − j held. Job 19 uses positions 19 and 39, which
  // now hold b1 and a1; job 0 uses position 0, which now holds b20. The rule reads fields by
  // position in the table it is given.
  const std::vector<FieldEnabled> throughReversed = JobFieldEnabling(19, reversed);
  ASSERT_EQ(throughReversed.size(), 40u);
  EXPECT_EQ(throughReversed[0], (FieldEnabled{FieldId::b1, false}));
  EXPECT_EQ(throughReversed[1], (FieldEnabled{FieldId::a1, false}));
  EXPECT_EQ(throughReversed[2], (FieldEnabled{FieldId::b20, true}));
}

// ---------------------------------------------------- random instance

// The first "losuj" after program start: draws 130, 10982, 1090, 11656, 7117, 17595.
TEST(RandomInstanceRule, FirstClickAfterStartShowsTheKnownTexts) {
  JobInstance instance = DefaultJobInstance();
  Rand15 random = Rand15::AtProgramStart();
  // The default ranges give 1000 for base times. Job 1 draws 130 for its rate, then 10982 for its
  // base time: 10982·1000/32768 = 335.14404296875.
  const FieldWrites writes = RandomInstanceRule(instance, InstanceRanges{}, random, U'.');
  // The default instance has 10 jobs, so there are 20 writes, with each job's rate field written
  // before its base field.
  ASSERT_EQ(writes.size(), 20u);
  const FieldWrites firstThreeJobs(writes.begin(), writes.begin() + 6);
  EXPECT_EQ(firstThreeJobs, (FieldWrites{{FieldId::b1, "0.0396728515625"},
                                         {FieldId::a1, "335.14404296875"},
                                         {FieldId::b2, "0.3326416015625"},
                                         {FieldId::a2, "355.712890625"},
                                         {FieldId::b3, "2.17193607240915"},
                                         {FieldId::a3, "536.956787109375"}}));
  EXPECT_EQ(writes[18].field, FieldId::b10);
  EXPECT_EQ(writes[19].field, FieldId::a10);
  EXPECT_EQ(instance.baseTime[0], 335.14404296875f);
  // The expected rate multiplies 130 by the float value of 0.1 widened to Extended, divides by
  // 32768, and narrows the result to float.
  EXPECT_EQ(instance.shorteningRate[0], static_cast<float>(130 * static_cast<Extended>(0.1f) / 32768));
}

TEST(RandomInstanceRule, FirstClickAfterPar1) {
  JobInstance instance = DefaultJobInstance();
  Rand15 random = Rand15::AtProgramStart();
  InstanceRanges ranges;
  // par1 sets the base range to 500: 10982·500/32768 = 167.572021484375. Its rate range is still
  // 0.1, so the b texts match the default run. For a3, 17595·500/32768 = 268.4783935546875 is
  // shown to 15 significant digits as 268.478393554688.
  PresetRule(PresetId::par1, ranges);
  const FieldWrites writes = RandomInstanceRule(instance, ranges, random, U'.');
  const FieldWrites firstThreeJobs(writes.begin(), writes.begin() + 6);
  EXPECT_EQ(firstThreeJobs, (FieldWrites{{FieldId::b1, "0.0396728515625"},
                                         {FieldId::a1, "167.572021484375"},
                                         {FieldId::b2, "0.3326416015625"},
                                         {FieldId::a2, "177.8564453125"},
                                         {FieldId::b3, "2.17193607240915"},
                                         {FieldId::a3, "268.478393554688"}}));
}

TEST(RandomInstanceRule, ADrawOfHalfTheRange) {
  JobInstance instance = DefaultJobInstance();
  InstanceRanges ranges{500, 0.1f};
  // The first draw is 16384, half of 32768, and the rate is drawn first. 16384·0.1f/32768 is half
  // of the float 0.1, shown in hundredths to 15 significant digits.
  Rand15 rateFirst = SourceYielding(16384);
  const FieldWrites rateWrites = RandomInstanceRule(instance, ranges, rateFirst, U'.');
  EXPECT_EQ(instance.shorteningRate[0], 0.0500000007450580596923828125f);
  EXPECT_EQ(rateWrites[0], (FieldText{FieldId::b1, "5.00000007450581"}));

  // The base time is the second draw of a job.
  Rand15 baseSource(PreviousState(SourceYielding(16384).State()));
  const FieldWrites baseWrites = RandomInstanceRule(instance, ranges, baseSource, U'.');
  EXPECT_EQ(instance.baseTime[0], 250.0f);
  EXPECT_EQ(baseWrites[1], (FieldText{FieldId::a1, "250"}));
}

TEST(RandomInstanceRule, DrawsTwicePerJobAndLeavesTheOtherJobsAlone) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  const JobInstance start = instance;
  Rand15 random = Rand15::AtProgramStart();
  Rand15 expectedAfter = random;
  // Two draws for each of the 6 jobs: this copy, advanced 12 times, must match the state the rule
  // leaves behind.
  for (int i = 0; i < 12; ++i) expectedAfter.rand15();

  const FieldWrites writes = RandomInstanceRule(instance, InstanceRanges{}, random, U'.');
  EXPECT_EQ(random.State(), expectedAfter.State());
  ASSERT_EQ(writes.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    // For each job the rate field (offset kMaxJobs) is written before the base field.
    EXPECT_EQ(writes[2 * i].field, JobFieldId(kMaxJobs + i));
    EXPECT_EQ(writes[2 * i + 1].field, JobFieldId(i));
  }
  // Entries beyond the job count keep their values.
  for (int i = 6; i < kMaxJobs; ++i) {
    EXPECT_EQ(instance.baseTime[i], start.baseTime[i]);
    EXPECT_EQ(instance.shorteningRate[i], start.shorteningRate[i]);
  }
  EXPECT_EQ(instance.jobCount, 6);
}

// par3 draws base times below 100 and rates below 0.01; every text then
// reads back through its own field's rule, under either separator.
TEST(RandomInstanceRule, TextsStayInTheRangeAndAreTakenByTheFieldRules) {
  for (const char32_t separator : {U'.', U','}) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = 20;
    InstanceRanges ranges;
    // par3 sets the base range to 100 and the rate range to 0.01.
    PresetRule(PresetId::par3, ranges);
    Rand15 random = Rand15::AtProgramStart();
    for (int click = 0; click < 100; ++click) {
      const FieldWrites writes = RandomInstanceRule(instance, ranges, random, separator);
      for (const FieldText& write : writes) {
        const Extended shown = StrToFloat(write.text, separator);
        JobInstance reread = instance;
        // The entry is the field's offset from a1, which relies on a1..a20 and b1..b20 being
        // consecutive in FieldId. k is the 1-based job.
        const int entry = static_cast<int>(write.field) - static_cast<int>(FieldId::a1);
        const int k = entry % kMaxJobs + 1;
        if (entry >= kMaxJobs) {
          // Rates below 0.01 are shown in hundredths, so their texts read below 1.
          EXPECT_LT(shown, 1) << write.text;
          EXPECT_EQ(RateFieldRule(k, write.text, reread, separator), FieldWrites{}) << write.text;
        } else {
          EXPECT_LT(shown, 100) << write.text;
          const FieldWrites answer = BaseTimeFieldRule(k, write.text, reread, separator);
          // A draw of 0 gives base time 0, which the base rule refuses with "100". reread starts
          // as a copy, so an equal stored float means the text reproduces the drawn value exactly.
          if (shown > 0) {
            EXPECT_EQ(answer, FieldWrites{}) << write.text;
            // A base time of range 100 has at most 15 significant digits.
            EXPECT_EQ(reread.baseTime[k - 1], instance.baseTime[k - 1]) << write.text;
          } else {
            EXPECT_EQ(answer, (FieldWrites{{write.field, "100"}}));
          }
        }
      }
    }
  }
}

TEST(RandomInstanceRule, CommaSeparatorOnlyChangesTheSeparator) {
  JobInstance withPoint = DefaultJobInstance();
  JobInstance withComma = DefaultJobInstance();
  Rand15 first = Rand15::AtProgramStart();
  Rand15 second = Rand15::AtProgramStart();
  // Both generators start alike and so give the same draws. Only the decimal mark in the texts may
  // differ, and the stored values must be equal.
  const FieldWrites point = RandomInstanceRule(withPoint, InstanceRanges{}, first, U'.');
  const FieldWrites comma = RandomInstanceRule(withComma, InstanceRanges{}, second, U',');
  ASSERT_EQ(point.size(), comma.size());
  for (std::size_t i = 0; i < point.size(); ++i) {
    std::string expected = point[i].text;
    for (char& c : expected) {
      if (c == '.') c = ',';
    }
    EXPECT_EQ(comma[i].text, expected);
  }
  EXPECT_EQ(withPoint, withComma);
}

// ------------------------------------------------------------ presets

TEST(Presets, CheckTheChosenItemAndSetItsRanges) {
  // The expected base and rate ranges of par1 to par4, in that order.
  const std::vector<std::pair<std::int32_t, float>> ranges = {{500, 0.1f}, {500, 0.05f}, {100, 0.01f}, {10, 0.1f}};
  const PresetId presets[] = {PresetId::par1, PresetId::par2, PresetId::par3, PresetId::par4};
  for (int preset = 0; preset < 4; ++preset) {
    InstanceRanges r;
    const std::vector<MenuCheck> checks = PresetRule(presets[preset], r);
    // PresetRule returns one check per preset, with only the chosen preset checked.
    ASSERT_EQ(checks.size(), 4u);
    for (int item = 0; item < 4; ++item) {
      EXPECT_EQ(checks[item], (MenuCheck{presets[item], item == preset}));
    }
    EXPECT_EQ(r.baseTimeRange, ranges[preset].first);
    EXPECT_EQ(r.rateRange, ranges[preset].second);
  }
  // The caption of par3 states its two ranges.
  EXPECT_EQ(kInstancePresets[2].caption, "a(0,100), b(0,0.01)");
}

TEST(Presets, WindowShowChecksPar1ButKeepsTheStartRanges) {
  // The start list covers only par1 to par3 and checks par1. Yet the start ranges are 1000 and
  // 0.1, not par1's 500 and 0.1.
  EXPECT_EQ(StartPresetChecks(), (std::vector<MenuCheck>{{PresetId::par1, true}, {PresetId::par2, false}, {PresetId::par3, false}}));
  EXPECT_EQ(ProgramState{}.instanceRanges.baseTimeRange, 1000);
  EXPECT_EQ(ProgramState{}.instanceRanges.rateRange, 0.1f);
}

}  // namespace
}  // namespace sched
