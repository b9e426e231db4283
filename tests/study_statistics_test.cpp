// The numbers of a study's tables against values worked out by hand: the
// descriptive statistics, the Wilcoxon signed-rank test (exact and normal,
// with zeros and shared ranks), and a summary built from hand-made runs.

#include "app/study/box_plot_values.h"
#include "app/study/descriptive_statistics.h"
#include "app/study/exact_sum.h"
#include "app/study/run_seed.h"
#include "app/study/study_error.h"
#include "app/study/study_summary.h"
#include "app/study/summary_tables.h"
#include "app/study/wilcoxon_signed_rank.h"
#include "tests/child_with_headroom.h"
#include "tests/study_test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace sched {
namespace {

TEST(DescriptiveStatistics, HandCheckedSamples) {
  // 1 2 3 4 100: mean 22; squared deviations 441 + 400 + 361 + 324 + 6084 = 7610, / 4 = 1902.5.
  const auto odd = Describe({100, 2, 4, 1, 3});
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->count, 5);
  EXPECT_DOUBLE_EQ(odd->mean, 22);
  EXPECT_DOUBLE_EQ(*odd->standardDeviation, std::sqrt(1902.5));
  EXPECT_EQ(odd->minimum, 1);
  EXPECT_EQ(odd->median, 3);
  EXPECT_EQ(odd->maximum, 100);

  const auto even = Describe({4, 1, 3, 2});
  EXPECT_EQ(even->median, 2.5);
  EXPECT_DOUBLE_EQ(*even->standardDeviation, std::sqrt(5.0 / 3));  // (2.25 + 0.25 + 0.25 + 2.25) / 3

  const auto one = Describe({7.5});
  EXPECT_EQ(one->mean, 7.5);
  EXPECT_EQ(one->median, 7.5);
  EXPECT_FALSE(one->standardDeviation.has_value());

  EXPECT_FALSE(Describe({}).has_value());
}

TEST(WilcoxonSignedRank, HandCheckedCases) {
  const struct {
    const char* what;
    std::vector<double> differences;
    std::int64_t nonZero;
    double wPlus;
    double pValue;
    bool exact;
  } cases[] = {
      // All five positive: only 1 of the 32 sign patterns reaches 15, so p = 2/32.
      {"all positive", {1, 2, 3, 4, 5}, 5, 15, 0.0625, true},
      // All six negative: W+ = 0, p = 2/64.
      {"all negative", {-1, -2, -3, -4, -5, -6}, 6, 0, 0.03125, true},
      // The zero is dropped; W+ = 1 + 3 + 4 + 5 = 13, reached or passed by the
      // 3 patterns whose negative ranks sum to at most 2 ({}, {1}, {2}): p = 6/32.
      {"a zero dropped", {1, -2, 3, 4, 5, 0}, 5, 13, 0.1875, true},
      // |d| = 1 1 2 3 share ranks 1.5 1.5 3 4; W+ = 7 of 10. Doubled ranks
      // 3 3 6 8: the subsets with sum <= 6 ({}, {3}, {3}, {3,3}, {6}) give
      // P(W+ >= 7) = 5/16, so p = 10/16.
      {"shared ranks", {1, 1, -2, 3}, 4, 7, 0.625, true},
      {"no difference", {0, 0, 0}, 0, 0, 1, true},
      // n = 60 above the exact limit: d = i, negative for odd i; W+ = 2 + 4 + ... + 60
      // = 930, mean 915, variance 60*61*121/24 = 18452.5, z = 14.5 / sqrt(18452.5).
      // R's wilcox.test(d, exact = FALSE, correct = TRUE) gives the same p.
      {"normal", {}, 60, 930, 0.91499267519753147, false},
      // The same with 30 pairs of equal |d| (k, k for k = 1..30) and signs
      // + + + - repeating: variance less 30 * 6 / 48; R gives V = 1357.5.
      {"normal with ties", {}, 60, 1357.5, 0.0011372852397619141, false},
  };
  for (const auto& c : cases) {
    std::vector<double> d = c.differences;
    if (std::string(c.what) == "normal") {
      for (int i = 1; i <= 60; ++i) d.push_back(i % 2 == 1 ? -i : i);
    } else if (std::string(c.what) == "normal with ties") {
      for (int i = 0; i < 60; ++i) d.push_back((i / 2 + 1) * (i % 4 == 3 ? -1 : 1));
    }
    // As paired samples: x = y + d, the y varying so the pairs are no copies.
    std::vector<double> x, y;
    for (std::size_t i = 0; i < d.size(); ++i) {
      y.push_back(static_cast<double>(i % 3) * 0.5);
      x.push_back(y.back() + d[i]);
    }
    const WilcoxonResult w = WilcoxonSignedRank(x, y);
    EXPECT_EQ(w.pairs, static_cast<std::int64_t>(d.size())) << c.what;
    EXPECT_EQ(w.nonZero, c.nonZero) << c.what;
    EXPECT_EQ(w.wPlus, c.wPlus) << c.what;
    EXPECT_NEAR(w.pValue, c.pValue, 1e-12 * std::max(1.0, c.pValue)) << c.what;
    EXPECT_EQ(w.exact, c.exact) << c.what;
  }
}

