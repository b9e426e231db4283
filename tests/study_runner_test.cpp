// Studies run for real: the same per-run lines on 1 and 2 threads and in
// shards, a study stopped half way and resumed equal to one run through, the
// results file's checks, and the merge of shard files into the same tables.

#include "app/study/random_instances.h"
#include "app/study/results_file.h"
#include "app/study/run_record.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_header.h"
#include "app/study/study_runner.h"
#include "app/study/summarize_results.h"
#include "app/study/summary_tables.h"
#include "solvers/exhaustive_search.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/generation_record.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/memory_probe.h"
#include "solvers/population.h"
#include "solvers/ratio_heuristic.h"
#include "tests/study_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sched {
namespace {

namespace fs = std::filesystem;

// Every reading the same, so that a run's time, and with it its whole line,
// is the same wherever it runs.
std::uint32_t FixedClock() { return 5000; }
// The results line is checked below to contain ",\"seconds\":0.012345", so this value must print
// exactly with these six decimals.
constexpr double kFixedSeconds = 0.012345;
// The start time is ignored: every run reports the same duration, so lines do not depend on thread
// count or machine speed.
double FixedSeconds(ComputingClock::time_point) { return kFixedSeconds; }

// A folder of this process's own, removed with everything in it at exit.
const fs::path& TempFolder() {
  // A function-local static, created on the first call; its destructor runs at normal exit and
  // removes the folder using the error_code overload, so a failed removal cannot throw during
  // exit.
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("study_runner_test_" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Any file of the same name left by an earlier test in this process is removed, so each use starts
// from a missing file.
fs::path TempPath(const std::string& name) {
  const fs::path path = TempFolder() / name;
  fs::remove(path);
  return path;
}

// Binary mode keeps the bytes exactly as written, which the cut and unchanged-file comparisons
// below rely on.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs are keyed by index in an ordered map, so files whose lines are in different orders (two
// threads write in the order runs finish) still compare equal; lineCount also counts repeats, so a
// duplicated run shows 37 lines while runs stays at 36.
struct ResultLines {
  std::string header;
  std::map<std::int64_t, std::string> runs;  // run index -> its line
  std::size_t lineCount = 0;                 // run lines in the file
};

// The file's lines by run; fails the test on a malformed line or a repeat.
ResultLines ReadLines(const fs::path& path) {
  ResultLines lines;
  std::istringstream in(FileText(path));
  std::string line;
  // The first line is the header and is never parsed as a run record.
  std::getline(in, lines.header);
  while (std::getline(in, line)) {
    ++lines.lineCount;
    // ParseRunRecord throws on a malformed line, which fails the calling test.
    const RunRecord record = ParseRunRecord(line);
    // emplace keeps the first line of a repeated run and returns false, flagging the repeat.
    EXPECT_TRUE(lines.runs.emplace(record.run, line).second) << "run " << record.run << " twice";
  }
  return lines;
}

// 3 configurations x 4 random instances (6 and 8 jobs) x 3 replicates = 36
// small runs, every method recorded.
ResolvedStudy SmallStudy(std::uint64_t seed = 11) {
  // jobCounts [6, 8] with count 2 gives 4 instances, so 3 configurations × 4 × 3 replicates = 36
  // runs, indices 0 to 35.
  StudyDefinition definition = ParseStudy(R"({
    "name": "small",
    "replicates": 3,
    "configurations": [
      {"populationSize": 120, "generationCount": 4, "parentPoolSize": 20, "pmxFrom": 1, "mutationPerMille": 10},
      {"populationSize": 120, "generationCount": 4, "parentPoolSize": 20, "pmxFrom": 3, "mutationPerMille": 300},
      {"populationSize": 200, "generationCount": 3, "parentPoolSize": 40, "pmxFrom": 2, "mutationPerMille": 0}
    ],
    "instances": [{"random": {"jobCounts": [6, 8], "count": 2, "preset": 1, "seed": 5}}]
  })");
  // Only the study seed is changed; the tests use seeds 12 and 13 to make studies whose headers
  // differ from this one's.
  definition.seed = seed;
  return ResolveStudy(definition, ".");
}

// Both time sources are fixed so that lines match exactly between runs; the default Shard is what
// the fixture uses to finish all 36 runs.
StudyRunOptions Options(int threads, Shard shard = {}) {
  StudyRunOptions options;
  options.threads = threads;
  options.shard = shard;
  options.clock = FixedClock;
  options.seconds = FixedSeconds;
  return options;
}

// The whole study is run once per suite on one thread; every test compares its files against these
// lines. Static members are set up in SetUpTestSuite and deleted in TearDownTestSuite.
class StudyRunner : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    study_ = new ResolvedStudy(SmallStudy());
    whole_ = new fs::path(TempPath("whole.jsonl"));
    const StudyRunResult result = RunStudy(*study_, *whole_, Options(1));
    // Every test depends on a complete reference file, so a short run stops the setup here.
    ASSERT_EQ(result.finished, 36);
    ASSERT_FALSE(result.cancelled);
    wholeLines_ = new ResultLines(ReadLines(*whole_));
  }
  static void TearDownTestSuite() {
    delete study_;
    delete whole_;
    delete wholeLines_;
  }
  static ResolvedStudy* study_;
  static fs::path* whole_;
  static ResultLines* wholeLines_;
};
ResolvedStudy* StudyRunner::study_ = nullptr;
fs::path* StudyRunner::whole_ = nullptr;
ResultLines* StudyRunner::wholeLines_ = nullptr;

