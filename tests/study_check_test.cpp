// The study editor's direct checks against the study file's reader: a study
// built in memory is refused exactly as its file would be, so that the
// editor can check a study without writing and reading its text; and the
// gaps of the study window's box plot, folded in record by record.

#include "app/instance_ranges.h"
#include "app/study/results_so_far.h"
#include "app/study/study_check.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_resolution.h"
#include "app/study/study_runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sched {
namespace {

namespace fs = std::filesystem;

// The error's text, or empty when nothing is thrown.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const StudyTextError& error) {
    return error.Bare();
  } catch (const StudyError& error) {
    return error.what();
  }
  return {};
}

StudyDefinition SmallStudy() {
  StudyDefinition study;
  ConfigurationGrid grid;
  grid.populationSize = std::vector<std::int32_t>{50};
  grid.generationCount = std::vector<std::int32_t>{3};
  grid.parentPoolSize = std::vector<std::int32_t>{10};
  grid.pmxFrom = std::vector<std::int32_t>{2};
  grid.mutationPerMille = IntegerRange{0, 50, 50};
  study.configurations = grid;
  RandomInstances random;
  random.jobCounts = std::vector<std::int32_t>{6};
  random.count = 2;
  random.preset = 1;
  random.ranges = kInstancePresets[0].ranges;  // as a file with "preset" reads
  study.instances.emplace_back(random);
  InlineInstance written;
  written.name = "written";
  written.instance = DefaultJobInstance();
  written.instance.jobCount = 6;
  study.instances.emplace_back(written);
  study.replicates = 2;
  return study;
}

TEST(StudyCheck, RefusesWhatTheFileWouldRefuseInItsWords) {
  struct Case {
    const char* what;
    std::function<void(StudyDefinition&)> edit;
  };
  const auto random = [](StudyDefinition& s) -> RandomInstances& { return std::get<RandomInstances>(s.instances[0]); };
  const auto grid = [](StudyDefinition& s) -> ConfigurationGrid& { return std::get<ConfigurationGrid>(s.configurations); };
  const Case cases[] = {
      {"no replicate", [](StudyDefinition& s) { s.replicates = 0; }},
      {"too many replicates", [](StudyDefinition& s) { s.replicates = 1000001; }},
      {"no method", [](StudyDefinition& s) { s.methods = {false, false, false, false}; }},
      {"references only", [](StudyDefinition& s) { s.methods = {false, false, true, true}; }},
      {"an empty range", [&](StudyDefinition& s) { grid(s).generationCount = IntegerRange{5, 1, 1}; }},
      {"a step of 0", [&](StudyDefinition& s) { grid(s).mutationPerMille = IntegerRange{0, 10, 0}; }},
      {"a job count below 6", [&](StudyDefinition& s) { random(s).jobCounts = std::vector<std::int32_t>{5}; }},
      {"a job count above 30", [&](StudyDefinition& s) { random(s).jobCounts = IntegerRange{29, 31, 1}; }},
      {"a family without its release spread",
       [&](StudyDefinition& s) { random(s).family = InstanceFamily{.kind = InstanceKind::releaseTimes}; }},
      {"no random instance", [&](StudyDefinition& s) { random(s).count = 0; }},
      {"too many random instances", [&](StudyDefinition& s) { random(s).count = 100001; }},
      {"preset 5", [&](StudyDefinition& s) { random(s).preset = 5; }},
      {"ranges of 0", [&](StudyDefinition& s) {
         random(s).preset.reset();
         random(s).ranges = {0, 0.1f};
       }},
      {"a rate range of 0", [&](StudyDefinition& s) {
         random(s).preset.reset();
         random(s).ranges = {100, 0};
       }},
      {"no instance", [](StudyDefinition& s) { s.instances.clear(); }},
  };
  for (const Case& c : cases) {
    StudyDefinition study = SmallStudy();
    c.edit(study);
    const std::string direct = ErrorOf([&] { CheckStudyValues(study); });
    const std::string read = ErrorOf([&] { ParseStudy(StudyText(study)); });
    EXPECT_FALSE(direct.empty()) << c.what;
    EXPECT_EQ(direct, read) << c.what;
  }
}

TEST(StudyCheck, PassesAStudyItsFileReadsBackAsEqual) {
  const StudyDefinition study = SmallStudy();
  EXPECT_EQ(ErrorOf([&] { CheckStudyValues(study); }), "");
  EXPECT_EQ(ParseStudy(StudyText(study)), study);
  // A written instance outside 6 to 30 jobs is refused too, naming it.
  StudyDefinition five = study;
  std::get<InlineInstance>(five.instances[1]).instance.jobCount = 5;
  EXPECT_NE(ErrorOf([&] { CheckStudyValues(five); }).find("instances[1].current.jobCount"), std::string::npos);
}

// The records of a small study, run for real into a file of their own.
std::vector<RunRecord> RunAll(const ResolvedStudy& study) {
  const fs::path file = fs::temp_directory_path() / ("study_check_test_" + std::to_string(getpid()) + ".jsonl");
  fs::remove(file);
  std::vector<RunRecord> records;
  StudyRunOptions options;
  options.threads = 1;
  options.onRunFinished = [&records](const RunRecord& record) { records.push_back(record); };
  RunStudy(study, file, options);
  fs::remove(file);
  return records;
}

TEST(ResultsSoFar, GapsPerConfigurationOfTheChartedMethod) {
  const ResolvedStudy study = ResolveStudy(SmallStudy(), ".");
  const std::vector<RunRecord> records = RunAll(study);
  ASSERT_EQ(records.size(), std::size_t{2 * 3 * 2});

  ResultsSoFar results(study);
  EXPECT_EQ(results.ChartMethod(), "ga");
  // In reverse order, one record with the method's error and one without
  // the optimum: neither adds a gap.
  std::vector<RunRecord> shuffled(records.rbegin(), records.rend());
  shuffled[0].errors["ga"] = "Floating point overflow";
  shuffled[1].optimum.reset();
  for (const RunRecord& record : shuffled) results.Add(record);
  EXPECT_EQ(results.Runs(), 12);

  std::vector<std::vector<double>> expected(2);
  for (std::size_t i = 2; i < shuffled.size(); ++i) {
    const RunRecord& record = shuffled[i];
    expected[static_cast<std::size_t>(record.key.configuration)].push_back(GapPercent(*record.ga, *record.optimum));
  }
  EXPECT_EQ(results.Gaps(), expected);

  // A run taken twice is refused and adds no gap.
  EXPECT_THROW(results.Add(records[3]), StudyError);
  EXPECT_EQ(results.Gaps(), expected);
  EXPECT_EQ(results.Summarize().finishedRuns, 12);

  // Without the genetic algorithm recorded, the hybrid is charted.
  StudyDefinition hybridOnly = SmallStudy();
  hybridOnly.methods.ga = false;
  EXPECT_EQ(ResultsSoFar(ResolveStudy(hybridOnly, ".")).ChartMethod(), "hybrid");
}

}  // namespace
}  // namespace sched
