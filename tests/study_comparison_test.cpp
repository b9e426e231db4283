// The multiple comparison of a study's configurations against R: the
// Friedman test (friedman.test), Holm's correction (p.adjust), the post-hoc
// tests on mean ranks (pnorm on R's own ranks), the studentized range behind
// the Nemenyi critical difference (ptukey, qtukey) and the Holm-corrected
// Wilcoxon tests against the best (wilcox.test). R computes its values while
// the test runs (tests/r_values.h); without Rscript those cases are SKIPPED.
// Then the groups, the marks, the comparison of a hand-made study, and the
// critical-difference diagram's SVG.

#include "app/study/comparison_marks.h"
#include "app/study/configuration_comparison.h"
#include "app/study/critical_difference_svg.h"
#include "app/study/friedman_test.h"
#include "app/study/holm_correction.h"
#include "app/study/rank_comparisons.h"
#include "app/study/run_seed.h"
#include "app/study/studentized_range.h"
#include "app/study/study_summary.h"
#include "app/study/wilcoxon_signed_rank.h"
#include "tests/r_values.h"
#include "tests/study_test_support.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace sched {
namespace {

constexpr double kRelative = 1e-9;

#define R_VALUES_OR_SKIP(name, expression)         \
  const auto name##Found = RValues(expression);    \
  if (!name##Found) GTEST_SKIP() << kNoR;          \
  const std::vector<double>& name = *name##Found

void ExpectRelative(double actual, double expected, const std::string& what) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual << ", R gives NaN";
    return;
  }
  EXPECT_LE(std::fabs(actual - expected), kRelative * std::fabs(expected))
      << what << ": " << actual << ", R gives " << expected;
}