// The reference must match the header written for the study, and every other way of running must
// produce the same header and per-run lines.
TEST_F(StudyRunner, OneThreadTwoThreadsAndShardsGiveTheSameLines) {
  ASSERT_EQ(wholeLines_->runs.size(), 36u);
  EXPECT_EQ(wholeLines_->header, StudyHeaderLine(*study_));

  const fs::path twoThreads = TempPath("two_threads.jsonl");
  EXPECT_EQ(RunStudy(*study_, twoThreads, Options(2)).finished, 36);
  const ResultLines two = ReadLines(twoThreads);
  EXPECT_EQ(two.header, wholeLines_->header);
  EXPECT_EQ(two.runs, wholeLines_->runs);

  std::map<std::int64_t, std::string> merged;
  for (int k = 1; k <= 5; ++k) {
    const fs::path shardFile = TempPath("shard" + std::to_string(k) + ".jsonl");
    const StudyRunResult result = RunStudy(*study_, shardFile, Options(2, ParseShard(std::to_string(k) + "/5")));
    // Shard k/5 takes the runs with run % 5 == k − 1; of 0 to 35, residue 0 holds 0, 5, …, 35 (8
    // runs), and every other residue holds 7.
    EXPECT_EQ(result.shardRuns, k <= 1 ? 8 : 7);  // 36 runs: 8 + 7 + 7 + 7 + 7
    const ResultLines shard = ReadLines(shardFile);
    EXPECT_EQ(shard.header, wholeLines_->header);
    for (const auto& [run, line] : shard.runs) {
      EXPECT_EQ(run % 5, k - 1);
      EXPECT_TRUE(merged.emplace(run, line).second);
    }
  }
  // Together the five shards cover every run exactly once, with the same lines as one run through.
  EXPECT_EQ(merged, wholeLines_->runs);
}

// Each line is recomputed on its own from the seed it records, the way a single run is repeated
// from the command line.
TEST_F(StudyRunner, ALineHoldsWhatEachMethodGivesForTheRunsSeed) {
  for (const auto& [run, line] : wholeLines_->runs) {
    const RunRecord record = ParseRunRecord(line);
    ASSERT_TRUE(record.errors.empty()) << line;
    const JobInstance& instance = study_->instances[record.key.instance].instance;

    // The run alone, as the command line repeats it from its seed.
    Rand15 random = Rand15::Seeded(record.seed);
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    GaReport report;
    // The same FixedClock as the study run is passed, so the algorithm sees the same time readings
    // and gives the same result.
    RunGeneticAlgorithm({instance, study_->configurations[record.key.configuration], random, candidate, best,
                         FixedClock},
                        report);
    EXPECT_EQ(record.ga, report.summary->best.cmax) << line;
    EXPECT_EQ(record.hybrid, report.hybrid->hybridCmax) << line;
    EXPECT_EQ(record.seconds, kFixedSeconds);
    EXPECT_NE(line.find(",\"seconds\":0.012345"), std::string::npos) << line;

    JobOrder searched = IdentityOrder();
    // The literal exhaustive search provides the recorded optimum, so the genetic algorithm's
    // result can never be below it.
    EXPECT_EQ(record.optimum, SearchAllOrdersLiteral(instance, searched)) << line;
    HeuristicKeys keys{};
    HeuristicOrder order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    EXPECT_EQ(record.heuristic, RunRatioHeuristic(instance, keys, order)) << line;
    EXPECT_GE(*record.ga, *record.optimum);
    // Configurations vary fastest in the run numbering: with 3 configurations, run 4 uses
    // configuration 1.
    EXPECT_EQ(ParseRunRecord(line).key.configuration, run % 3);
  }
}