TEST(WilcoxonSignedRank, ExactAndNormalMeetAtTheLimit) {
  // At n = 50 the exact tail and the normal approximation nearly agree.
  std::vector<double> x, y(50, 0);
  for (int i = 1; i <= 50; ++i) x.push_back(i % 3 == 0 ? -i : i);
  const WilcoxonResult exact = WilcoxonSignedRank(x, y);
  ASSERT_TRUE(exact.exact);
  x.push_back(51);
  y.push_back(0);
  const WilcoxonResult normal = WilcoxonSignedRank(x, y);
  ASSERT_FALSE(normal.exact);
  EXPECT_GT(exact.pValue, 0);
  EXPECT_NEAR(exact.pValue, normal.pValue, 0.02);
}

// ------------------------------------------------------------- a summary

RunRecord Record(const ResolvedStudy& study, int configuration, int instance, int replicate, float cmax,
                 double seconds) {
  const StudyShape shape{static_cast<std::int32_t>(study.configurations.size()),
                         static_cast<std::int32_t>(study.instances.size()), study.replicates};
  RunRecord record;
  record.key = {configuration, instance, replicate};
  record.run = RunIndexOf(shape, record.key);
  record.seed = RunSeed(study.seed, configuration, instance, replicate);
  record.ga = cmax;
  record.hybrid = cmax - 1;
  record.heuristic = instance == 0 ? 105.0f : 230.0f;
  record.optimum = instance == 0 ? 100.0f : 200.0f;
  record.seconds = seconds;
  return record;
}

ResolvedStudy TwoByTwoStudy() {
  ResolvedStudy study;
  study.name = "hand";
  study.replicates = 3;
  GaSettings second;
  second.mutationPerMille = 50;
  study.configurations = {GaSettings{}, second};
  study.instances = {{"small", DefaultJobInstance()}, {"large", DefaultJobInstance()}};
  return study;
}

