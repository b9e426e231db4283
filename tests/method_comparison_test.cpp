// The shown results as one list with their instances, and their comparison:
// gaps to the best value known for the same jobs, and the best rows.

#include "app/method_comparison.h"
#include "key_table_wording.h"
#include "app/jobs_fingerprint.h"
#include "app/results_file.h"
#include "app/result_text.h"
#include "app/shown_result_list.h"
#include "app/shown_results.h"
#include "model/job_instance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace sched {
namespace {

// Every test builds its jobs here. Two instances of the same size differ only in the first base
// time, so Jobs(10) and Jobs(10, 400) are other jobs to SameJobs and JobsFingerprint.
JobInstance Jobs(int n, float firstBaseTime = 380) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = n;
  instance.baseTime[0] = firstBaseTime;
  return instance;
}

// Each GA record carries the identity order of ten jobs whatever the job count, so the GA rows
// always show "0 1 2 3 4 5 6 7 8 9".
ReportedIndividual Record(float cmax) { return {cmax, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}; }

// What a main run on `jobs` shows: heuristic, the four records and the hybrid.
MainRunResult MainRun(const JobInstance& jobs, float heuristic, float best, float second, float pool, float last,
                      std::optional<float> hybrid) {
  // The heuristic's reversed order and the hybrid's swapped first pair let a test tell these rows
  // from the GA records by their order alone.
  MainRunResult run;
  run.jobCount = jobs.jobCount;
  run.instance = jobs;
  run.heuristic = HeuristicResult{heuristic, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  // The window's label reads 0.25; the views show the monotonic clock's time.
  run.geneticAlgorithm.summary = GaSummary{0.25L, Record(best), Record(second), Record(pool), Record(last)};
  // This is the time the rows carry. With six decimals it reads "0.000007" in tables and files,
  // not the summary's 0.25.
  run.gaSeconds = 0.0000074;
  // A nullopt hybrid stands for a run whose hybrid gave no result. The hybrid result has no time
  // of its own, so its row's seconds stay nullopt.
  if (hybrid) run.geneticAlgorithm.hybrid = HybridResult{*hybrid, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}};
  return run;
}

// The search keeps a full identity order, but its row shows only the first jobCount entries:
// {0..5} for six jobs. Its 1.5 seconds read "1.500000".
SearchRunResult Search(const JobInstance& jobs, float optimum) {
  SearchRunResult run;
  run.jobCount = jobs.jobCount;
  run.instance = jobs;
  run.search = ExhaustiveResult{optimum, -7.00354575548789E-10L};
  run.searchSeconds = 1.5;
  run.bestOrder = IdentityOrder();
  return run;
}