// Recording generations changes the header, since it is another study, but no run result:
// stripping the recording gives back the reference line.
TEST_F(StudyRunner, RecordedGenerationsChangeNoResultAndKeepTheLinesTheSameOnAnyThreadCount) {
  ResolvedStudy recording = *study_;
  recording.recordGenerations = true;
  const fs::path one = TempPath("generations1.jsonl");
  const fs::path two = TempPath("generations2.jsonl");
  ASSERT_EQ(RunStudy(recording, one, Options(1)).finished, 36);
  ASSERT_EQ(RunStudy(recording, two, Options(2)).finished, 36);
  const ResultLines oneLines = ReadLines(one);
  EXPECT_EQ(ReadLines(two).runs, oneLines.runs);
  EXPECT_NE(oneLines.header, wholeLines_->header);  // a file of the other study is refused on resume
  ASSERT_EQ(oneLines.runs.size(), 36u);
  for (const auto& [run, line] : oneLines.runs) {
    RunRecord record = ParseRunRecord(line);
    const GaSettings& settings = recording.configurations[record.key.configuration];
    Rand15 random = Rand15::Seeded(record.seed);
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    GaReport report;
    GenerationLog log;
    GaContext context{recording.instances[record.key.instance].instance, settings, random, candidate, best,
                      FixedClock};
    context.log = &log;
    RunGeneticAlgorithm(context, report);
    // One entry more than generationCount, for example 5 for the configurations with 4
    // generations.
    ASSERT_EQ(record.generations.size(), static_cast<std::size_t>(settings.generationCount) + 1) << line;
    ASSERT_EQ(log.size(), record.generations.size());
    for (std::size_t g = 0; g < log.size(); ++g) {
      EXPECT_EQ(record.generations[g].best, log[g].best);
      // The log's mean is converted to double because that is the type the record stores.
      EXPECT_EQ(record.generations[g].mean, static_cast<double>(log[g].mean));
      EXPECT_EQ(record.generations[g].worst, log[g].worst);
    }
    EXPECT_EQ(record.generations.back().best, *record.ga);
    record.generations.clear();
    // With the generations removed and the reference fingerprint put back, the rewritten line must
    // equal the reference byte for byte.
    record.study = StudyFingerprint(wholeLines_->header);  // the study without the recording
    EXPECT_EQ(RunRecordLine(record), wholeLines_->runs.at(run));
  }
}

// Cancelling after the tenth reported run: with 2 threads, runs already in progress can still
// finish and be written, so the file holds at least 10 runs and fewer than 36.
TEST_F(StudyRunner, ACancelledStudyKeepsItsRunsAndResumesToTheSameLines) {
  for (const int threads : {1, 2}) {
    const fs::path file = TempPath("cancelled" + std::to_string(threads) + ".jsonl");
    StudyControl control;
    std::vector<std::int64_t> reported;
    StudyRunOptions options = Options(threads);
    options.control = &control;
    options.onRunFinished = [&](const RunRecord& record) {
      reported.push_back(record.run);
      if (reported.size() == 10) control.RequestCancel();
    };
    const StudyRunResult first = RunStudy(*study_, file, options);
    EXPECT_TRUE(first.cancelled);
    // finished counts every reported run, including runs that finished after the cancel request.
    EXPECT_EQ(first.finished, static_cast<std::int64_t>(reported.size()));
    const ResultLines stopped = ReadLines(file);
    EXPECT_GE(stopped.runs.size(), 10u);
    EXPECT_LT(stopped.runs.size(), 36u);
    // Each run reported to the callback must already be in the file.
    for (const std::int64_t run : reported) EXPECT_EQ(stopped.runs.count(run), 1u) << "run " << run << " lost";

    std::vector<std::int64_t> inFile;
    StudyRunOptions again = Options(threads);
    // On resume, onRunInFile fires once for each run already found in the file.
    again.onRunInFile = [&](const RunRecord& record) { inFile.push_back(record.run); };
    const StudyRunResult second = RunStudy(*study_, file, again);
    EXPECT_FALSE(second.cancelled);
    EXPECT_EQ(second.alreadyDone, static_cast<std::int64_t>(stopped.runs.size()));
    EXPECT_EQ(second.finished, 36 - second.alreadyDone);
    EXPECT_EQ(inFile.size(), stopped.runs.size());
    const ResultLines resumed = ReadLines(file);
    // 36 lines with 36 distinct runs: the resume added only the missing runs and repeated none.
    EXPECT_EQ(resumed.lineCount, 36u);  // nothing repeated
    EXPECT_EQ(resumed.runs, wholeLines_->runs);

    // A complete file: nothing left to do, and the file stays as it is.
    const std::string complete = FileText(file);
    // A third call finds nothing to run and leaves the file byte for byte as it was.
    EXPECT_EQ(RunStudy(*study_, file, Options(threads)).finished, 0);
    EXPECT_EQ(FileText(file), complete);
  }
}

