// Tables as text (CSV, tab-separated) and the instance table with its
// rates in hundredths.

#include "app/instance_table.h"
#include "key_table_wording.h"
#include "app/readable_numbers.h"
#include "app/result_text.h"
#include "app/text_table.h"
#include "model/job_instance.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace sched {
namespace {

// Each case is a table with the one column "h" and one row. A cell is quoted when it holds a
// comma, a quote or a line break, or when it starts or ends with a blank, and its quotes are
// doubled: say "6" becomes "say ""6""" inside outer quotes. Inner blanks, digits and the non-ASCII
// star stay bare.
TEST(TextTable, CsvQuotesOnlyWhatNeedsIt) {
  struct Case {
    std::string cell;
    std::string csv;
  };
  const Case cases[] = {
      {"3519.37646484375", "3519.37646484375"},
      {"", ""},
      {"a1, b1", "\"a1, b1\""},
      {"say \"6\"", "\"say \"\"6\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {" leading", "\" leading\""},
      {"trailing ", "\"trailing \""},
      {"7 3 1", "7 3 1"},
      {"★", "★"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvText({{"h"}, {{c.cell}}}), "h\n" + c.csv + "\n") << c.cell;
  }
  // "2,5" is quoted for its comma. The empty last cell leaves a trailing comma, and every row, the
  // header included, ends with a line feed.
  EXPECT_EQ(CsvText({{"a", "b"}, {{"1", "2,5"}, {"3", ""}}}), "a,b\n1,\"2,5\"\n3,\n");
}

TEST(TextTable, TabTextKeepsOneLinePerRow) {
  // Unlike CSV, a tab or line feed inside a cell becomes a single blank, so each row stays one
  // line with a fixed count of tabs. The comma needs no quoting here.
  EXPECT_EQ(TabText({{"a", "b"}, {{"1", "2,5"}, {"x\ty", "two\nlines"}}}), "a\tb\n1\t2,5\nx y\ttwo lines\n");
  // A table with no rows gives the header line alone.
  EXPECT_EQ(TabText({{"only"}, {}}), "only\n");
}

TEST(InstanceTable, RowsOfTheDefaultJobs) {
  JobInstance instance = DefaultJobInstance();
  // The heuristic order lists job indices, and heuristicPlace is a job's 1-based position in it.
  // Job index 0 stands at position 8, so row 0 shows place "9". Index 7 stands first, so row 7
  // shows "1".
  const std::vector<int> heuristic = {7, 3, 1, 4, 9, 2, 5, 8, 0, 6};
  const TextTable table = InstanceTable(instance, heuristic, U'.', KeyTableWording());
  EXPECT_EQ(table.header, (std::vector<std::string>{"job", "jobNumber", "fields", "a", "b", "rateHundredths",
                                                    "b/a", "heuristicPlace"}));
  ASSERT_EQ(table.rows.size(), 10u);
  // Jobs as their fields name them, the order's number beside; b as typed,
  // b/a in one notation; the exact texts kept for copies and files.
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"1", "0", "a1, b1", "380", "0.06", "6", "1.579E-4", "9"}));
  // The exact table widens each float to 15 significant digits: 0.06f reads as 0.0599999986588955.
  // b/a is 0.06/380, shown with four digits as 1.579E-4.
  EXPECT_EQ(ExactTable(table).rows[0], (std::vector<std::string>{"1", "0", "a1, b1", "380", "0.0599999986588955",
                                                                 "6", "0.000157894733312883", "9"}));
  EXPECT_EQ(table.rows[7], (std::vector<std::string>{"8", "7", "a8, b8", "620", "0.006", "0.6", "9.677E-6", "1"}));
  // ExactCell gives the exact text of a single cell, here row 7, column b/a, without building the
  // whole exact table.
  EXPECT_EQ(ExactCell(table, 7, 6), "9.67741943895817E-6");
  EXPECT_EQ(table.rows[9][2], "a10, b10");

  // Without a heuristic order the places stay empty; with the decimal comma
  // every real changes its separator.
  const TextTable plain = InstanceTable(instance, {}, U',', KeyTableWording());
  // With the comma separator the reals change, but the fields cell "a3, b3" is text and keeps its
  // own comma. With no heuristic, the place is empty.
  EXPECT_EQ(plain.rows[2], (std::vector<std::string>{"3", "2", "a3, b3", "430", "0,045", "4,5", "1,047E-4", ""}));
  EXPECT_EQ(ExactCell(plain, 2, 4), "0,0450000017881393");

  // Twenty jobs; a base time of 0 has no ratio.
  instance.jobCount = 20;
  // A zero base time would divide by zero in b/a, so both the shown cell and the exact cell stay
  // empty.
  instance.baseTime[19] = 0;
  const TextTable all = InstanceTable(instance, {}, U'.', KeyTableWording());
  ASSERT_EQ(all.rows.size(), 20u);
  EXPECT_EQ(all.rows[19][6], "");
  EXPECT_EQ(ExactCell(all, 19, 6), "");
}

