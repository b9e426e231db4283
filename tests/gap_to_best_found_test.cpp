// Where an instance's exact optimum is out of reach, a study's gaps on it are
// to the best value any method found in the runs present: the reference
// cache leaves such an optimum out, the summary takes the least makespan of
// all the records together (so shards merge to the whole), and the tables
// say which instances it concerns.

#include "app/study/instance_references.h"
#include "app/study/random_instances.h"
#include "app/study/run_seed.h"
#include "app/study/study_summary.h"
#include "app/study/summary_tables.h"
#include "tests/study_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace sched {
namespace {

// Instance 0 has its optimum (100); instance 1's is out of reach.
ResolvedStudy TwoInstanceStudy() {
  ResolvedStudy study;
  study.name = "reach";
  study.replicates = 2;
  GaSettings second;
  second.mutationPerMille = 50;
  study.configurations = {GaSettings{}, second};
  study.instances = {{"small", DefaultJobInstance()}, {"large n=26", DefaultJobInstance()}};
  study.instances[1].instance.jobCount = 26;
  return study;
}

RunRecord Record(const ResolvedStudy& study, int configuration, int instance, int replicate, float ga, float hybrid) {
  const StudyShape shape{static_cast<std::int32_t>(study.configurations.size()),
                         static_cast<std::int32_t>(study.instances.size()), study.replicates};
  RunRecord record;
  record.key = {configuration, instance, replicate};
  record.run = RunIndexOf(shape, record.key);
  record.seed = RunSeed(study.seed, configuration, instance, replicate);
  record.ga = ga;
  record.hybrid = hybrid;
  record.heuristic = instance == 0 ? 105.0f : 230.0f;
  if (instance == 0) record.optimum = 100.0f;
  return record;
}

// ga and hybrid makespans by configuration, instance and replicate.
std::vector<RunRecord> Records(const ResolvedStudy& study) {
  std::vector<RunRecord> records;
  const float ga[2][2][2] = {{{100, 102}, {210, 220}}, {{104, 104}, {200, 205}}};
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < 2; ++i) {
      for (int r = 0; r < 2; ++r) records.push_back(Record(study, c, i, r, ga[c][i][r], ga[c][i][r]));
    }
  }
  return records;
}

TEST(GapToBestFound, GapsOnAnInstanceOutOfReachAreToTheLeastValueFound) {
  const ResolvedStudy study = TwoInstanceStudy();
  SummaryAccumulator accumulator(study);
  for (const RunRecord& record : Records(study)) accumulator.Add(record);
  const StudySummary summary = accumulator.Summarize();

  ASSERT_EQ(summary.instances.size(), 2u);
  EXPECT_FALSE(summary.instances[0].gapToBestFound);
  EXPECT_TRUE(summary.instances[1].gapToBestFound);
  EXPECT_EQ(summary.instances[1].bestFound, 200.0f);  // configuration 1's ga, below the heuristic's 230
  EXPECT_EQ(InstancesWithGapToBestFound(summary), std::vector<std::size_t>{1});

  // Configuration 0's ga: gaps 0, 2 on instance 0 (to 100), 5, 10 on instance 1 (to 200).
  const ConfigurationSummary& first = summary.rows[0];
  ASSERT_EQ(first.method, "ga");
  ASSERT_TRUE(first.gap);
  EXPECT_EQ(first.gap->count, 4);
  EXPECT_DOUBLE_EQ(first.gap->mean, (0 + 2 + 5 + 10) / 4.0);
  EXPECT_EQ(first.optimumShare, 0.25);  // at the reference once of four
  const ConfigurationSummary& second = summary.rows[2];
  EXPECT_DOUBLE_EQ(second.gap->mean, (4 + 4 + 0 + 2.5) / 4.0);
  EXPECT_TRUE(second.best);
  ASSERT_TRUE(first.versusBest);
  EXPECT_EQ(first.versusBest->pairs, 4);

  // The tables say so; the JSON instance names its reference.
  EXPECT_EQ(GapToBestFoundNote(summary),
            "gap to best found (the exact optimum out of reach) on 1 of 2 instances: large n=26\n");
  const std::string json = SummaryJsonText(summary);
  EXPECT_NE(json.find("\"gapTo\": \"best found\",\n      \"bestFound\": 200.0"), std::string::npos) << json;
  EXPECT_EQ(json.find("\"gapTo\"", json.find("\"gapTo\"") + 1), std::string::npos) << "only on instance 1";
}