TEST_F(StudyRunner, AStudyKilledHalfWayResumesToTheSameLines) {
  const fs::path file = TempPath("killed.jsonl");
  // The child process runs the study while the parent kills it with SIGKILL partway through, so
  // nothing in the child gets to finish its writing.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Slowed down after each line so that the kill lands half way.
    StudyRunOptions options = Options(2);
    options.onRunFinished = [](const RunRecord&) { usleep(50000); };
    RunStudy(*study_, file, options);
    // _exit skips static destructors, so the child does not remove TempFolder, which the parent
    // still uses.
    _exit(0);
  }
  const auto lineCount = [&] {
    const std::string text = FileText(file);
    return std::count(text.begin(), text.end(), '\n');
  };
  // Up to 30000 waits of 1 ms, about 30 s, for 13 newlines: the header plus 12 complete runs.
  for (int wait = 0; wait < 30000 && lineCount() < 13; ++wait) usleep(1000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the study ended before it was killed";
  // Only complete records are counted, so a line half written when the kill landed is not.
  const std::int64_t kept = static_cast<std::int64_t>(ScanResultsFile(file, {}).records);
  // The parent saw at least 12 complete run lines before killing the child.
  EXPECT_GE(kept, 12);
  EXPECT_LT(kept, 36);

  const StudyRunResult resumed = RunStudy(*study_, file, Options(2));
  EXPECT_EQ(resumed.alreadyDone, kept);
  const ResultLines lines = ReadLines(file);
  EXPECT_EQ(lines.lineCount, 36u);
  EXPECT_EQ(lines.runs, wholeLines_->runs);
}

// The reference file is cut at five points; resuming from any of them must keep the whole runs
// before the cut and redo the rest.
TEST_F(StudyRunner, AFileCutAnywhereResumesToTheSameLines) {
  const std::string text = FileText(*whole_);
  const std::size_t headerEnd = text.find('\n') + 1;
  const std::size_t sixthLineEnd = [&] {
    std::size_t at = headerEnd;
    // Each find moves past one run line, so six finds end just after the sixth run's newline.
    for (int k = 0; k < 6; ++k) at = text.find('\n', at) + 1;
    return at;
  }();
  const struct {
    const char* what;
    std::size_t keep;
    std::int64_t runsKept;
  } cuts[] = {
      {"inside the header", headerEnd / 2, 0},
      {"right after the header", headerEnd, 0},
      {"in the middle of the seventh run", sixthLineEnd + 20, 6},
      {"just before the seventh run's newline", text.find('\n', sixthLineEnd), 6},
      {"right after the sixth run", sixthLineEnd, 6},
  };
  for (const auto& cut : cuts) {
    const fs::path file = TempPath("cut.jsonl");
    {
      std::ofstream out(file, std::ios::binary);
      out << text.substr(0, cut.keep);
    }
    // Only a complete header is scanned here; a shorter file is handled by RunStudy as a cut-off
    // header of this study.
    if (cut.keep >= headerEnd) {
      const ResultsScan scan = ScanResultsFile(file, {});
      EXPECT_EQ(scan.records, cut.runsKept) << cut.what;
      // Any cut that does not end on a newline leaves a partial tail; the cut just before the
      // seventh newline holds all of that run's text but is still partial, so that run is redone
      // and runsKept stays 6.
      EXPECT_EQ(scan.truncatedTail, text[cut.keep - 1] != '\n') << cut.what;
    }
    const StudyRunResult result = RunStudy(*study_, file, Options(2));
    EXPECT_EQ(result.alreadyDone, cut.runsKept) << cut.what;
    const ResultLines resumed = ReadLines(file);
    EXPECT_EQ(resumed.header, wholeLines_->header) << cut.what;
    EXPECT_EQ(resumed.lineCount, 36u) << cut.what;
    EXPECT_EQ(resumed.runs, wholeLines_->runs) << cut.what;
  }
}