TEST(StudySummary, TablesOfHandMadeRuns) {
  const ResolvedStudy study = TwoByTwoStudy();
  SummaryAccumulator accumulator(study);
  // Optima 100 and 200. Configuration 0: gaps 2, 3 and 4, 6; configuration 1:
  // gaps 1, 1 and 0, 2. Replicate 2 has one run only, which ended in an error.
  accumulator.Add(Record(study, 0, 0, 0, 102, 1));
  accumulator.Add(Record(study, 0, 0, 1, 103, 2));
  accumulator.Add(Record(study, 0, 1, 0, 208, 3));
  accumulator.Add(Record(study, 0, 1, 1, 212, 4));
  RunRecord failed = Record(study, 0, 0, 2, 100, 100);
  failed.ga.reset();
  failed.hybrid.reset();
  failed.seconds.reset();
  failed.errors = {{"ga", "Floating point overflow"}, {"hybrid", "Floating point overflow"}};
  accumulator.Add(failed);
  accumulator.Add(Record(study, 1, 0, 0, 101, 1));
  accumulator.Add(Record(study, 1, 0, 1, 101, 1));
  RunRecord converging = Record(study, 1, 1, 0, 200, 1);
  converging.generations = {{210, 230.5, 260, 3}, {204, 220, 250, 5}};
  accumulator.Add(converging);
  RunRecord alsoConverging = Record(study, 1, 1, 1, 204, 1);
  alsoConverging.generations = {{206, 229.5, 240, 5}};
  accumulator.Add(alsoConverging);
  EXPECT_THROW(accumulator.Add(Record(study, 1, 1, 1, 204, 1)), StudyError);  // the same run again

  const StudySummary summary = accumulator.Summarize();
  EXPECT_EQ(summary.totalRuns, 12);
  EXPECT_EQ(summary.finishedRuns, 9);
  ASSERT_EQ(summary.rows.size(), 4u);
  const ConfigurationSummary& ga0 = summary.rows[0];
  const ConfigurationSummary& hybrid0 = summary.rows[1];
  const ConfigurationSummary& ga1 = summary.rows[2];
  EXPECT_EQ(ga0.method, "ga");
  EXPECT_EQ(hybrid0.method, "hybrid");
  EXPECT_EQ(ga1.configuration, 1u);

  EXPECT_EQ(ga0.runs, 4);
  EXPECT_EQ(ga0.errors, 1);
  EXPECT_DOUBLE_EQ(ga0.cmax->mean, (102 + 103 + 208 + 212) / 4.0);
  EXPECT_EQ(ga0.cmax->median, (103 + 208) / 2.0);
  EXPECT_DOUBLE_EQ(ga0.gap->mean, 3.75);
  EXPECT_DOUBLE_EQ(*ga0.gap->standardDeviation, std::sqrt(8.75 / 3));  // 3.0625 + 0.5625 + 0.0625 + 5.0625
  EXPECT_EQ(ga0.gap->median, 3.5);
  EXPECT_EQ(ga0.gap->minimum, 2);
  EXPECT_EQ(ga0.gap->maximum, 6);
  EXPECT_EQ(*ga0.optimumShare, 0);
  EXPECT_DOUBLE_EQ(*ga0.meanSeconds, 2.5);  // the failed run's time left out

  EXPECT_DOUBLE_EQ(ga1.gap->mean, 1);
  EXPECT_EQ(ga1.gap->median, 1);
  EXPECT_EQ(*ga1.optimumShare, 0.25);
  EXPECT_TRUE(ga1.best);
  EXPECT_FALSE(ga0.best);
  EXPECT_FALSE(ga1.versusBest.has_value());
  // Differences 1, 2, 4, 4 over the four shared pairs, all positive: p = 2/16.
  ASSERT_TRUE(ga0.versusBest.has_value());
  EXPECT_EQ(ga0.versusBest->pairs, 4);
  EXPECT_EQ(ga0.versusBest->wPlus, 10);
  EXPECT_EQ(ga0.versusBest->pValue, 0.125);

  // The hand-made hybrid values are one below the ga's.
  EXPECT_DOUBLE_EQ(hybrid0.cmax->mean, ga0.cmax->mean - 1);

  // Mean convergence: generation 0 from two runs, generation 1 from one.
  ASSERT_EQ(ga1.convergence.size(), 2u);
  EXPECT_EQ(ga1.convergence[0].best, 208);
  EXPECT_EQ(ga1.convergence[0].mean, 230);
  EXPECT_EQ(ga1.convergence[0].worst, 250);
  EXPECT_EQ(ga1.convergence[0].ms, 4);
  EXPECT_EQ(ga1.convergence[0].runs, 2);
  EXPECT_EQ(ga1.convergence[1].best, 204);
  EXPECT_EQ(ga1.convergence[1].runs, 1);

  ASSERT_EQ(summary.instances.size(), 2u);
  EXPECT_EQ(summary.instances[1].optimum, 200.0f);
  EXPECT_EQ(summary.instances[1].heuristic, 230.0f);

  // The CSV row of configuration 0's ga, cell by cell.
  std::istringstream csv(SummaryCsv(summary));
  std::string header, row;
  std::getline(csv, header);
  std::getline(csv, row);
  EXPECT_EQ(header.rfind("configuration,populationSize,", 0), 0u);
  EXPECT_EQ(row, "0,5000,20,1000,4,6,10,ga,4,1,156.25," + NumberText(*ga0.cmax->standardDeviation) +
                     ",102,155.5,212,3.75," + NumberText(*ga0.gap->standardDeviation) +
                     ",2,3.5,6,0,2.500000,no,4,4,10,0.125,yes");
  EXPECT_EQ(InstancesCsv(summary),
            "instance,name,jobCount,heuristic,optimum\n0,small,10,105,100\n1,large,10,230,200\n");
  EXPECT_EQ(SummaryJson(summary)["configurations"][2]["versusBest"], nullptr);
  EXPECT_EQ(SummaryJson(summary)["configurations"][0]["versusBest"]["pValue"], 0.125);
}