// The list follows the window's order: heuristic, the four GA records, hybrid, then optimum. The
// optimum comes last even when it is taken first, as in the test of other jobs below.
TEST(ShownResultList, WindowOrderWithEachPartsInstance) {
  ShownResults shown;
  EXPECT_TRUE(ShownResultList(shown).empty());
  shown.Take(MainRun(Jobs(10), 110, 100, 101, 105, 120, 99));
  shown.Take(Search(Jobs(6), 95));
  const std::vector<ShownResult> list = ShownResultList(shown);
  std::vector<std::string> ids;
  for (const ShownResult& result : list) ids.push_back(result.row.method);
  EXPECT_EQ(ids, (std::vector<std::string>{"heuristic", "ga-best", "ga-second", "ga-pool", "ga-last", "hybrid",
                                            "optimum"}));
  EXPECT_EQ(list[0].row.order, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(list[4].row.cmax, 120.0f);
  EXPECT_EQ(list[4].row.seconds, 0.0000074);
  EXPECT_EQ(list[6].row.seconds, 1.5);
  EXPECT_EQ(list[5].row.order, (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(list[5].row.seconds, std::nullopt);
  // The optimum row's order is cut to the optimum's own six jobs, while its instance keeps
  // jobCount 6 beside the main run's ten.
  EXPECT_EQ(list[6].row.order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(list[6].instance.jobCount, 6);
  EXPECT_EQ(FindShownResult(shown, ShownMethod::gaPool)->row.cmax, 105.0f);
}

// A later main run without a hybrid replaces every main-run row but the hybrid. The hybrid keeps
// cmax 99 and the instance it was found on (base time 380), while ga-best moves to the new jobs
// (400).
TEST(ShownResultList, AHybridThatFailedKeepsTheEarlierOneWithItsJobs) {
  ShownResults shown;
  shown.Take(MainRun(Jobs(10), 110, 100, 101, 105, 120, 99));
  shown.Take(MainRun(Jobs(10, 400), 210, 200, 201, 205, 220, std::nullopt));
  const auto hybrid = FindShownResult(shown, ShownMethod::hybrid);
  ASSERT_TRUE(hybrid.has_value());
  EXPECT_EQ(hybrid->row.cmax, 99.0f);
  EXPECT_EQ(hybrid->instance.baseTime[0], 380.0f);
  EXPECT_EQ(FindShownResult(shown, ShownMethod::gaBest)->instance.baseTime[0], 400.0f);
}

// Only the first jobCount entries count, and they are compared by their bits. So -0.0f and 0.0f,
// equal as floats, make different jobs, and so does another job count.
TEST(SameJobs, ComparesTheJobsInUseBitForBit) {
  const JobInstance jobs = Jobs(10);
  JobInstance other = jobs;
  other.baseTime[15] = 1;  // beyond the job count
  EXPECT_TRUE(SameJobs(jobs, other));
  other.shorteningRate[9] = 0.5f;
  EXPECT_FALSE(SameJobs(jobs, other));
  EXPECT_FALSE(SameJobs(jobs, Jobs(11)));
  other = jobs;
  other.shorteningRate[3] = -0.0f;
  JobInstance zero = jobs;
  zero.shorteningRate[3] = 0.0f;
  EXPECT_FALSE(SameJobs(zero, other));
}

// Percent above the reference, in extended arithmetic: 110 against 100 gives (110 - 100) / 100 *
// 100 = 10.
Extended Gap(Extended cmax, Extended reference) { return (cmax - reference) / reference * 100; }

// Jobs(n) with release times, or with a shortening window, or both.
JobInstance VariantJobs(int n, InstanceKind kind) {
  JobInstance instance = Jobs(n);
  instance.kind = kind;
  for (int i = 0; i < n; ++i) instance.releaseTime[i] = static_cast<float>(40 * i);
  instance.shorteningStart = 100;
  instance.shorteningEnd = 900;
  return instance;
}

// Each case changes one field and says whether the jobs stay the same. A release time counts only
// for kinds with release times and within n, and the window bounds only for bounded kinds. The
// kind itself always counts.
TEST(SameJobs, AVariantsKindAndTheDataItReadsBelongToItsJobs) {
  const JobInstance base = Jobs(10);
  struct Change {
    const char* what;
    InstanceKind kind;
    void (*change)(JobInstance&);
    bool same;  // whether the changed instance still has the same jobs
  };
  const Change changes[] = {
      {"nothing", InstanceKind::releaseAndBounded, [](JobInstance&) {}, true},
      {"release time in use", InstanceKind::releaseTimes, [](JobInstance& x) { x.releaseTime[9] = 1; }, false},
      {"release time beyond n", InstanceKind::releaseTimes, [](JobInstance& x) { x.releaseTime[12] = 1; }, true},
      {"release time, bounded kind", InstanceKind::boundedShortening, [](JobInstance& x) { x.releaseTime[0] = 7; },
       true},
      {"d", InstanceKind::boundedShortening, [](JobInstance& x) { x.shorteningStart = 101; }, false},
      {"D", InstanceKind::releaseAndBounded, [](JobInstance& x) { x.shorteningEnd = 901; }, false},
      {"d, release kind", InstanceKind::releaseTimes, [](JobInstance& x) { x.shorteningStart = 5; }, true},
      {"kind", InstanceKind::releaseTimes, [](JobInstance& x) { x.kind = InstanceKind::releaseAndBounded; }, false},
  };
  for (const Change& c : changes) {
    const JobInstance jobs = VariantJobs(10, c.kind);
    JobInstance changed = jobs;
    c.change(changed);
    EXPECT_EQ(SameJobs(jobs, changed), c.same) << c.what;
    // The fingerprint must agree with SameJobs in every case, or equal fingerprints could name
    // different jobs.
    EXPECT_EQ(JobsFingerprint(jobs) == JobsFingerprint(changed), c.same) << c.what;
  }
  // The same a and b as a variant are other jobs than the base instance.
  for (const InstanceKind kind :
       {InstanceKind::releaseTimes, InstanceKind::boundedShortening, InstanceKind::releaseAndBounded}) {
    // The kind alone makes other jobs, since the base and variant share the same base times and
    // rates.
    EXPECT_FALSE(SameJobs(base, VariantJobs(10, kind)));
    EXPECT_NE(JobsFingerprint(base), JobsFingerprint(VariantJobs(10, kind)));
  }
  // A base instance does not read its variant data.
  JobInstance stray = base;
  stray.releaseTime[0] = 3;
  stray.shorteningStart = 4;
  EXPECT_TRUE(SameJobs(base, stray));
  EXPECT_EQ(JobsFingerprint(base), JobsFingerprint(stray));
}

TEST(MethodComparison, AVariantsResultsNameTheirKind) {
  const JobInstance release = VariantJobs(10, InstanceKind::releaseTimes);
  ShownResults shown;
  shown.Take(MainRun(release, 110, 100, 100, 105, 120, 100));
  const std::vector<ComparisonRow> rows = CompareMethods(ShownResultList(shown), release);
  EXPECT_TRUE(ShowsKinds(rows));
  EXPECT_FALSE(ShowsOtherJobs(rows));
  // The instanceKind column sits second, which moves gapPercent to column 3. Its exact cell there
  // is the heuristic's 110 against the least Cmax 100, a gap of 10.
  const TextTable table = ComparisonTable(rows, U'.', KeyTableWording());
  EXPECT_EQ(table.header, (std::vector<std::string>{"method", "instanceKind", "Cmax", "gapPercent", "reference",
                                                    "order", "seconds", "best"}));
  EXPECT_EQ(table.rows[1], (std::vector<std::string>{"ga-best", "releaseTimes", "100", "0", "bestKnownReference",
                                                     "0 1 2 3 4 5 6 7 8 9", "0.000007", "★"}));
  // The gap keeps its exact text in its own column.
  EXPECT_EQ(ExactCell(table, 0, 3), "10");

  // An optimum of the base jobs before: the instance column, then the kind
  // of each row's instance.
  ShownResults mixed = shown;
  // The base optimum of 95 is not of the current (release) jobs. It forms a second group, is not
  // best, and adds the instance column before the kind.
  mixed.Take(Search(Jobs(10), 95));
  const std::vector<ComparisonRow> both = CompareMethods(ShownResultList(mixed), release);
  EXPECT_EQ(InstanceGroupCount(both), 2);
  EXPECT_FALSE(both[6].best);
  const TextTable two = ComparisonTable(both, U'.', KeyTableWording());
  EXPECT_EQ(two.header[1], "instance");
  EXPECT_EQ(two.header[2], "instanceKind");
  EXPECT_EQ(two.rows[0][2], "releaseTimes");
  EXPECT_EQ(two.rows[6][2], "base");
  EXPECT_EQ(two.rows[6][1], JobsFingerprint(Jobs(10)) + " otherJobs");

  // Base results alone show no kind.
  ShownResults base;
  base.Take(Search(Jobs(10), 95));
  // With only base results the kind column is left out.
  EXPECT_FALSE(ShowsKinds(CompareMethods(ShownResultList(base), Jobs(10))));
}

// The optimum of the same jobs, 95, is every row's reference and optimumKnown holds. Only the
// optimum row reaches it, so it alone is best; the heuristic's gap is (110 - 95) / 95 * 100.
TEST(MethodComparison, GapsToTheOptimumOfTheSameJobs) {
  ShownResults shown;
  shown.Take(MainRun(Jobs(10), 110, 100, 100, 105, 120, 100));
  shown.Take(Search(Jobs(10), 95));
  const std::vector<ComparisonRow> rows = CompareMethods(ShownResultList(shown), Jobs(10));
  ASSERT_EQ(rows.size(), 7u);
  const Extended cmax[] = {110, 100, 100, 105, 120, 100, 95};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].instanceGroup, 1);
    EXPECT_EQ(rows[r].reference, 95.0f);
    EXPECT_TRUE(rows[r].optimumKnown);
    EXPECT_EQ(rows[r].gapPercent, Gap(cmax[r], 95)) << r;
    EXPECT_EQ(rows[r].best, r == 6) << r;
  }
  EXPECT_EQ(InstanceGroupCount(rows), 1);
}

// With no optimum, the reference is the least Cmax shown, 100. ga-best, ga-second and the hybrid
// all reach it and are all best: the heuristic's gap is 10 and ga-pool's 5.
TEST(MethodComparison, WithoutTheOptimumEveryRowReachingTheLeastIsBest) {
  ShownResults shown;
  shown.Take(MainRun(Jobs(10), 110, 100, 100, 105, 120, 100));
  const std::vector<ComparisonRow> rows = CompareMethods(ShownResultList(shown), Jobs(10));
  std::vector<bool> best;
  for (const ComparisonRow& row : rows) {
    EXPECT_EQ(row.reference, 100.0f);
    EXPECT_FALSE(row.optimumKnown);
    best.push_back(row.best);
  }
  EXPECT_EQ(best, (std::vector<bool>{false, true, true, false, false, true}));
  EXPECT_EQ(rows[0].gapPercent, 10);
  EXPECT_EQ(rows[3].gapPercent, 5);
  EXPECT_FALSE(ShowsOtherJobs(rows));

  // With a decimal comma, a nonzero gap shows two decimals ("10,00") while an exact zero shows
  // "0". The heuristic has no time and is not best, so both cells are empty.
  const TextTable table = ComparisonTable(rows, U',', KeyTableWording());
  EXPECT_EQ(table.header, (std::vector<std::string>{"method", "Cmax", "gapPercent", "reference", "order",
                                                    "seconds", "best"}));
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"heuristic", "110", "10,00", "bestKnownReference",
                                                     "9 8 7 6 5 4 3 2 1 0", "", ""}));
  EXPECT_EQ(table.rows[1], (std::vector<std::string>{"ga-best", "100", "0", "bestKnownReference",
                                                     "0 1 2 3 4 5 6 7 8 9", "0,000007", "★"}));
}