// Each refusal must leave the file exactly as it was, and its message must name the cause and, for
// line faults, the line.
TEST_F(StudyRunner, ResultsThatDoNotBelongAreRefused) {
  const std::string text = FileText(*whole_);
  const auto refusal = [&](const std::string& content, const ResolvedStudy& study) -> std::string {
    const fs::path file = TempPath("foreign.jsonl");
    {
      std::ofstream out(file, std::ios::binary);
      out << content;
    }
    try {
      RunStudy(study, file, Options(1));
    } catch (const StudyError& error) {
      EXPECT_EQ(FileText(file), content) << "a refused file must stay as it was";
      return error.what();
    }
    return "(no error)";
  };
  // Seed 12 gives another header, so the reference file belongs to another study.
  const ResolvedStudy otherSeed = SmallStudy(12);
  EXPECT_NE(refusal(text, otherSeed).find("holds the results of another study"), std::string::npos);

  const std::size_t secondLine = text.find('\n') + 1;
  const std::string firstRun = text.substr(secondLine, text.find('\n', secondLine) + 1 - secondLine);
  EXPECT_NE(refusal(text + firstRun, *study_).find(":38: run "), std::string::npos);
  EXPECT_NE(refusal(text + firstRun, *study_).find("appears twice"), std::string::npos);
  EXPECT_NE(refusal(text.substr(0, secondLine) + "{\"run\": 1}\n", *study_).find(":2: run record: "),
            std::string::npos);
  EXPECT_NE(refusal("not json\n", *study_).find(":1: the first line is not a study results header"),
            std::string::npos);
  std::string wrongSeed = text.substr(0, secondLine) + firstRun;
  // Seven characters skip "\"seed\":"; the value up to the next comma is replaced by 7, so the
  // run's seed no longer matches its index.
  const std::size_t seedAt = wrongSeed.find("\"seed\":", secondLine) + 7;
  wrongSeed.replace(seedAt, wrongSeed.find(',', seedAt) - seedAt, "7");
  EXPECT_NE(refusal(wrongSeed, *study_).find("does not match the study's numbering or seeds"), std::string::npos);
}

// A study that differs only in a mutation rate has the same run indices,
// coordinates and seeds: only the fingerprint tells its lines apart.
TEST_F(StudyRunner, ALineOfAnotherStudyIsRefusedOnResumeAndInASummary) {
  // Changing mutationPerMille from 10 to 11 keeps indices and seeds; shard 1/36 runs only run 0.
  ResolvedStudy other = *study_;
  other.configurations[0].mutationPerMille = 11;
  const fs::path otherFile = TempPath("other_mutation.jsonl");
  RunStudy(other, otherFile, Options(1, ParseShard("1/36")));
  const ResultLines otherLines = ReadLines(otherFile);
  ASSERT_EQ(otherLines.runs.count(0), 1u);
  const RunRecord foreign = ParseRunRecord(otherLines.runs.at(0));
  const RunRecord own = ParseRunRecord(wholeLines_->runs.at(0));
  EXPECT_EQ(foreign.key, own.key);
  EXPECT_EQ(foreign.seed, own.seed);

  // A's file with B's run 0 in place of its own, on line 3.
  std::string text = wholeLines_->header + "\n";
  for (const auto& [run, line] : wholeLines_->runs) {
    if (run != 0) text += line + "\n";
    if (run == 1) text += otherLines.runs.at(0) + "\n";
  }
  const fs::path mixed = TempPath("mixed.jsonl");
  {
    std::ofstream out(mixed, std::ios::binary);
    out << text;
  }
  // A resume and a summary must refuse the mixed file with the same message.
  const std::string expected = mixed.string() + ":3: run 0 belongs to another study";
  try {
    RunStudy(*study_, mixed, Options(1));
    ADD_FAILURE() << "a resume kept a foreign line";
  } catch (const ResultsFileRefused& error) {
    EXPECT_EQ(std::string(error.what()), expected);
  }
  // The refused resume left the file unchanged.
  EXPECT_EQ(FileText(mixed), text);
  try {
    SummarizeResultFiles({mixed});
    ADD_FAILURE() << "a summary counted a foreign line";
  } catch (const StudyError& error) {
    EXPECT_EQ(std::string(error.what()), expected);
  }
}