TEST(ExactSum, TheExactSumRoundedOnce) {
  const struct {
    std::vector<double> terms;
    double sum;
  } cases[] = {
      {{}, 0},
      {{0.1, 0.2, 0.3}, 0.6},  // added in turn: 0.6000000000000001
      {{1e16, 1, -1e16}, 1},
      {{1e100, 1, -1e100, 1e-100, 1e50, -1, -1e50}, 1e-100},
      // Half an ulp above 1e16 plus a little more: rounds up, not to even.
      {{1e16, 1, 1e-16}, 1.0000000000000002e16},
      {{-2.5, 2.5, 7}, 7},
  };
  for (const auto& c : cases) {
    std::vector<double> terms = c.terms;
    std::sort(terms.begin(), terms.end());
    do {
      ExactSum sum;
      for (const double term : terms) sum.Add(term);
      EXPECT_EQ(sum.Value(), c.sum) << testing::PrintToString(terms);
    } while (std::next_permutation(terms.begin(), terms.end()));
  }
}

TEST(StudySummary, TheOrderOfTheRecordsChangesNoByte) {
  // Times and mean makespans of every magnitude, whose plain sums differ in
  // their last bits from one order to another.
  ResolvedStudy study = TwoByTwoStudy();
  study.replicates = 12;
  std::mt19937_64 draw(5);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<RunRecord> records;
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < 2; ++i) {
      for (int r = 0; r < study.replicates; ++r) {
        RunRecord record = Record(study, c, i, r, 101.0f + static_cast<float>(r % 5), std::pow(10, -6 * unit(draw)));
        for (int g = 0; g < 3; ++g) {
          record.generations.push_back({record.optimum.value() * 1.01f, std::pow(10, 1 + 4 * unit(draw)),
                                        record.optimum.value() * 1.2f, static_cast<std::uint32_t>(g * 7 + r)});
        }
        records.push_back(record);
      }
    }
  }
  const auto texts = [&](const std::vector<RunRecord>& order) {
    SummaryAccumulator accumulator(study);
    for (const RunRecord& record : order) accumulator.Add(record);
    const StudySummary summary = accumulator.Summarize();
    return SummaryCsv(summary) + SummaryJsonText(summary) + InstancesCsv(summary);
  };
  const std::string inOrder = texts(records);
  EXPECT_EQ(inOrder.find("e-"), std::string::npos) << "no exponent in a time";
  for (int k = 0; k < 5; ++k) {
    std::shuffle(records.begin(), records.end(), draw);
    EXPECT_EQ(texts(records), inOrder);
  }
}