TEST(InstanceTable, VariantKindsShowReleaseTimesAndTheShorteningWindow) {
  JobInstance instance{};
  instance.jobCount = 3;
  instance.baseTime = {100, 80, 60};
  instance.shorteningRate = {0.5f, 0.25f, 0.125f};
  // Job index 2 has release time 3.7f, shown as "3,7"; its exact text is the float widened,
  // "3,70000004768372".
  instance.releaseTime = {0, 150, 3.7f};
  // d and D form one window shared by all jobs, so every row repeats the same two values.
  instance.shorteningStart = 50;
  instance.shorteningEnd = 120.5f;
  const std::vector<int> heuristic = {2, 0, 1};
  struct Case {
    InstanceKind kind;
    std::vector<std::string> header;
    std::vector<std::string> lastRow;       // with the decimal comma
    std::vector<std::string> lastRowExact;
  };
  const Case cases[] = {
      {InstanceKind::releaseTimes,
       {"job", "jobNumber", "fields", "a", "b", "r", "rateHundredths", "b/a", "heuristicPlace"},
       {"3", "2", "a3, b3", "60", "0,125", "3,7", "12,5", "2,083E-3", "1"},
       {"3", "2", "a3, b3", "60", "0,125", "3,70000004768372", "12,5", "0,00208333333333333", "1"}},
      {InstanceKind::boundedShortening,
       {"job", "jobNumber", "fields", "a", "b", "d", "D", "rateHundredths", "b/a", "heuristicPlace"},
       {"3", "2", "a3, b3", "60", "0,125", "50", "120,5", "12,5", "2,083E-3", "1"},
       {"3", "2", "a3, b3", "60", "0,125", "50", "120,5", "12,5", "0,00208333333333333", "1"}},
      {InstanceKind::releaseAndBounded,
       {"job", "jobNumber", "fields", "a", "b", "r", "d", "D", "rateHundredths", "b/a", "heuristicPlace"},
       {"3", "2", "a3, b3", "60", "0,125", "3,7", "50", "120,5", "12,5", "2,083E-3", "1"},
       {"3", "2", "a3, b3", "60", "0,125", "3,70000004768372", "50", "120,5", "12,5", "0,00208333333333333", "1"}},
  };
  for (const Case& c : cases) {
    instance.kind = c.kind;
    const TextTable table = InstanceTable(instance, heuristic, U',', KeyTableWording());
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(table.header, c.header);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[2], c.lastRow);
    EXPECT_EQ(ExactTable(table).rows[2], c.lastRowExact);
    // d and D stand in every row, so that each row of the CSV holds them.
    if (HasBoundedShortening(c.kind)) {
      // The last three columns are rateHundredths, b/a and heuristicPlace, so size minus 4 lands
      // on D in both kinds that hold it.
      EXPECT_EQ(table.rows[0][table.header.size() - 4], "120,5");
    }
  }

  // An endless window's end reads as such, and keeps the number format's
  // text for files.
  instance.kind = InstanceKind::boundedShortening;
  instance.shorteningEnd = std::numeric_limits<float>::infinity();
  const TextTable endless = InstanceTable(instance, {}, U'.', KeyTableWording());
  // In the boundedShortening header, column 6 is D.
  EXPECT_EQ(endless.rows[0][6], "∞");
  EXPECT_EQ(ExactCell(endless, 0, 6), "INF");

  // The base kind ignores the variant data: the table of the jobs alone.
  instance.kind = InstanceKind::base;
  // The copy with the variant data cleared must give the same CSV, which proves the base kind
  // reads no release times and no window. The header then keeps the 8 base columns.
  JobInstance plain = instance;
  plain.releaseTime = {};
  plain.shorteningStart = 0;
  EXPECT_EQ(CsvText(InstanceTable(instance, heuristic, U'.', KeyTableWording())),
            CsvText(InstanceTable(plain, heuristic, U'.', KeyTableWording())));
  EXPECT_EQ(InstanceTable(instance, {}, U'.', KeyTableWording()).header.size(), 8u);
}