// A file that is not this study's is never cut, whatever its last line; a
// header cut off as it was written is the start of the study's own and goes.
TEST_F(StudyRunner, OnlyACutOffHeaderOfThisStudyIsCutOff) {
  const fs::path file = TempPath("notes.txt");
  // None of these texts is this study's header, even the one that starts like a results header, so
  // each is refused and left as it was.
  for (const std::string notes : {"my notes", "my notes\n", "{\"format\":\"shortsched-study-results\",\"version\":1"}) {
    {
      std::ofstream out(file, std::ios::binary);
      out << notes;
    }
    EXPECT_THROW(RunStudy(*study_, file, Options(1)), ResultsFileRefused) << notes;
    EXPECT_EQ(FileText(file), notes);
  }
  const std::string header = wholeLines_->header;
  // A header cut after 1 character, at half, or complete but without its newline is taken as this
  // study's own, replaced, and run to all 36 runs.
  for (const std::size_t cut : {std::size_t{1}, header.size() / 2, header.size()}) {
    {
      std::ofstream out(file, std::ios::binary);
      out << header.substr(0, cut);
    }
    EXPECT_EQ(RunStudy(*study_, file, Options(1)).finished, 36) << cut;
    EXPECT_EQ(ReadLines(file).runs, wholeLines_->runs) << cut;
  }
}

// Two writers on one file, as when the study window starts a study that
// the command line is running: the second is refused until the first ends.
TEST_F(StudyRunner, ASecondWriterOfAResultsFileIsRefusedWhileTheFirstWrites) {
  const fs::path file = TempPath("locked.jsonl");
  {
    // The first writer holds the file for this scope and has written only the header and its
    // newline.
    const ResultsWriter first(file, *study_);
    std::string error;
    try {
      RunStudy(*study_, file, Options(1));
    } catch (const ResultsFileRefused& e) {
      error = e.what();
    }
    EXPECT_EQ(error, file.string() + ": another study is writing this results file now; wait until it ends");
    // A second writer is refused the same way as a second study.
    EXPECT_THROW(ResultsWriter(file, *study_), ResultsFileRefused);
    EXPECT_EQ(FileText(file), wholeLines_->header + "\n");
  }
  // Once the first writer is destroyed at the end of the scope, the file can be written again and
  // the study completes it.
  EXPECT_EQ(RunStudy(*study_, file, Options(2)).finished, 36);
  EXPECT_EQ(ReadLines(file).runs, wholeLines_->runs);
  // An empty path is refused as well.
  EXPECT_THROW(ResultsWriter("", *study_), ResultsFileRefused);
}

TEST_F(StudyRunner, ShardFilesMergeIntoTheTablesOfTheWholeStudy) {
  std::vector<fs::path> shards;
  for (int k = 1; k <= 3; ++k) {
    shards.push_back(TempPath("merge" + std::to_string(k) + ".jsonl"));
    RunStudy(*study_, shards.back(), Options(1, ParseShard(std::to_string(k) + "/3")));
  }
  const MergedResults whole = SummarizeResultFiles({*whole_});
  const MergedResults merged = SummarizeResultFiles(shards);
  EXPECT_EQ(SummaryCsv(merged.summary), SummaryCsv(whole.summary));
  EXPECT_EQ(SummaryJson(merged.summary).dump(), SummaryJson(whole.summary).dump());
  EXPECT_EQ(InstancesCsv(merged.summary), InstancesCsv(whole.summary));
  EXPECT_EQ(whole.summary.finishedRuns, 36);
  // Six rows: 3 configurations × the two methods, ga and hybrid.
  EXPECT_EQ(whole.summary.rows.size(), 6u);  // 3 configurations x (ga, hybrid)

  // Only two of the three shards: a partial table, with the runs there are.
  const MergedResults part = SummarizeResultFiles({shards[0], shards[2]});
  // Shards 1/3 and 3/3 hold 12 runs each (run % 3 equals 0 or 2), so 24 runs.
  EXPECT_EQ(part.summary.finishedRuns, 24);

  std::string error;
  try {
    SummarizeResultFiles({*whole_, shards[1]});
  } catch (const StudyError& e) {
    error = e.what();
  }
  EXPECT_NE(error.find(shards[1].string() + ":2: run "), std::string::npos) << error;
  EXPECT_NE(error.find("appears twice"), std::string::npos) << error;

  const fs::path other = TempPath("other.jsonl");
  // A study with seed 13, of which only run 0 is run, to be merged with this one.
  RunStudy(SmallStudy(13), other, Options(1, ParseShard("1/36")));
  error.clear();
  try {
    SummarizeResultFiles({*whole_, other});
  } catch (const StudyError& e) {
    error = e.what();
  }
  EXPECT_NE(error.find("holds the results of another study"), std::string::npos) << error;
}