// Each group of jobs gets its own reference. The current group's least Cmax is 100, even though
// the other group's optimum, 95, is lower. Best is kept for rows of the current jobs.
TEST(MethodComparison, ResultsOfOtherJobsHaveTheirOwnReferenceAndAreNeverBest) {
  // The optimum of the jobs before, then a main run on the current jobs
  // whose results are all above that optimum.
  const JobInstance before = Jobs(10), current = Jobs(10, 400);
  ShownResults shown;
  shown.Take(Search(before, 95));
  shown.Take(MainRun(current, 110, 100, 100, 105, 120, 100));
  const std::vector<ComparisonRow> rows = CompareMethods(ShownResultList(shown), current);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(InstanceGroupCount(rows), 2);
  EXPECT_TRUE(ShowsOtherJobs(rows));
  EXPECT_EQ(rows[0].instanceGroup, 1);
  EXPECT_EQ(rows[0].reference, 100.0f);
  EXPECT_FALSE(rows[0].optimumKnown);
  EXPECT_TRUE(rows[1].best);
  EXPECT_TRUE(rows[1].currentJobs);
  EXPECT_EQ(rows[6].instanceGroup, 2);
  EXPECT_EQ(rows[6].reference, 95.0f);
  EXPECT_TRUE(rows[6].optimumKnown);
  EXPECT_FALSE(rows[6].currentJobs);
  EXPECT_FALSE(rows[6].best);  // its own optimum, but not of the current jobs
  EXPECT_EQ(rows[6].gapPercent, 0);
  // The instance cell joins the fingerprint with currentJobs or otherJobs, so rows of different
  // jobs can be told apart in one table.
  const TextTable table = ComparisonTable(rows, U'.', KeyTableWording());
  // The instance second, so that it shows beside the method.
  EXPECT_EQ(table.header, (std::vector<std::string>{"method", "instance", "Cmax", "gapPercent", "reference",
                                                    "order", "seconds", "best"}));
  EXPECT_EQ(table.rows[0][1], JobsFingerprint(current) + " currentJobs");
  EXPECT_EQ(table.rows[6][1], JobsFingerprint(before) + " otherJobs");
  EXPECT_NE(JobsFingerprint(current), JobsFingerprint(before));
  EXPECT_EQ(table.rows[1][7], "★");
  EXPECT_EQ(table.rows[6][7], "");
  EXPECT_EQ(table.rows[6][5], "0 1 2 3 4 5 6 7 8 9");
  EXPECT_EQ(table.rows[6][6], "1.500000");

  // When the fields change after the run, no row is of the current jobs:
  // none is best, every one names its jobs.
  const std::vector<ComparisonRow> changed = CompareMethods(ShownResultList(shown), Jobs(10, 1));
  for (const ComparisonRow& row : changed) {
    EXPECT_FALSE(row.best);
    EXPECT_FALSE(row.currentJobs);
  }
  EXPECT_EQ(ComparisonTable(changed, U'.', KeyTableWording()).rows[0][1], JobsFingerprint(current) + " otherJobs");
}