// GapText mostly rounds to two decimals: 3.427 becomes "3,43" and 0.005 becomes "0.01". Zero stays
// bare, and 0.00351 shows as "0.0035". ShortText switches to E notation for very small or very
// large values and keeps the sign of -0. RatioText gives four significant digits in E notation, so
// 2 becomes "2.000E0", while zero stays "0".
TEST(ReadableNumbers, ShortTextsAndWhatTheyReadAs) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {GapText(3.42714850250767L, U','), "3,43"},
      {GapText(0, U','), "0"},
      {GapText(0.0035100L, U'.'), "0.0035"},
      {GapText(0.005L, U'.'), "0.01"},
      {GapText(-2.5L, U'.'), "-2.50"},
      {GapText(1234.5678L, U','), "1234,57"},
      {ShortText(0.06f, U','), "0,06"},
      {ShortText(380, U'.'), "380"},
      {ShortText(-0.0f, U'.'), "-0"},
      {ShortText(1e-5f, U'.'), "1E-5"},
      {ShortText(1.5e20f, U','), "1,5E20"},
      {ShortText(0.0001f, U'.'), "0.0001"},
      {RatioText(0.06L / 380, U','), "1,579E-4"},
      {RatioText(2, U'.'), "2.000E0"},
      {RatioText(0, U'.'), "0"},
      {RatioText(-0.000012346L, U'.'), "-1.235E-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);

  // Every float's short text reads back to it.
  for (const float value : {0.06f, 0.0599999986588955f, 1e-30f, 3.4e38f, 123.456f, 7e-45f}) {
    for (const char32_t separator : {U'.', U','}) {
      double read = 0;
      ASSERT_TRUE(ReadShownNumber(ShortText(value, separator), read)) << ShortText(value, separator);
      EXPECT_EQ(static_cast<float>(read), value) << ShortText(value, separator);
    }
  }
  const struct {
    std::string text;
    bool number;
    double value;
  } reads[] = {{"3,43", true, 3.43}, {"1.579E-4", true, 1.579e-4}, {"-0,5", true, -0.5}, {"", false, 0},
               {"a1, b1", false, 0},  {"inf", false, 0},             {"1,2,3", false, 0}, {"★", false, 0}};
  for (const auto& r : reads) {
    double value = 0;
    EXPECT_EQ(ReadShownNumber(r.text, value), r.number) << r.text;
    if (r.number) {
      EXPECT_EQ(value, r.value) << r.text;
    }
  }
}

TEST(InstanceTable, RatesInHundredthsAsTyped) {
  struct Case {
    float rate;
    char32_t separator;
    std::string text;
  };
  // The rate times 100, as typed: 0.045 becomes "4.5" and 1.5 becomes "150". Very small or very
  // large results switch to E notation: 1e-7 gives "0.00001", while 1e-8 gives "1E-6". Float
  // precision shows in 0.123456789f, which gives "12.345679".
  const Case cases[] = {
      {0.06f, U'.', "6"},         {0.045f, U'.', "4.5"},       {0.08654f, U'.', "8.654"},
      {0.006f, U'.', "0.6"},      {0.06456f, U'.', "6.456"},   {0.045f, U',', "4,5"},
      {-0.5f, U'.', "-50"},       {0.0f, U'.', "0"},           {1.5f, U'.', "150"},
      {12345.0f, U'.', "1234500"}, {1e-7f, U'.', "0.00001"},    {1e-8f, U'.', "1E-6"},
      {1e13f, U'.', "1E15"},      {0.123456789f, U'.', "12.345679"},
  };
  for (const Case& c : cases) EXPECT_EQ(HundredthsText(c.rate, c.separator), c.text) << c.rate;
}

}  // namespace
}  // namespace sched