// The first instance's first job has base time a = 0; with 2 instances, 1 configuration and 2
// replicates, the study has 4 runs.
TEST(StudyRunnerErrors, AFailingReferenceIsItsOwnErrorAndTheGaRunsCount) {
  // A base time of 0 (which "losuj" can draw) makes the heuristic divide by zero.
  StudyDefinition definition = ParseStudy(R"({
    "replicates": 2,
    "configurations": [{"populationSize": 60, "generationCount": 2, "parentPoolSize": 10, "pmxFrom": 1}],
    "instances": [
      {"current": {"jobCount": 6, "jobs": [{"a": 0, "b": 0.01}, {"a": 20, "b": 0.02}, {"a": 30, "b": 0},
                                           {"a": 40, "b": 0}, {"a": 50, "b": 0}, {"a": 60, "b": 0}]}},
      {"random": {"jobCounts": 6}}
    ]
  })");
  const ResolvedStudy study = ResolveStudy(definition, ".");
  const fs::path file = TempPath("errors.jsonl");
  // Runs whose heuristic failed still count as finished.
  EXPECT_EQ(RunStudy(study, file, Options(2)).finished, 4);
  for (const auto& [run, line] : ReadLines(file).runs) {
    const RunRecord record = ParseRunRecord(line);
    if (record.key.instance == 0) {
      // Only the heuristic carries the error; every other method keeps its value.
      EXPECT_EQ(record.errors, (std::map<std::string, std::string>{{"heuristic", "Floating point division by zero"}}))
          << line;
      EXPECT_NE(line.find(R"("errors":{"heuristic":"Floating point division by zero"}})"), std::string::npos);
      EXPECT_FALSE(record.heuristic.has_value());
      EXPECT_TRUE(record.optimum.has_value());
      EXPECT_TRUE(record.ga.has_value());
      EXPECT_TRUE(record.hybrid.has_value());
    } else {
      EXPECT_TRUE(record.errors.empty()) << line;
    }
  }
  // Runs with method errors count as done on resume and are not rerun.
  EXPECT_EQ(RunStudy(study, file, Options(2)).alreadyDone, 4);
  const StudySummary summary = SummarizeResultFiles({file}).summary;
  ASSERT_EQ(summary.rows.size(), 2u);
  for (const ConfigurationSummary& row : summary.rows) {
    // A heuristic failure counts against neither genetic algorithm row: each row has all 4 runs
    // and 4 gaps.
    EXPECT_EQ(row.errors, 0) << row.method;
    EXPECT_EQ(row.runs, 4) << row.method;
    EXPECT_EQ(row.gap->count, 4) << row.method;
  }
  // The heuristic's error is reported per instance.
  EXPECT_EQ(summary.instances[0].heuristicError, "Floating point division by zero");
  EXPECT_EQ(summary.instances[1].heuristicError, "");
}