// The heuristic's exact gap is 3.42714850250767 %, which shows as "3,43". ga-pool, at 3519.5, is
// about 0.0035 % above the least Cmax; it reads "0,0035" rather than "0,00", so a nonzero gap
// never looks like zero.
TEST(MethodComparison, GapsReadWithTwoDecimalsAndCopyExactly) {
  ShownResults shown;
  shown.Take(MainRun(Jobs(10), 3639.99072265625f, 3519.37646484375f, 3519.37646484375f, 3519.5f, 3520, 3519.37646484375f));
  const std::vector<ComparisonRow> rows = CompareMethods(ShownResultList(shown), Jobs(10));
  const TextTable table = ComparisonTable(rows, U',', KeyTableWording());
  EXPECT_EQ(table.rows[0][2], "3,43");  // 3,42714850250767 %
  EXPECT_EQ(ExactCell(table, 0, 2), FormatNumber(*rows[0].gapPercent, U','));
  EXPECT_EQ(ExactCell(table, 0, 2), "3,42714850250767");
  EXPECT_EQ(table.rows[1][2], "0");
  EXPECT_EQ(table.rows[3][2], "0,0035");  // not 0,00: only an exact 0 reads as 0
  // Copies and files take the exact gap.
  EXPECT_NE(TabText(table).find("\t3,42714850250767\t"), std::string::npos);
  EXPECT_EQ(TabText(table).find("\t3,43\t"), std::string::npos);
}