TEST(StudySummary, MemoryFollowsTheRunsPresentNotTheRunsDeclared) {
  // 2 000 configurations x 1 instance x 500 000 replicates: 10^9 runs
  // declared, three present. A float per declared run would take gigabytes;
  // the child's address space may grow by 64 MB.
  ResolvedStudy study = TwoByTwoStudy();
  study.instances.resize(1);
  study.replicates = 500'000;
  study.configurations.resize(2'000, GaSettings{});
  const std::string heard = InChildWithHeadroom(64u << 20, [&study]() -> std::string {
    try {
      SummaryAccumulator accumulator(study);
      accumulator.Add(Record(study, 0, 0, 0, 102, 1));
      accumulator.Add(Record(study, 1999, 0, 499'999, 104, 1));
      accumulator.Add(Record(study, 7, 0, 123'456, 103, 1));
      const StudySummary summary = accumulator.Summarize();
      return std::to_string(summary.totalRuns) + " " + std::to_string(summary.finishedRuns) + " " +
             std::to_string(summary.rows[0].runs) + " " + std::to_string(summary.rows.size());
    } catch (const std::bad_alloc&) {
      return "out of memory";
    }
  });
  EXPECT_EQ(heard, "1000000000 3 1 4000");
}

TEST(StudySummary, WithoutTheOptimumTheBestHasTheLeastMeanCmax) {
  ResolvedStudy study = TwoByTwoStudy();
  study.methods.optimum = false;
  study.methods.hybrid = false;
  SummaryAccumulator accumulator(study);
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; i < 2; ++i) {
      RunRecord a = Record(study, 0, i, r, 150.0f + static_cast<float>(r), 1);
      RunRecord b = Record(study, 1, i, r, 150.0f - static_cast<float>(i), 1);
      for (RunRecord* record : {&a, &b}) {
        record->hybrid.reset();
        record->optimum.reset();
      }
      accumulator.Add(a);
      accumulator.Add(b);
    }
  }
  const StudySummary summary = accumulator.Summarize();
  ASSERT_EQ(summary.rows.size(), 2u);
  EXPECT_TRUE(summary.rows[1].best);
  EXPECT_FALSE(summary.rows[0].gap.has_value());
  EXPECT_FALSE(summary.rows[0].optimumShare.has_value());
  // Cmax differences 0, 1, 1, 2, 2, 3: the zero is dropped, five remain, all positive.
  EXPECT_EQ(summary.rows[0].versusBest->nonZero, 5);
  EXPECT_EQ(summary.rows[0].versusBest->pValue, 0.0625);
}

// Equal least means, from different gaps, are all best; the tests compare
// with the one of the lowest index, the tied ones too. A mean above the
// least by a float's last bit is not a tie.
TEST(StudySummary, EveryConfigurationAtTheLeastMeanIsBest) {
  ResolvedStudy study = TwoByTwoStudy();
  study.replicates = 2;
  study.instances.resize(1);
  for (const int mutation : {60, 70}) {
    GaSettings more;
    more.mutationPerMille = mutation;
    study.configurations.push_back(more);
  }
  const float above = std::nextafter(100.0f, 200.0f);
  const float ga[4][2] = {{102, 102}, {101, 101}, {100, 102}, {101, above + 1}};
  const float hybrid[4][2] = {{100, 101}, {above, 100}, {100, 100}, {100, 100}};
  SummaryAccumulator accumulator(study);
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 2; ++r) {
      RunRecord record = Record(study, c, 0, r, ga[c][r], 1);
      record.hybrid = hybrid[c][r];
      accumulator.Add(record);
    }
  }
  const StudySummary summary = accumulator.Summarize();
  ASSERT_EQ(summary.rows.size(), 8u);
  const struct {
    std::size_t row;
    bool best;
    bool reference;
  } expected[] = {
      {0, false, false}, {2, true, true}, {4, true, false}, {6, false, false},  // ga: means 2, 1, 1, 1 + 2^-18 %
      {1, false, false}, {3, false, false}, {5, true, true}, {7, true, false},  // hybrid: 0.5, 2^-18 %, 0, 0
  };
  for (const auto& e : expected) {
    const ConfigurationSummary& row = summary.rows[e.row];
    EXPECT_EQ(row.best, e.best) << e.row;
    EXPECT_EQ(row.reference, e.reference) << e.row;
    EXPECT_EQ(row.versusBest.has_value(), !e.reference) << e.row;
  }
  // Tied with the reference over both pairs: differences -1 and +1.
  EXPECT_EQ(summary.rows[4].versusBest->pairs, 2);
  EXPECT_EQ(summary.rows[4].versusBest->nonZero, 2);
  EXPECT_EQ(summary.rows[4].versusBest->pValue, 1);
  // The CSV says "yes" for each of them.
  const std::string csv = SummaryCsv(summary);
  std::size_t yes = 0;
  for (std::size_t at = csv.find(",yes,"); at != std::string::npos; at = csv.find(",yes,", at + 1)) ++yes;
  EXPECT_EQ(yes, 4u) << csv;
}

TEST(BoxPlot, QuartilesInterpolateBetweenSortedValues) {
  const struct {
    std::vector<double> sample;
    BoxPlotValues expected;
  } cases[] = {
      {{4}, {4, 4, 4, 4, 4}},
      {{3, 1}, {1, 1.5, 2, 2.5, 3}},
      {{5, 1, 3, 2, 4}, {1, 2, 3, 4, 5}},
      {{7, 1, 3, 5}, {1, 2.5, 4, 5.5, 7}},  // positions 0.75, 1.5, 2.25
      {{0, 0, 10, 10, 10, 10}, {0, 2.5, 10, 10, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(BoxPlotOf(c.sample), c.expected);
  EXPECT_FALSE(BoxPlotOf({}).has_value());
}

}  // namespace
}  // namespace sched