std::string Number(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string RVector(const std::vector<double>& values) {
  std::string text = "c(";
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + Number(values[i]);
  return text + ")";
}

std::string RMatrix(const std::vector<std::vector<double>>& blocks) {
  std::vector<double> all;
  for (const auto& block : blocks) all.insert(all.end(), block.begin(), block.end());
  return "matrix(" + RVector(all) + ", nrow = " + std::to_string(blocks.size()) + ", byrow = TRUE)";
}

// 30 blocks of 9 configurations, values with many ties within blocks.
std::vector<std::vector<double>> TiedTable() {
  std::vector<std::vector<double>> blocks;
  for (int b = 0; b < 30; ++b) {
    std::vector<double> block;
    for (int j = 0; j < 9; ++j) block.push_back(static_cast<double>(((b * 7 + j * j * 3 + j) % 11) / 3));
    blocks.push_back(block);
  }
  return blocks;
}

const std::vector<std::vector<std::vector<double>>>& FriedmanTables() {
  static const std::vector<std::vector<std::vector<double>>> tables = {
      // No ties: six instances, four configurations.
      {{0.83, 0.76, 0.91, 0.80},
       {0.72, 0.70, 0.78, 0.74},
       {0.95, 0.92, 0.97, 0.93},
       {0.61, 0.66, 0.69, 0.63},
       {0.88, 0.81, 0.90, 0.84},
       {0.77, 0.71, 0.79, 0.73}},
      // Ties, and a block of equal values.
      {{2, 2, 3, 1, 4}, {5, 5, 5, 2, 6}, {1, 3, 3, 3, 2}, {4, 4, 2, 2, 4}, {7, 6, 8, 5, 9}, {3, 3, 3, 3, 3},
       {2, 1, 4, 3, 5}},
      // Two configurations.
      {{1.5, 2.5}, {3, 2}, {4, 6}, {0, 1}, {2, 2}, {7, 9}, {5, 8}, {1, 0.5}},
      TiedTable(),
  };
  return tables;
}

// ------------------------------------------------------------- Friedman

TEST(FriedmanAgainstR, StatisticPValueAndMeanRanks) {
  for (const auto& blocks : FriedmanTables()) {
    const std::string m = RMatrix(blocks);
    R_VALUES_OR_SKIP(r, "M <- " + m + "; t <- friedman.test(M); c(t$statistic, t$p.value, t$parameter, "
                        "colMeans(t(apply(M, 1, rank))))");
    const FriedmanResult result = FriedmanTest(blocks);
    ASSERT_EQ(r.size(), 3 + blocks.front().size());
    ExpectRelative(result.statistic, r[0], "statistic of " + m);
    ExpectRelative(result.pValue, r[1], "p of " + m);
    EXPECT_EQ(result.degreesOfFreedom, r[2]);
    for (std::size_t j = 0; j < result.meanRanks.size(); ++j) {
      ExpectRelative(result.meanRanks[j], r[3 + j], "mean rank " + std::to_string(j) + " of " + m);
    }
  }
}

TEST(Friedman, HandCheckedAndRefused) {
  // Two blocks of three, no ties: ranks (1 2 3), (1 3 2): sums 2, 5, 5;
  // Q = 12 / (2 * 3 * 4) * (4 + 25 + 25) - 3 * 2 * 4 = 3.
  const FriedmanResult small = FriedmanTest({{1, 2, 3}, {10, 30, 20}});
  EXPECT_DOUBLE_EQ(small.statistic, 3);
  EXPECT_DOUBLE_EQ(small.pValue, std::exp(-1.5));  // chi-squared with 2 degrees of freedom
  EXPECT_EQ(small.meanRanks, (std::vector<double>{1, 2.5, 2.5}));
  EXPECT_EQ(MidRanks({5, 1, 5, 3, 5}), (std::vector<double>{4, 1, 4, 2, 4}));

  const FriedmanResult allTied = FriedmanTest({{1, 1}, {2, 2}});
  EXPECT_TRUE(std::isnan(allTied.statistic));
  EXPECT_TRUE(std::isnan(allTied.pValue));

  EXPECT_THROW(FriedmanTest({}), std::invalid_argument);
  EXPECT_THROW(FriedmanTest({{1}, {2}}), std::invalid_argument);
  EXPECT_THROW(FriedmanTest({{1, 2}, {1, 2, 3}}), std::invalid_argument);
}

// ------------------------------------------------------------- Holm

TEST(HolmAgainstR, PAdjust) {
  const std::vector<std::vector<double>> families = {
      {0.01, 0.04, 0.03, 0.005, 0.2, 0.04, 0.9, 0.5},  // ties, and a running maximum that carries
      {0.3},
      {0.6, 0.4, 0.45},  // products above 1
      {1e-12, 3e-7, 0.049, 0.051},
  };
  for (const auto& p : families) {
    R_VALUES_OR_SKIP(r, "p.adjust(" + RVector(p) + ", \"holm\")");
    const std::vector<double> adjusted = HolmAdjusted(p);
    ASSERT_EQ(adjusted.size(), r.size());
    for (std::size_t i = 0; i < p.size(); ++i) ExpectRelative(adjusted[i], r[i], "holm of " + RVector(p));
  }
  EXPECT_TRUE(HolmAdjusted({}).empty());
}

// ------------------------------------------------------------- post-hoc on mean ranks

TEST(RankComparisonsAgainstR, AgainstTheBestAndAllPairs) {
  for (const auto& blocks : FriedmanTables()) {
    const std::string m = RMatrix(blocks);
    const std::string common = "M <- " + m + "; k <- ncol(M); N <- nrow(M); R <- colMeans(t(apply(M, 1, rank))); "
                               "se <- sqrt(k * (k + 1) / (6 * N)); ";
    R_VALUES_OR_SKIP(control, common + "b <- which.min(R); z <- (R[-b] - R[b]) / se; p <- 2 * pnorm(-abs(z)); "
                                       "c(b - 1, z, p, p.adjust(p, \"holm\"))");
    R_VALUES_OR_SKIP(pairs, common + "pr <- combn(k, 2); z <- (R[pr[2, ]] - R[pr[1, ]]) / se; "
                                     "p <- 2 * pnorm(-abs(z)); c(z, p, p.adjust(p, \"holm\"))");
    const FriedmanResult friedman = FriedmanTest(blocks);
    const std::size_t best = BestRanked(friedman.meanRanks);
    EXPECT_EQ(static_cast<double>(best), control[0]);
    const std::vector<RankComparison> versus = CompareWithControl(friedman.meanRanks, friedman.blocks, best);
    const std::size_t n = versus.size();
    ASSERT_EQ(control.size(), 1 + 3 * n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(versus[i].first, best);
      EXPECT_EQ(versus[i].second, i < best ? i : i + 1);
      ExpectRelative(versus[i].z, control[1 + i], "z against the best in " + m);
      ExpectRelative(versus[i].pValue, control[1 + n + i], "p against the best in " + m);
      ExpectRelative(versus[i].adjustedPValue, control[1 + 2 * n + i], "Holm against the best in " + m);
    }
    const std::vector<RankComparison> all = CompareAllPairs(friedman.meanRanks, friedman.blocks);
    const std::size_t np = all.size();
    ASSERT_EQ(pairs.size(), 3 * np);
    for (std::size_t i = 0; i < np; ++i) {
      ExpectRelative(all[i].z, pairs[i], "z of a pair in " + m);
      ExpectRelative(all[i].pValue, pairs[np + i], "p of a pair in " + m);
      ExpectRelative(all[i].adjustedPValue, pairs[2 * np + i], "Holm of a pair in " + m);
    }
  }
}

// ------------------------------------------------------------- the studentized range

TEST(StudentizedRange, TwoValuesInClosedForm) {
  // The range of two standard normal values is sqrt(2) |Z|: P = 2 Phi(q / sqrt 2) - 1.
  const boost::math::normal_distribution<double> normal;
  for (const double q : {0.1, 0.5, 1.0, 2.0, 2.772588, 4.0, 6.0}) {
    EXPECT_NEAR(StudentizedRangeCdf(q, 2), 2 * boost::math::cdf(normal, q / std::sqrt(2.0)) - 1, 1e-14) << q;
  }
  EXPECT_EQ(StudentizedRangeCdf(0, 5), 0);
  EXPECT_EQ(StudentizedRangeCdf(-1, 5), 0);
  EXPECT_THROW(StudentizedRangeCdf(1, 1), std::invalid_argument);
  EXPECT_THROW(StudentizedRangeQuantile(0, 3), std::invalid_argument);
  EXPECT_THROW(StudentizedRangeQuantile(1, 3), std::invalid_argument);
}

TEST(StudentizedRange, AgainstMpmath) {
  // Integrated at 30 digits by mpmath (Debian python3-mpmath):
  //   from mpmath import mp, mpf, quad, npdf, ncdf, inf
  //   mp.dps = 30
  //   P = lambda q, k: k * quad(lambda z: npdf(z) * (ncdf(z) - ncdf(z - mpf(q)))**(k - 1),
  //                             [-inf, -5, 0, mpf(q) / 2, mpf(q), 5, inf])
  const struct {
    double q;
    int k;
    double p;
  } cases[] = {
      {0.5, 10, 1.413380515734237292e-6}, {1, 10, 0.00051986945546412452011}, {3.3, 10, 0.63292348988503863702},
      {0.5, 20, 1.7949944905430801713e-13}, {1, 20, 4.9613375699712808782e-8}, {2.5, 20, 0.030920639284019564421},
      {3.3, 20, 0.2889872847906651192},    {4, 20, 0.66397654883132461487},   {2.5, 5, 0.60745723675873593958},
      {4, 3, 0.98701233862680576121},
  };
  for (const auto& c : cases) {
    const double p = StudentizedRangeCdf(c.q, c.k);
    EXPECT_LE(std::fabs(p - c.p), 1e-12 * c.p) << "q = " << c.q << ", k = " << c.k << ": " << p;
  }
}

TEST(StudentizedRangeAgainstR, PtukeyAndQtukey) {
  // R's ptukey(q, k, Inf) integrates with a fixed Gauss-Legendre rule and is
  // off by up to 3e-7 relative where k is large (the values above are the
  // exact ones), so it is compared to 1e-6 relative, or 1e-12 absolute where
  // it gives a value below that as 0.
  const auto nearR = [](double ours, double r) { return std::fabs(ours - r) <= 1e-6 * std::fabs(r) + 1e-12; };
  const std::vector<double> qs = {0.5, 1, 2.5, 3.3, 4, 5.5};
  const std::vector<int> ks = {2, 3, 5, 10, 20};
  std::string expression = "c(";
  for (const int k : ks) {
    for (const double q : qs) expression += std::string(expression.size() > 2 ? ", " : "") + "ptukey(" + Number(q) +
                                            ", " + std::to_string(k) + ", Inf)";
  }
  R_VALUES_OR_SKIP(cdf, expression + ")");
  std::size_t i = 0;
  for (const int k : ks) {
    for (const double q : qs) {
      const double ours = StudentizedRangeCdf(q, k);
      EXPECT_TRUE(nearR(ours, cdf[i])) << "ptukey(" << q << ", " << k << ", Inf): " << ours << ", R " << cdf[i];
      ++i;
    }
  }

  // The quantile: R's ptukey at it gives the probability back; R's qtukey
  // stops its search at an absolute step of 1e-4, so it is compared to that.
  struct Quantile {
    double alpha;
    int k;
    double q;
  };
  std::vector<Quantile> quantiles;
  std::string asked = "c(";
  for (const double alpha : {0.1, 0.05, 0.01}) {
    for (const int k : {2, 3, 4, 9, 15}) {
      const double q = StudentizedRangeQuantile(1 - alpha, k);
      EXPECT_NEAR(StudentizedRangeCdf(q, k), 1 - alpha, 1e-14);
      quantiles.push_back({alpha, k, q});
      asked += std::string(asked.size() > 2 ? ", " : "") + "ptukey(" + Number(q) + ", " + std::to_string(k) +
               ", Inf), qtukey(" + Number(1 - alpha) + ", " + std::to_string(k) + ", Inf)";
    }
  }
  R_VALUES_OR_SKIP(r, asked + ")");
  ASSERT_EQ(r.size(), 2 * quantiles.size());
  for (std::size_t j = 0; j < quantiles.size(); ++j) {
    const Quantile& c = quantiles[j];
    EXPECT_TRUE(nearR(1 - c.alpha, r[2 * j])) << "ptukey at our quantile for k = " << c.k << ": " << r[2 * j];
    EXPECT_NEAR(c.q, r[2 * j + 1], 1e-4) << "qtukey for k = " << c.k << ", alpha = " << c.alpha;
  }
}

TEST(NemenyiCriticalDifference, DemsarsTableAndFormula) {
  // Demsar (2006), table 5(a): q_0.05 / sqrt(2) for k = 2 .. 10, three
  // decimals, the third off by one in places (2.343 for 2.3437, 2.949 for
  // 2.9483).
  const double q005[] = {1.960, 2.343, 2.569, 2.728, 2.850, 2.949, 3.031, 3.102, 3.164};
  for (int k = 2; k <= 10; ++k) {
    EXPECT_NEAR(StudentizedRangeQuantile(0.95, k) / std::sqrt(2.0), q005[k - 2], 1e-3) << k;
    // CD = q / sqrt(2) * sqrt(k (k + 1) / (6 N)), with N = 1 the factor alone.
    const double cd = NemenyiCriticalDifference(k, 12, 0.05);
    EXPECT_NEAR(cd, StudentizedRangeQuantile(0.95, k) / std::sqrt(2.0) * std::sqrt(k * (k + 1) / 72.0), 1e-12);
  }
  EXPECT_THROW(NemenyiCriticalDifference(3, 0, 0.05), std::invalid_argument);
}

// ------------------------------------------------------------- groups and marks

TEST(NotSignificantlyDifferentGroups, MaximalRunsUnderTheCriticalDifference) {
  const struct {
    const char* what;
    std::vector<double> ranks;
    double cd;
    std::vector<std::vector<std::size_t>> groups;
  } cases[] = {
      {"two overlapping", {1.0, 1.5, 2.6, 3.9}, 1.2, {{0, 1}, {1, 2}}},
      {"in rank order, not index order", {3.9, 2.6, 1.5, 1.0}, 1.2, {{3, 2}, {2, 1}}},
      {"all together", {2.0, 2.2, 1.9}, 1.0, {{2, 0, 1}}},
      {"none: every pair differs", {1.0, 2.5, 4.0}, 1.2, {}},
      {"a difference of exactly CD differs", {1.0, 2.0, 3.0}, 1.0, {}},
      {"a run inside another is left out", {1.0, 1.1, 1.2, 2.05}, 1.1, {{0, 1, 2, 3}}},
      {"equal ranks in index order", {2.0, 1.0, 2.0, 5.0}, 0.5, {{0, 2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(NotSignificantlyDifferentGroups(c.ranks, c.cd), c.groups) << c.what;
}

TEST(ComparisonMarks, SignificanceAndDirection) {
  EXPECT_EQ(MarkAgainstReference(0.01, 0.05, 2.0), ComparisonMark::Worse);
  EXPECT_EQ(MarkAgainstReference(0.01, 0.05, -2.0), ComparisonMark::Better);
  EXPECT_EQ(MarkAgainstReference(0.05, 0.05, 2.0), ComparisonMark::Similar);  // significant means below alpha
  EXPECT_EQ(MarkAgainstReference(0.2, 0.05, -2.0), ComparisonMark::Similar);
  EXPECT_EQ(MarkAgainstReference(0.001, 0.05, 0.0), ComparisonMark::Similar);
  EXPECT_EQ(MarkAgainstReference(0.04, 0.01, 2.0), ComparisonMark::Similar);  // another alpha
  EXPECT_STREQ(MarkText(ComparisonMark::Better), "+");
  EXPECT_STREQ(MarkText(ComparisonMark::Worse), "\u2212");
  EXPECT_STREQ(MarkText(ComparisonMark::Similar), "\u2248");
}

// ------------------------------------------------------------- Wilcoxon against the best, corrected

TEST(WilcoxonAgainstR, ExactAndNormal) {
  // Twelve pairs without ties or zeros: R's exact test. Sixty pairs with ties
  // and zeros: R's normal approximation with both corrections.
  const std::vector<double> y12 = {10, 12, 9, 14, 11, 13, 8, 15, 10.5, 12.5, 9.5, 11.5};
  const std::vector<double> x12 = {10.3, 12.9, 8.6, 15.5, 12.7, 13.05, 10.1, 14.25, 12.8, 11.1, 11.9, 14.2};
  std::vector<double> x60, y60;
  for (int i = 0; i < 60; ++i) {
    y60.push_back(100 + i % 7);
    x60.push_back(100 + i % 7 + (i % 5) - 1.5 + (i % 3 == 0 ? 0.5 : 0) + (i % 11 == 0 ? 1.5 - (i % 5) : 0));
  }
  const struct {
    std::vector<double> x, y;
    const char* options;
  } cases[] = {{x12, y12, ""}, {x60, y60, ", exact = FALSE, correct = TRUE"}};
  for (const auto& c : cases) {
    R_VALUES_OR_SKIP(r, "suppressWarnings(wilcox.test(" + RVector(c.x) + ", " + RVector(c.y) + ", paired = TRUE" +
                            c.options + ")$p.value)");
    const WilcoxonResult result = WilcoxonSignedRank(c.x, c.y);
    EXPECT_EQ(result.exact, c.x.size() <= 50);
    ExpectRelative(result.pValue, r[0], "wilcox.test over " + std::to_string(c.x.size()) + " pairs");
  }
}

TEST(WilcoxonAgainstR, ExactWithTiesBySignPatterns) {
  // With shared ranks R's wilcox.test gives up its exact test; the study's
  // test stays exact over the 2^n sign patterns with the ranks as observed.
  // R counts those patterns itself here, all 2^14 of them.
  const std::vector<double> y = {3, 5, 4, 6, 2, 7, 5, 4, 6, 3, 8, 5, 4, 6, 5, 7};
  const std::vector<double> x = {4, 5, 6, 5, 4, 8, 7, 4, 7, 5, 9, 3, 6, 7, 6, 9};  // two zeros, many ties
  const std::string d = "d <- " + RVector(x) + " - " + RVector(y) + "; d <- d[d != 0]; ";
  R_VALUES_OR_SKIP(r, d + "r <- rank(abs(d)); n <- length(d); "
                          "S <- as.matrix(expand.grid(rep(list(0:1), n))) %*% r; w <- sum(r[d > 0]); "
                          "c(n, w, min(1, 2 * min(mean(S <= w), mean(S >= w))))");
  const WilcoxonResult result = WilcoxonSignedRank(x, y);
  EXPECT_TRUE(result.exact);
  EXPECT_EQ(static_cast<double>(result.nonZero), r[0]);
  EXPECT_EQ(result.wPlus, r[1]);
  ExpectRelative(result.pValue, r[2], "the exact p with ties");
}

TEST(CorrectVersusBestAgainstR, HolmPerMethodAndMarks) {
  // Two methods; configuration 0 the reference of each. The others differ
  // from it by shifts and distinct amounts, with no zero and no two equal
  // absolute differences, so that R's test is exact, like the study's, and
  // the p-values range from large to small.
  const std::vector<double> best = {5, 7, 6, 9, 4, 8, 6.5, 7.5, 5.5, 8.5, 4.5, 9.5, 3.25, 10.75};
  const std::vector<double> shifts = {0.1, -0.05, 0.5, 2.0};
  StudySummary summary;
  std::string expression;
  for (const char* method : {"ga", "hybrid"}) {
    ConfigurationSummary reference;
    reference.method = method;
    reference.reference = reference.best = true;
    summary.rows.push_back(reference);
    std::string family;
    for (std::size_t s = 0; s < shifts.size(); ++s) {
      const double shift = shifts[s] * (std::string(method) == "ga" ? 1 : -1);
      std::vector<double> x;
      std::vector<double> magnitudes;
      for (std::size_t i = 0; i < best.size(); ++i) {
        const double d = shift + (static_cast<double>((i * 7) % 13) - 6.3) / 8 + 0.0137 * static_cast<double>(i);
        x.push_back(best[i] + d);
        magnitudes.push_back(std::fabs(x.back() - best[i]));
      }
      std::sort(magnitudes.begin(), magnitudes.end());
      ASSERT_GT(magnitudes.front(), 0);
      ASSERT_EQ(std::adjacent_find(magnitudes.begin(), magnitudes.end()), magnitudes.end());
      ConfigurationSummary row;
      row.configuration = s + 1;
      row.method = method;
      row.versusBest = WilcoxonSignedRank(x, best);
      summary.rows.push_back(row);
      family += std::string(family.empty() ? "" : ", ") + "wilcox.test(" + RVector(x) + ", " + RVector(best) +
                ", paired = TRUE, exact = TRUE)$p.value";
    }
    expression += std::string(expression.empty() ? "" : ", ") + "p.adjust(c(" + family + "), \"holm\")";
  }
  ConfigurationSummary withoutRuns;  // no test, no correction
  withoutRuns.method = "ga";
  summary.rows.push_back(withoutRuns);

  R_VALUES_OR_SKIP(r, "c(" + expression + ")");
  const std::vector<CorrectedWilcoxon> corrected = CorrectVersusBest(summary, 0.05);
  ASSERT_EQ(corrected.size(), 8u);
  ASSERT_EQ(r.size(), 8u);
  for (std::size_t i = 0; i < corrected.size(); ++i) {
    EXPECT_EQ(corrected[i].row, i < 4 ? i + 1 : i + 2);
    ExpectRelative(corrected[i].adjustedPValue, r[i], "Holm-corrected Wilcoxon " + std::to_string(i));
    const WilcoxonResult& test = *summary.rows[corrected[i].row].versusBest;
    EXPECT_EQ(corrected[i].pValue, test.pValue);
    const double n = static_cast<double>(test.nonZero);
    const ComparisonMark expected = !(r[i] < 0.05)                         ? ComparisonMark::Similar
                                    : test.wPlus > n * (n + 1) / 4 ? ComparisonMark::Worse
                                                                           : ComparisonMark::Better;
    EXPECT_EQ(corrected[i].mark, expected) << i;
  }
  // The shifts of 2 are clear on both sides: worse for ga, better for hybrid.
  EXPECT_EQ(corrected[3].mark, ComparisonMark::Worse);
  EXPECT_EQ(corrected[7].mark, ComparisonMark::Better);
}

// ------------------------------------------------------------- a study's configurations compared

RunRecord GapRecord(const ResolvedStudy& study, int configuration, int instance, int replicate, float cmax) {
  const StudyShape shape{static_cast<std::int32_t>(study.configurations.size()),
                         static_cast<std::int32_t>(study.instances.size()), study.replicates};
  RunRecord record;
  record.key = {configuration, instance, replicate};
  record.run = RunIndexOf(shape, record.key);
  record.seed = RunSeed(study.seed, configuration, instance, replicate);
  record.ga = cmax;
  record.optimum = 100.0f;
  record.seconds = 0.5;
  return record;
}

TEST(CompareConfigurations, BlocksFromAStudysRuns) {
  ResolvedStudy study;
  study.name = "three by four";
  study.replicates = 2;
  study.methods.hybrid = false;
  study.methods.heuristic = false;
  for (const int mutation : {10, 30, 50}) {
    GaSettings settings;
    settings.mutationPerMille = mutation;
    study.configurations.push_back(settings);
  }
  for (const char* name : {"a", "b", "c", "d", "e"}) study.instances.push_back({name, DefaultJobInstance()});
  SummaryAccumulator accumulator(study);
  // Gaps in percent (optimum 100), [instance][configuration][replicate].
  const double gaps[5][3][2] = {
      {{2, 4}, {1, 1}, {6, 8}},
      {{3, 3}, {2, 0}, {5, 5}},
      {{1, 5}, {3, 3}, {3, 3}},    // configurations 0 and 2 tie, 1 and 2 tie
      {{4, 2}, {0, 2}, {9, 7}},    // replicate 1 of configuration 2 missing: only replicate 0 counts
      {{1, 1}, {1, 1}, {1, 1}},    // configuration 1 has no run here: the instance is left out
  };
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 2; ++r) {
        if ((i == 3 && c == 2 && r == 1) || (i == 4 && c == 1)) continue;
        accumulator.Add(GapRecord(study, c, i, r, static_cast<float>(100 + gaps[i][c][r])));
      }
    }
  }
  const std::vector<ComparedValues> compared = accumulator.Compared();
  ASSERT_EQ(compared.size(), 1u);
  EXPECT_EQ(compared[0].method, "ga");
  EXPECT_TRUE(compared[0].byGap);

  const ConfigurationComparison comparison = CompareConfigurations(compared[0], {0.05, true});
  EXPECT_EQ(comparison.instances, (std::vector<std::size_t>{0, 1, 2, 3}));
  const std::vector<std::vector<double>> blocks = {{3, 1, 7}, {3, 1, 5}, {3, 3, 3}, {4, 0, 9}};
  ASSERT_EQ(comparison.blockMeans.size(), blocks.size());
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(comparison.blockMeans[b][c], blocks[b][c], 1e-12) << b << c;
  }
  ASSERT_TRUE(comparison.friedman.has_value());
  // Ranks per block (2 1 3), (2 1 3), (2 2 2), (2 1 3): mean ranks 2, 1.25, 2.75.
  EXPECT_EQ(comparison.friedman->meanRanks, (std::vector<double>{2, 1.25, 2.75}));
  EXPECT_EQ(comparison.bestRanked, 1u);
  ASSERT_EQ(comparison.versusBestRanked.size(), 2u);
  EXPECT_EQ(comparison.allPairs.size(), 3u);
  EXPECT_EQ(comparison.marks.size(), 3u);
  EXPECT_EQ(comparison.marks[1], ComparisonMark::Similar);
  EXPECT_DOUBLE_EQ(comparison.criticalDifference, NemenyiCriticalDifference(3, 4, 0.05));
  EXPECT_EQ(comparison.groups, NotSignificantlyDifferentGroups(comparison.friedman->meanRanks,
                                                               comparison.criticalDifference));

  const CriticalDifferenceDiagram diagram = DiagramOf(comparison, {"10", "30", "50"});
  EXPECT_EQ(diagram.meanRanks, comparison.friedman->meanRanks);
  EXPECT_EQ(diagram.blocks, 4);
  EXPECT_EQ(diagram.criticalDifference, comparison.criticalDifference);
  EXPECT_EQ(diagram.groups, comparison.groups);
  EXPECT_THROW(DiagramOf(comparison, {"10", "30"}), std::invalid_argument);

  R_VALUES_OR_SKIP(r, "t <- friedman.test(" + RMatrix(blocks) + "); c(t$statistic, t$p.value)");
  ExpectRelative(comparison.friedman->statistic, r[0], "statistic of the study");
  ExpectRelative(comparison.friedman->pValue, r[1], "p of the study");
}

TEST(CompareConfigurations, TooLittleToCompare) {
  ComparedValues one{"ga", true, 2, {{{0, 1.0}, {1, 2.0}}}};
  const ConfigurationComparison single = CompareConfigurations(one, {});
  EXPECT_EQ(single.blockMeans.size(), 1u);
  EXPECT_FALSE(single.friedman.has_value());
  ComparedValues disjoint{"ga", true, 2, {{{0, 1.0}}, {{1, 2.0}}}};  // no replicate in common
  const ConfigurationComparison none = CompareConfigurations(disjoint, {});
  EXPECT_TRUE(none.blockMeans.empty());
  EXPECT_FALSE(none.friedman.has_value());
  EXPECT_THROW(DiagramOf(none, {"a", "b"}), std::invalid_argument);
}

// ------------------------------------------------------------- the diagram

CriticalDifferenceDiagram FiveConfigurations() {
  CriticalDifferenceDiagram diagram;
  diagram.labels = {"pool 10", "pool 40 & mutation <30>", "pool 70", "pool 100", "mutation 0\u2030"};
  diagram.meanRanks = {2.1, 1.4, 3.05, 4.6, 3.85};
  diagram.blocks = 10;
  diagram.alpha = 0.05;
  diagram.criticalDifference = NemenyiCriticalDifference(5, 10, 0.05);  // 1.93
  diagram.groups = NotSignificantlyDifferentGroups(diagram.meanRanks, diagram.criticalDifference);
  return diagram;
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(CriticalDifferenceSvg, RanksBarGroupsAndLabels) {
  const CriticalDifferenceDiagram diagram = FiveConfigurations();
  ASSERT_EQ(diagram.groups, (std::vector<std::vector<std::size_t>>{{1, 0, 2}, {0, 2, 4}, {2, 4, 3}}));
  const std::string svg = CriticalDifferenceSvg(diagram);

  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_NE(svg.find("N = 10"), std::string::npos);
  EXPECT_NE(svg.find(">CD = 1.93</text>"), std::string::npos) << svg;
  for (int r = 1; r <= 5; ++r) {
    EXPECT_NE(svg.find("class=\"rank\"", 0), std::string::npos);
    EXPECT_NE(svg.find("\">" + std::to_string(r) + "</text>"), std::string::npos) << r;
  }
  EXPECT_EQ(CountOf(svg, "class=\"rank\""), 5);
  EXPECT_EQ(CountOf(svg, "class=\"cd-bar\""), 1);
  EXPECT_EQ(CountOf(svg, "class=\"group\""), 3);
  EXPECT_NE(svg.find("data-members=\"1 0 2\""), std::string::npos);
  EXPECT_NE(svg.find("data-members=\"2 4 3\""), std::string::npos);
  EXPECT_EQ(CountOf(svg, "class=\"configuration\""), 5);
  EXPECT_NE(svg.find("data-configuration=\"3\" data-rank=\"4.60\""), std::string::npos);
  EXPECT_NE(svg.find(">pool 40 &amp; mutation &lt;30&gt; (1.40)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">mutation 0\u2030 (3.85)</text>"), std::string::npos);
  // The better half's labels end left of the axis, the worse half's start right of it.
  EXPECT_EQ(CountOf(svg, "text-anchor=\"end\">"), 3);
  EXPECT_EQ(CountOf(svg, "class=\"label\""), 5);
  // Numbers with a dot under any locale: no coordinate with a comma.
  EXPECT_FALSE(std::regex_search(svg, std::regex("=\"[0-9]+,[0-9]")));

  // The CD bar is CD / (k - 1) of the axis long: read its ends and the axis's.
  const std::regex line("class=\"(cd-bar|axis)\" x1=\"([0-9.]+)\" y1=\"[0-9.]+\" x2=\"([0-9.]+)\"");
  double bar = 0, axis = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
    const auto read = [](const std::string& text) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      return value;
    };
    const double length = read((*it)[3]) - read((*it)[2]);
    ((*it)[1] == "axis" ? axis : bar) = length;
  }
  ASSERT_GT(axis, 0);
  EXPECT_NEAR(bar / axis, diagram.criticalDifference / 4, 1e-4);

  EXPECT_THROW(CriticalDifferenceSvg({{"a"}, {1.0}, 1, 0.05, 3, {}}), std::invalid_argument);
  EXPECT_THROW(CriticalDifferenceSvg({{"a", "b"}, {1.0}, 1, 0.05, 3, {}}), std::invalid_argument);
}

TEST(CriticalDifferenceSvg, WellFormedXml) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xmllint is not installed (Debian libxml2-utils): the SVG's form cannot be checked";
  }
  const std::string file = testing::TempDir() + "critical-difference.svg";
  std::ofstream(file) << CriticalDifferenceSvg(FiveConfigurations());
  EXPECT_EQ(std::system(("xmllint --noout " + file).c_str()), 0);
  std::remove(file.c_str());
}

}  // namespace
}  // namespace sched