// The best found is taken from all the records together: two shards summed
// give the whole study's tables, whatever the order; one shard alone may see
// a higher best found.
TEST(GapToBestFound, ShardsMergedGiveTheWholeStudysReference) {
  const ResolvedStudy study = TwoInstanceStudy();
  std::vector<RunRecord> records = Records(study);
  const auto tables = [&](const std::vector<RunRecord>& part) {
    SummaryAccumulator accumulator(study);
    for (const RunRecord& record : part) accumulator.Add(record);
    const StudySummary summary = accumulator.Summarize();
    return SummaryCsv(summary) + SummaryJsonText(summary) + GapToBestFoundNote(summary);
  };
  const std::string whole = tables(records);
  std::mt19937 draw(3);
  for (int k = 0; k < 4; ++k) {
    std::shuffle(records.begin(), records.end(), draw);
    EXPECT_EQ(tables(records), whole);
  }
  std::vector<RunRecord> configurationZero;
  std::copy_if(records.begin(), records.end(), std::back_inserter(configurationZero),
               [](const RunRecord& r) { return r.key.configuration == 0; });
  SummaryAccumulator shard(study);
  for (const RunRecord& record : configurationZero) shard.Add(record);
  EXPECT_EQ(shard.Summarize().instances[1].bestFound, 210.0f);
}

// The note names at most five instances, in study order, and counts the rest.
TEST(GapToBestFound, TheNoteNamesFiveAndCountsTheRest) {
  for (const std::size_t outOfReach : {std::size_t{1}, std::size_t{5}, std::size_t{7}}) {
    SCOPED_TRACE(outOfReach);
    StudySummary summary;
    summary.instances.resize(1 + outOfReach);
    summary.instances[0].name = "within reach";
    for (std::size_t i = 0; i < outOfReach; ++i) {
      summary.instances[1 + i].name = "n=26 #" + std::to_string(i);
      summary.instances[1 + i].gapToBestFound = true;
    }
    const NamedInstances named = GapToBestFoundNames(summary);
    ASSERT_EQ(named.names.size(), std::min<std::size_t>(outOfReach, 5));
    EXPECT_EQ(named.names.front(), "n=26 #0");
    EXPECT_EQ(named.names.back(), "n=26 #" + std::to_string(named.names.size() - 1));
    EXPECT_EQ(named.more, outOfReach - named.names.size());
    const std::string note = GapToBestFoundNote(summary);
    EXPECT_EQ(note.rfind("gap to best found (the exact optimum out of reach) on " + std::to_string(outOfReach) +
                             " of " + std::to_string(outOfReach + 1) + " instances: n=26 #0",
                         0),
              0u)
        << note;
    EXPECT_EQ(note.find(" and 2 more\n") != std::string::npos, outOfReach == 7) << note;
  }
  EXPECT_EQ(GapToBestFoundNames(StudySummary{}), NamedInstances{});
}

// A study that records its optima exactly prints no note and no new key;
// an optimum that ended in an error is not "out of reach".
TEST(GapToBestFound, ExactOptimaAndErrorsKeepTheTables) {
  ResolvedStudy study = TwoInstanceStudy();
  std::vector<RunRecord> records = Records(study);
  for (RunRecord& record : records) {
    if (record.key.instance == 1) record.errors["optimum"] = "Floating point overflow";
  }
  SummaryAccumulator accumulator(study);
  for (const RunRecord& record : records) accumulator.Add(record);
  const StudySummary summary = accumulator.Summarize();
  EXPECT_FALSE(summary.instances[1].gapToBestFound);
  EXPECT_EQ(GapToBestFoundNote(summary), "");
  EXPECT_EQ(SummaryJsonText(summary).find("gapTo"), std::string::npos);
  EXPECT_EQ(summary.rows[0].gap->count, 2);  // instance 0 only

  // Without "optimum" among the methods nothing is measured as a gap.
  study.methods.optimum = false;
  SummaryAccumulator withoutOptimum(study);
  for (RunRecord record : Records(study)) {
    record.optimum.reset();
    withoutOptimum.Add(record);
  }
  EXPECT_EQ(InstancesWithGapToBestFound(withoutOptimum.Summarize()), std::vector<std::size_t>{});
}

// The reference cache: 26 jobs are beyond the exact search; the heuristic is
// still computed and the optimum is neither a value nor an error.
TEST(GapToBestFound, TheReferenceCacheLeavesAnOptimumOutOfReachOut) {
  ResolvedStudy study;
  study.instances = DrawRandomInstances({8, 26}, 1, kInstancePresets[0].ranges, 1);
  study.configurations = {GaSettings{}};
  ReferenceCache cache(study, [] { return std::uint32_t{0}; });
  const InstanceReferences small = cache.Get(0, nullptr);
  EXPECT_TRUE(small.optimum);
  EXPECT_FALSE(small.optimumOutOfReach);
  const InstanceReferences large = cache.Get(1, nullptr);
  EXPECT_TRUE(large.heuristic);
  EXPECT_FALSE(large.optimum);
  EXPECT_TRUE(large.optimumOutOfReach);
  EXPECT_EQ(large.optimumError, "");
}

}  // namespace
}  // namespace sched