TEST(RunRecords, ErrorsBelongToTheirMethodsAndLinesOfEarlierVersionsReadSensibly) {
  RunRecord record;
  record.run = 3;
  // In the line's field order: configuration 0, instance 1, replicate 1.
  record.key = {0, 1, 1};
  record.ga = 10.5f;
  record.optimum = 10.0f;
  // Seconds print with six decimals, so 0.0000071 is written as 0.000007 and reads back as that,
  // which is why the expected record below is adjusted.
  record.seconds = 0.0000071;
  record.errors = {{"heuristic", "Floating point division by zero"}, {"hybrid", "Floating point overflow"}};
  const std::string line = RunRecordLine(record);
  // gapGa is derived from the two values: (10.5 − 10.0) / 10.0 × 100 = 5.0.
  EXPECT_EQ(line,
            R"({"study":"0000000000000000","run":3,"configuration":0,"instance":1,"replicate":1,"seed":0,"ga":10.5,)"
            R"("optimum":10.0,"gapGa":5.0,)"
            R"("seconds":0.000007,"errors":{"heuristic":"Floating point division by zero",)"
            R"("hybrid":"Floating point overflow"}})");
  RunRecord expected = record;
  expected.seconds = 0.000007;
  EXPECT_EQ(ParseRunRecord(line), expected);

  const std::string head =
      R"({"study":"0000000000000000","run":3,"configuration":0,"instance":1,"replicate":1,"seed":0,)";
  // Lines with a single "error" key assign it to methods according to which values are present; a
  // tiny negative time reads as 0.0 and a missing time stays empty.
  const struct {
    std::string rest;
    std::map<std::string, std::string> errors;
    std::optional<double> seconds;
  } earlier[] = {
      // The heuristic failed: the error was the run's, the ga's value is there.
      {R"("ga":10.5,"hybrid":10.0,"optimum":10.0,"seconds":-7.00354575548789E-10,"error":"e"})",
       {{"heuristic", "e"}},
       0.0},
      // The ga failed: no values of its own.
      {R"("heuristic":11.0,"optimum":10.0,"error":"e"})", {{"ga", "e"}, {"hybrid", "e"}}, std::nullopt},
      // Every value there: the error goes to the genetic algorithm's methods.
      {R"("ga":10.5,"hybrid":10.0,"heuristic":11.0,"optimum":10.0,"seconds":1.5e-3,"error":"e"})",
       {{"ga", "e"}, {"hybrid", "e"}},
       0.0015},
  };
  for (const auto& c : earlier) {
    const RunRecord read = ParseRunRecord(head + c.rest);
    EXPECT_EQ(read.errors, c.errors) << c.rest;
    EXPECT_EQ(read.seconds, c.seconds) << c.rest;
  }
  // Refused: an unknown method name, errors as an array, a message that is not text, and a time of
  // 1e300 seconds.
  for (const char* bad : {R"("errors":{"sa":"e"}})", R"("errors":["e"]})", R"("errors":{"ga":1}})",
                          R"("seconds":1e300})"}) {
    EXPECT_THROW(ParseRunRecord(head + bad), StudyError) << bad;
  }
}

TEST(StudyRunnerErrors, APopulationBeyondMemoryStopsTheStudyAndKeepsTheFinishedRuns) {
  GaSettings huge;
  huge.populationSize = INT32_MAX;
  huge.parentPoolSize = 10;
  // The test is skipped where the INT32_MAX population would fit in physical memory.
  if (AvailablePhysicalMemory() >= PopulationBytes(huge.populationSize)) GTEST_SKIP() << "the population would fit";
  ResolvedStudy study = SmallStudy();
  // With 4 configurations, run 3 uses configuration 3, so runs 0 to 2 finish on one thread before
  // the throw.
  study.configurations.push_back(huge);  // run 3 is its first
  const fs::path file = TempPath("memory.jsonl");
  EXPECT_THROW(RunStudy(study, file, Options(1)), OutOfMemoryError);
  const ResultLines lines = ReadLines(file);
  // The three finished runs stay in the file after the out-of-memory error stops the study.
  EXPECT_EQ(lines.runs.size(), 3u);
  for (const auto& [run, line] : lines.runs) EXPECT_LT(run, 3);
}

TEST(StudyRunnerErrors, ProgressCountsTheRunsOfTheCall) {
  const ResolvedStudy study = SmallStudy();
  const fs::path file = TempPath("progress.jsonl");
  StudyControl control;
  // Shard 2/4 takes runs with run % 4 == 1 (1, 5, …, 33), 9 runs; progress is counted against
  // these, not against all 36.
  StudyRunOptions options = Options(2, ParseShard("2/4"));
  options.control = &control;
  std::atomic<int> calls{0};
  double lastProgress = -1;
  options.onRunFinished = [&](const RunRecord&) {
    ++calls;
    lastProgress = control.Progress();
    // Progress is already above zero inside the callback, so the run is counted before the
    // callback is called.
    EXPECT_GT(lastProgress, 0);
  };
  const StudyRunResult result = RunStudy(study, file, options);
  EXPECT_EQ(result.shardRuns, 9);
  EXPECT_EQ(control.RunsToDo(), 9);
  EXPECT_EQ(control.RunsFinished(), 9);
  EXPECT_EQ(calls.load(), 9);
  EXPECT_EQ(control.Progress(), 1.0);
}

}  // namespace
}  // namespace sched