// Each row of the window carries its jobs' fingerprint into CSV, JSON and text, so the optimum of
// earlier jobs stays apart from the current run's rows.
TEST(ResultsFile, EachRowOfTheWindowNamesItsJobs) {
  const JobInstance before = Jobs(10), current = Jobs(10, 400);
  ShownResults shown;
  shown.Take(Search(before, 95));
  shown.Take(MainRun(current, 110, 100, 100, 105, 120, 100));
  const std::vector<ResultRow> rows = ShownResultRows(shown);
  ASSERT_EQ(rows.size(), 7u);
  const std::string csv = ResultsCsv(rows);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "method,cmax,seconds,order,instance");
  EXPECT_NE(csv.find("\nga-best,100,0.000007,0 1 2 3 4 5 6 7 8 9," + JobsFingerprint(current) + "\n"),
            std::string::npos);
  EXPECT_NE(csv.find("\noptimum,95,1.500000,0 1 2 3 4 5 6 7 8 9," + JobsFingerprint(before) + "\n"),
            std::string::npos);
  const std::string json = ResultsJson(rows, {});
  EXPECT_NE(json.find("\"method\": \"optimum\", \"cmax\": 95, \"seconds\": 1.500000, \"order\": [0, 1, 2, 3, 4, 5, 6, 7, "
                      "8, 9], \"jobs\": \"" + JobsFingerprint(before) + "\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(ResultsText(rows).find(JobsFingerprint(before)), std::string::npos);
  // Rows that do not name their jobs (the command line's, all of one
  // instance) keep the four columns.
  std::vector<ResultRow> plain = rows;
  // An empty instance on every row drops the instance column from CSV and the "jobs" key from
  // JSON.
  for (ResultRow& row : plain) row.instance.clear();
  EXPECT_EQ(ResultsCsv(plain).substr(0, ResultsCsv(plain).find('\n')), "method,cmax,seconds,order");
  EXPECT_EQ(ResultsJson(plain, {}).find("\"jobs\""), std::string::npos);
}

// The fingerprint is 10 characters and starts with "n" and the job count. A one-step change of a
// float by nextafter changes it, while entries beyond the job count do not.
TEST(JobsFingerprint, NamesTheJobsInUse) {
  const JobInstance jobs = Jobs(10);
  EXPECT_EQ(JobsFingerprint(jobs).substr(0, 4), "n10-");
  EXPECT_EQ(JobsFingerprint(jobs).size(), 10u);
  JobInstance beyond = jobs;
  beyond.baseTime[15] = 1;  // beyond the job count: the same jobs
  EXPECT_EQ(JobsFingerprint(beyond), JobsFingerprint(jobs));
  JobInstance rate = jobs;
  rate.shorteningRate[9] = std::nextafter(rate.shorteningRate[9], 1.0f);
  EXPECT_NE(JobsFingerprint(rate), JobsFingerprint(jobs));
  EXPECT_EQ(JobsFingerprint(Jobs(6)).substr(0, 3), "n6-");
}

// The least Cmax here is -5, and against a reference that is not above zero no gap is given for
// any row, not even for the rows that reach it.
TEST(MethodComparison, NoGapAgainstAReferenceOfZeroOrBelow) {
  ShownResults shown;
  shown.Take(MainRun(Jobs(10), 0, -5, 3, 3, 3, -5));
  for (const ComparisonRow& row : CompareMethods(ShownResultList(shown), Jobs(10))) {
    EXPECT_EQ(row.reference, -5.0f);
    EXPECT_EQ(row.gapPercent, std::nullopt);
  }
}

}  // namespace
}  // namespace sched
