// The study file and what it resolves to: round trips, the errors of bad
// files, the order of a grid, the configurations' rules, random instances
// drawn as "losuj" draws them, and the floats written so they read back.

#include "app/field_rules.h"
#include "app/instance_file.h"
#include "app/study/instance_json.h"
#include "app/study/random_instances.h"
#include "app/study/run_seed.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_header.h"
#include "app/study/study_resolution.h"
#include "app/study/study_runs.h"
#include "app/study/values_text.h"
#include "tests/study_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sched {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, removed with everything in it at exit.
const fs::path& TempFolder() {
  // The path carries the process id, so test processes running at once each get their own folder.
  // The constructor creates it, and the destructor removes it with its contents. It passes an
  // error_code so that a failed removal during static destruction reports nothing instead of
  // throwing.
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("study_file_test_" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  // A function-local static is built once, on the first call, and destroyed at normal exit; a
  // child that ends with _exit skips that destruction and leaves the folder alone.
  static const Folder folder;
  return folder.path;
}

// Only joins the name to the folder and creates nothing, so callers that need a fresh path first
// remove whatever may already lie there.
fs::path TempPath(const std::string& name) {
  const fs::path path = TempFolder() / name;
  return path;
}

// Binary mode writes the text byte for byte with no newline translation, and trunc replaces any
// earlier content, as when b.json is rewritten further down.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs the action and returns the message of a StudyError; any other exception passes through.
// When nothing is thrown it returns "(no error)", which contains none of the expected messages, so
// substring checks fail and print it.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const StudyError& error) {
    return error.what();
  }
  return "(no error)";
}

// Builds a study that touches each kind of value: a name with a comma and escaped quotes, a seed
// needing all 64 bits, a partial method set, and a grid mixing single lists and ranges. It also
// has all three instance sources, with a subnormal base time and a negative rate in the inline
// one.
StudyDefinition RichStudy() {
  StudyDefinition study;
  study.name = "pool, mutation \"and\" more";
  // 2^63 + 5 = 9223372036854775813 lies above the largest signed 64-bit value, so it round-trips
  // only if it is read as unsigned.
  study.seed = (std::uint64_t{1} << 63) + 5;
  study.replicates = 7;
  study.methods = {true, false, true, true};
  study.recordGenerations = true;
  ConfigurationGrid grid;
  grid.populationSize = std::vector<std::int32_t>{400};
  grid.parentPoolSize = std::vector<std::int32_t>{20, 40, 80};
  grid.pmxFrom = IntegerRange{1, 3, 1};
  grid.mutationPerMille = IntegerRange{0, 50, 25};
  study.configurations = grid;
  JobInstance current = DefaultJobInstance();
  current.jobCount = 7;
  current.baseTime[6] = 1.5e-45f;  // the least subnormal float
  current.shorteningRate[2] = -0.25f;
  study.instances.push_back(InlineInstance{"", current});
  study.instances.push_back(InstanceFileSource{"instances/a.json"});
  RandomInstances drawn;
  drawn.jobCounts = IntegerRange{6, 9, 3};
  drawn.count = 2;
  // Presets are numbered from 1 (the parser refuses 5 as outside 1 to 4), so preset 3 is
  // kInstancePresets[2], whose ranges are set alongside it.
  drawn.preset = 3;
  drawn.ranges = kInstancePresets[2].ranges;
  // 4000000000 is above the signed 32-bit limit but inside 0 to 4294967295, the range the parser
  // allows for a random-instance seed.
  drawn.seed = 4000000000u;
  study.instances.push_back(drawn);
  // Lists its job counts instead of giving a range, and leaves count, preset and seed at their
  // defaults.
  RandomInstances ranged;
  ranged.jobCounts = std::vector<std::int32_t>{8, 20};
  ranged.ranges = {300, 0.05f};
  study.instances.push_back(ranged);
  return study;
}

// Writing, reading and writing again must give equal definitions and identical text, so the
// writer's output reads back as itself. The second half sends the list form of configurations
// through a real file.
TEST(StudyFile, RoundTripKeepsEveryValueAndTheText) {
  const StudyDefinition study = RichStudy();
  const std::string text = StudyText(study);
  const StudyDefinition read = ParseStudy(text);
  EXPECT_EQ(read, study);
  EXPECT_EQ(StudyText(read), text);

  StudyDefinition listed;
  GaSettings a, b;
  b.populationSize = 900;
  // pmxTo 4 is pmxFrom + 2, the only pairing the parser accepts; a list entry with 4 and 7 is
  // refused below. The negative mutation value is kept as written.
  b.pmxFrom = 2;
  b.pmxTo = 4;
  b.mutationPerMille = -3;
  listed.configurations = std::vector<GaSettings>{a, b};
  listed.instances.push_back(InstanceFileSource{"x.json"});
  const fs::path path = TempPath("listed.json");
  WriteStudyFile(path, listed);
  EXPECT_EQ(ReadStudyFile(path), listed);
}

// In a child process: no file may grow past `bytes`, and a write past it
// fails with EFBIG in place of the signal.
void LimitFileSize(rlim_t bytes) {
  // With SIGXFSZ ignored, a write past RLIMIT_FSIZE returns EFBIG instead of the signal ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  // Soft and hard limits are both set, in the child only, so the limit cannot be raised again
  // there and never touches the parent.
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A disk that fills while a study is saved: made real by a file size limit in
// a child process (SIGXFSZ ignored, the write fails with EFBIG as it would
// with ENOSPC). The old study stays whole and no temporary file is left.
TEST(StudyFile, SavingOnAFullDiskKeepsTheOldStudy) {
  // Gets a folder of its own, so the final entry count sees only study.json and whatever the
  // failed save might leave behind.
  const fs::path folder = TempPath("full");
  fs::create_directories(folder);
  const fs::path path = folder / "study.json";
  StudyDefinition old;
  old.name = "old";
  old.instances.push_back(InstanceFileSource{"x.json"});
  WriteStudyFile(path, old);
  // The old bytes are kept so the end can compare the raw text, not just the parsed definition.
  std::string oldText;
  {
    std::ifstream in(path, std::ios::binary);
    oldText.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string newText = StudyText(RichStudy());
  // The new text must exceed the 200-byte limit, or the save would succeed and the child would
  // exit with 1.
  ASSERT_GT(newText.size(), 200u);
  // EXPECT_EXIT runs the block in a child process and matches the child's stderr as a regular
  // expression, which is why the dot in study.json is escaped.
  EXPECT_EXIT(
      {
        LimitFileSize(200);
        try {
          // A normal return reaches _exit(1), which the expected exit code 0 rejects.
          WriteStudyFile(path, RichStudy());
        } catch (const StudyError& error) {
          std::cerr << error.what();
          std::cerr.flush();
          ::_exit(0);  // no exit handlers: they would remove the parent's folder
        }
        ::_exit(1);
      },
      // The system's reason, in the language of the process's locale.
      ::testing::ExitedWithCode(0), std::string("study\\.json: cannot be written: ") + std::strerror(EFBIG));
  // Back in the parent, the study still reads as the old one and its bytes are unchanged. The
  // folder holds exactly one entry, so no temporary file is left.
  EXPECT_EQ(ReadStudyFile(path), old);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), oldText);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Omitted keys take defaults, and single values stand for one-element lists. The configuration
// entry gives only pmxTo 5, so pmxFrom follows as 5 - 2 = 3 by the pmxTo = pmxFrom + 2 rule. The
// parsed text also carries a // comment.
TEST(StudyFile, ShortFormsReadAsTheirLongForms) {
  const StudyDefinition read = ParseStudy(R"({
    // a comment
    "instances": [{"random": {"jobCounts": 8}}],
    "configurations": [{"pmxTo": 5, "populationSize": 600}]
  })");
  // An unset study seed and an unset random-instance seed both read as 1; replicates defaults to 1
  // and all four methods are on.
  EXPECT_EQ(read.seed, 1u);
  EXPECT_EQ(read.replicates, 1);
  EXPECT_EQ(read.methods, (StudyMethods{true, true, true, true}));
  EXPECT_FALSE(read.recordGenerations);
  const auto& list = std::get<std::vector<GaSettings>>(read.configurations);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].pmxFrom, 3);
  EXPECT_EQ(list[0].pmxTo, 5);
  EXPECT_EQ(list[0].populationSize, 600);
  EXPECT_EQ(list[0].parentPoolSize, GaSettings{}.parentPoolSize);
  const auto& random = std::get<RandomInstances>(read.instances[0]);
  EXPECT_EQ(random.ranges.baseTimeRange, InstanceRanges{}.baseTimeRange);
  EXPECT_EQ(random.ranges.rateRange, InstanceRanges{}.rateRange);
  EXPECT_EQ(random.seed, 1u);

  const StudyDefinition grid =
      ParseStudy(R"({"instances": [{"file": "a"}], "configurations": {"grid": {"pmxTo": {"from": 4, "to": 6}}}})");
  // A grid's pmxTo range becomes a pmxFrom range two lower: 4 to 6 gives 2 to 4 with step 1.
  EXPECT_EQ(std::get<ConfigurationGrid>(grid.configurations).pmxFrom, IntegerValues(IntegerRange{2, 4, 1}));
}

TEST(StudyFile, BadFilesAreRefusedWithWhatIsWrong) {
  const std::string instances = R"("instances": [{"random": {"jobCounts": 8}}])";
  // Five jobs; current appends a sixth to make a full six-job instance. Cutting current's last
  // brace lets a case add a key to that instance object.
  const std::string jobs =
      R"({"a": 1, "b": 0}, {"a": 2, "b": 0}, {"a": 3, "b": 0}, {"a": 4, "b": 0}, {"a": 5, "b": 0})";
  const std::string current = R"({"jobCount": 6, "jobs": [)" + jobs + R"(, {"a": 6, "b": 0}]})";
  // Each expected string need only be part of the error, and a "line N" prefix counts the newlines
  // before the refused value. Some of the bounds in numbers: 1e400 fits no number type, 3000000000
  // is past 2147483647, and 4294967296 is 2^32, one past the seed bound. 100 nested brackets pass
  // the limit of 64. rateRange 1e-50, far below the least subnormal float, rounds to 0 and so is
  // not above 0.
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", "line 1: not valid JSON: syntax error while parsing value - unexpected end of input"},
      {"{\"instances\": [", "line 1: not valid JSON: syntax error while parsing value - unexpected end of input"},
      {"{\n  \"seed\": 1,\n  \"instances\": [x]\n}", "line 3: not valid JSON: syntax error while parsing value"},
      {std::string("\x00\x01\xff\xfe", 4), "line 1: not valid JSON"},
      // Every refusal names the line of the value it refuses.
      {"{\n  \"seed\": 1e400,\n" + instances + "}", "line 2: the number 1e400 is too large for any number type"},
      {"{\n  \"seed\": 1,\n  \"seed\": 2,\n" + instances + "}", "line 3: the key \"seed\" appears twice in one object"},
      {"{\n" + instances + ",\n  \"replicates\": 0}", "line 3: replicates: 0 lies outside 1 to 1000000"},
      {"{\n" + instances + ",\n  \"a\\nb\": 0}", "line 3: the study: unknown key \"a\\nb\""},
      {"{\n" + instances + ",\n\"configurations\": [{},\n  {\"los\": 2}]}",
       "line 4: configurations[1]: unknown key \"los\""},
      {"{\n\"instances\": [{\"random\": {\"jobCounts\": 8,\n  \"ranges\": {\"baseTimeRange\": 10, \"rateRange\": 0}}}]}",
       "line 3: instances[0].random.ranges.rateRange: must be above 0"},
      {"{\"instances\": " + std::string(100, '[') + std::string(100, ']') + "}", "line 1: nesting deeper than 64 levels"},
      {"[1, 2]", "the study: must be a JSON object"},
      {"{}", "instances: missing"},
      {R"({"instances": []})", "instances: must be a list with an entry"},
      {"{" + instances + R"(, "replicate": 3})", "unknown key \"replicate\""},
      {"{" + instances + R"(, "replicates": 0})", "replicates: 0 lies outside 1 to 1000000"},
      {"{" + instances + R"(, "replicates": 2.5})", "replicates: 2.5 is not a whole number"},
      {"{" + instances + R"(, "seed": -1})", "seed: -1 is not a whole number from 0 to 2^64 - 1"},
      {"{" + instances + R"(, "methods": ["ga", "tabu"]})", "methods[1]: unknown method tabu"},
      {"{" + instances + R"(, "recordGenerations": 1})", "recordGenerations: must be true or false"},
      {"{" + instances + R"(, "methods": ["heuristic", "optimum"]})", "methods: needs \"ga\" or \"hybrid\""},
      {"{" + instances + R"(, "configurations": {"grid": {"parentPoolSize": {"from": 10, "to": 5}}}})",
       "configurations.grid.parentPoolSize: the range's \"from\" lies above its \"to\""},
      {"{" + instances + R"(, "configurations": {"grid": {"parentPoolSize": {"from": 10, "to": 50, "step": 0}}}})",
       "configurations.grid.parentPoolSize: the range's step must be at least 1"},
      {"{" + instances + R"(, "configurations": {"grid": {"mutationPerMille": []}}})",
       "configurations.grid.mutationPerMille: the list of values is empty"},
      {"{" + instances + R"(, "configurations": {"grid": {"pmxFrom": 2, "pmxTo": 4}}})", "not both"},
      {"{" + instances + R"(, "configurations": {"grid": {"los": 2}}})", "unknown key \"los\""},
      {"{" + instances + R"(, "configurations": [{"pmxFrom": 4, "pmxTo": 7}]})", "pmxTo must be pmxFrom + 2"},
      {"{" + instances + R"(, "configurations": [{"populationSize": 3000000000}]})",
       "configurations[0].populationSize: 3000000000 lies outside -2147483648 to 2147483647"},
      {"{" + instances + R"(, "configurations": {"list": []}})", "unknown key \"list\""},
      {R"({"instances": [{"random": {"jobCounts": [8, 31]}}]})", "jobCounts: 31 lies outside 6 to 30"},
      {R"({"instances": [{"random": {"jobCounts": 8, "preset": 5}}]})", "preset: 5 lies outside 1 to 4"},
      {R"({"instances": [{"random": {"jobCounts": 8, "preset": 1, "ranges": {}}}]})", "not both"},
      {R"({"instances": [{"random": {"jobCounts": 8, "ranges": {"baseTimeRange": 10, "rateRange": 0}}}]})",
       "rateRange: must be above 0"},
      {R"({"instances": [{"random": {"jobCounts": 8, "seed": 4294967296}}]})",
       "seed: 4294967296 lies outside 0 to 4294967295"},
      {R"({"instances": [{"file": "a", "random": {}}]})", "exactly one of"},
      {R"({"instances": [{"file": ""}]})", "instances[0].file: must be a file name"},
      // An instance written out is read as an instance file is, naming its line.
      {R"({"instances": [{"current": {"jobCount": 5, "jobs": []}}]})",
       "line 1: instances[0].current: \"jobCount\" 5 lies outside 6..30"},
      {R"({"instances": [{"current": {"jobCount": 7, "jobs": [)" + jobs + R"(]}}]})",
       "instances[0].current: \"jobCount\" is 7 but \"jobs\" lists only 5 jobs"},
      {R"({"instances": [{"current": )" + current.substr(0, current.size() - 1) + R"(, "extra": 1}}]})",
       "unknown field \"extra\" in the instance"},
      {R"({"instances": [{"current": )" + current.substr(0, current.size() - 1) + R"(, "ga": {}}}]})",
       "unknown field \"ga\" in the instance"},
      {R"({"instances": [{"current": {"jobCount": 6, "baseTime": [1, 2, 3, 4, 5, 6]}}]})",
       "unknown field \"baseTime\" in the instance"},
      {"{\"instances\": [{\"current\": {\"jobCount\": 6, \"jobs\": [" + jobs + ",\n {\"a\": 1e39, \"b\": 0}]}}]}",
       "line 2: instances[0].current: job 6: base time \"a\" 1e39 lies beyond the range of a 32-bit float"},
      {"{\"instances\": [{\"current\": {\"jobCount\": 6, \"jobs\": [" + jobs + ",\n {\"a\": 6, \"b\": \"0\"}]}}]}",
       "line 2: instances[0].current: job 6: rate \"b\" must be a number, not a text"},
      {R"({"instances": [{"random": {"jobCounts": 8, "ranges": {"baseTimeRange": 10, "rateRange": 1e-50}}}]})",
       "instances[0].random.ranges.rateRange: must be above 0"},
  };
  for (const auto& c : cases) {
    // ParseStudy is called only for its throw. A text that parses gives "(no error)", and the
    // failure then shows both the text and the message.
    const std::string error = ErrorOf([&] { ParseStudy(c.text); });
    EXPECT_NE(error.find(c.expected), std::string::npos) << "text: " << c.text << "\nerror: " << error;
  }
}

TEST(StudyFile, FileErrorsNameTheFile) {
  const fs::path missing = TempPath("missing.json");
  // fs::remove returns false without throwing when the path does not exist, so this only makes
  // sure the path is gone.
  fs::remove(missing);
  EXPECT_EQ(ErrorOf([&] { ReadStudyFile(missing); }), missing.string() + ": cannot be opened: " + std::strerror(ENOENT));

  const fs::path broken = TempPath("broken.json");
  WriteText(broken, "{\n  \"instances\": [\n");
  EXPECT_EQ(ErrorOf([&] { ReadStudyFile(broken); }),
            broken.string() + ":3: not valid JSON: syntax error while parsing value - unexpected end of input; "
                              "expected '[', '{', or a literal");

  const fs::path big = TempPath("big.json");
  WriteText(big, "");
  // 16 << 20 is 16777216, the bound named in the message, and one more byte puts the file just
  // over it. resize_file fills the new length with zero bytes, and the expected message shows that
  // the size is checked before the content.
  fs::resize_file(big, (16u << 20) + 1);
  EXPECT_EQ(ErrorOf([&] { ReadStudyFile(big); }),
            big.string() + ": the file is bigger than the 16777216 bytes a study file may have");
  fs::remove(big);

  // Devices are refused; a FIFO that nobody writes is not waited for and reads empty.
  EXPECT_EQ(ErrorOf([&] { ReadStudyFile("/dev/zero"); }),
            "/dev/zero: is not a regular file (a device or a socket), not a study file");
  const fs::path fifo = TempPath("fifo.json");
  fs::remove(fifo);
  // ASSERT stops the test if mkfifo fails, since the read below would then test something else.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { ReadStudyFile(fifo); }), fifo.string() + ": the file is empty");
  fs::remove(fifo);
}

// A study's instance and an instance file have one reader: each number is
// rounded once, from its text straight to the nearest float, never through
// a double (1.0000000596046448 lies just above the midpoint of 1 and the
// next float; as a double it is the midpoint itself, which rounds to 1).
TEST(StudyFile, InstanceNumbersAreRoundedOnceAsInAFile) {
  const std::string number = "1.0000000596046448";
  // Through a double the value rounds to 1.0f. The later checks expect the float just above 1,
  // which only a direct text-to-float reading gives.
  ASSERT_EQ(static_cast<float>(1.0000000596046448), 1.0f);
  std::string jobs;
  // Six jobs, each with a and b set to the number; the ", " goes before every job but the first.
  for (int i = 0; i < 6; ++i) jobs += std::string(i ? ", " : "") + R"({"a": )" + number + R"(, "b": )" + number + "}";
  const std::string instance = R"({"jobCount": 6, "jobs": [)" + jobs + "]}";
  // The number appears in the inline instance and as a random instance's rateRange. pmxFrom 1 lies
  // within 0 to n - 3 for six jobs, so the study also resolves.
  const StudyDefinition study = ParseStudy(R"({"configurations": [{"pmxFrom": 1}], "instances": [{"current": )" +
                                           instance + R"(},
      {"random": {"jobCounts": 6, "ranges": {"baseTimeRange": 10, "rateRange": )" + number + "}}}]}");
  // The instance-file reader, given the same text, supplies the reference values.
  const InstanceFile file = ParseInstanceText(instance, "instance.json");
  ASSERT_EQ(file.instance.baseTime[0], std::nextafter(1.0f, 2.0f));
  const JobInstance& inline_ = std::get<InlineInstance>(study.instances[0]).instance;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(inline_.baseTime[i], file.instance.baseTime[i]) << i;
    EXPECT_EQ(inline_.shorteningRate[i], file.instance.shorteningRate[i]) << i;
  }
  EXPECT_EQ(std::get<RandomInstances>(study.instances[1]).ranges.rateRange, std::nextafter(1.0f, 2.0f));
  // The results header reads its instances the same way.
  const ResolvedStudy resolved = ResolveStudy(study, ".");
  EXPECT_EQ(ParseStudyHeader(StudyHeaderLine(resolved)).instances[0].instance.baseTime[0], std::nextafter(1.0f, 2.0f));
}

TEST(StudyFile, FloatsAreWrittenShortAndReadBackExactly) {
  // The writer uses the shortest text that reads back: 3519.37646484375f is written as 3519.3765,
  // not as its exact binary value.
  EXPECT_EQ(JsonFloat(0.06f).dump(), "0.06");
  EXPECT_EQ(JsonFloat(3519.37646484375f).dump(), "3519.3765");
  // A fixed seed makes the 200000 draws the same on each run. A bit_cast of random 32-bit patterns
  // reaches every exponent, subnormals included, and isfinite drops infinities and NaNs.
  std::mt19937 bits(12345);
  // Hand-picked edges: the largest magnitude in both signs, the smallest normal, the least
  // subnormal, both zeros and the subnormal 1e-40f.
  std::vector<float> values{FLT_MAX, -FLT_MAX, FLT_MIN, std::nextafter(0.0f, 1.0f), -0.0f, 0.0f, 0.1f, 1e-40f};
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const float value : values) {
    const nlohmann::ordered_json read = nlohmann::ordered_json::parse(JsonFloat(value).dump());
    const float back = ReadJsonFloat(read, "value");
    // Comparing bit patterns tells -0.0f from 0.0f, which a float comparison would treat as equal.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << value;
  }
}

// Reads the example from the source tree and resolves its file sources against the example's own
// folder.
TEST(StudyFile, TheShippedExampleResolves) {
  const fs::path example = fs::path(SCHED_SOURCE_DIR) / "examples" / "studies" / "pool-mutation.json";
  const ResolvedStudy study = ResolveStudy(ReadStudyFile(example), example.parent_path());
  EXPECT_EQ(study.configurations.size(), 9u);
  EXPECT_EQ(study.instances.size(), 5u);
  EXPECT_EQ(RunCount(study), 450);
}

// ------------------------------------------------------- resolving a study

StudyDefinition OneInstanceStudy(const std::string& configurations, int jobCount = 10) {
  // Makes one random instance with the given job count, which the pmxFrom rule needs; the
  // configurations text is spliced in as written.
  return ParseStudy(R"({"instances": [{"random": {"jobCounts": )" + std::to_string(jobCount) +
                    R"(}}], "configurations": )" + configurations + "}");
}

// A single value stands for a one-value list. The range 0 to 49 with step 25 yields only 0 and 25,
// since 50 passes 49. Unset settings take defaults: generationCount 20, pmxFrom 4 and pmxTo 6.
TEST(StudyResolution, GridOrderRangesAndDefaults) {
  const ResolvedStudy study = ResolveStudy(
      OneInstanceStudy(R"({"grid": {"populationSize": [1000, 2000], "parentPoolSize": 100,
                                      "mutationPerMille": {"from": 0, "to": 49, "step": 25}}})"),
      ".");
  ASSERT_EQ(study.configurations.size(), 4u);
  // In grid order the later setting varies fastest, so mutationPerMille cycles inside each
  // populationSize.
  const std::pair<int, int> expected[] = {{1000, 0}, {1000, 25}, {2000, 0}, {2000, 25}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(study.configurations[i].populationSize, expected[i].first);
    EXPECT_EQ(study.configurations[i].mutationPerMille, expected[i].second);
    EXPECT_EQ(study.configurations[i].generationCount, 20);
    EXPECT_EQ(study.configurations[i].parentPoolSize, 100);
    EXPECT_EQ(study.configurations[i].pmxFrom, 4);
    EXPECT_EQ(study.configurations[i].pmxTo, 6);
  }
}

// Each refusal names the value, the rule and what the window would put in its place. For six jobs
// the pmxFrom rule allows 0 to 3, so in the grid [3, 4] only configurations[1], with 4, is
// refused. A repeated configuration is refused by its index.
TEST(StudyResolution, SettingsTheWindowWouldCorrectAreRefused) {
  const struct {
    std::string configurations;
    int jobCount;
    std::string expected;
  } cases[] = {
      {R"([{"populationSize": 49, "parentPoolSize": 10}])", 10,
       "configurations[0]: populationSize 49 breaks the rule \"at least 50\" (the window would make it 5000)"},
      {R"([{}, {"generationCount": 1}])", 10,
       "configurations[1]: generationCount 1 breaks the rule \"at least 2\" (the window would make it 20)"},
      {R"([{"parentPoolSize": 1001}])", 10,
       "configurations[0]: parentPoolSize 1001 breaks the rule \"from 10 to 0.2 x populationSize\" (the window would "
       "make it 1000)"},
      {R"([{"parentPoolSize": 9}])", 10, "parentPoolSize 9 breaks the rule"},
      {R"({"grid": {"pmxFrom": [3, 4]}})", 6,
       "configurations[1]: pmxFrom 4 breaks the rule \"from 0 to n - 3 for n = 6 jobs\" (the window would make it 2)"},
      {R"([{"pmxFrom": -1}])", 10, "pmxFrom -1 breaks the rule"},
      {R"([{"mutationPerMille": 5}, {"mutationPerMille": 5}])", 10, "configurations[1] repeats configurations[0]"},
  };
  for (const auto& c : cases) {
    const StudyDefinition study = OneInstanceStudy(c.configurations, c.jobCount);
    const std::string error = ErrorOf([&] { ResolveStudy(study, "."); });
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.configurations << "\n" << error;
  }
  // The limits themselves are taken: 0.2 x 5000 = 1000, from = n - 3.
  EXPECT_NO_THROW(
      ResolveStudy(OneInstanceStudy(R"([{"parentPoolSize": 1000, "pmxFrom": 3, "mutationPerMille": -7}])", 6), "."));
}

// A study is refused before it takes memory or writes a header that its
// own results file would refuse to read back.
TEST(StudyResolution, StudiesBeyondTheBoundsAreRefused) {
  // Builds a list of 100001 entries, k from 0 to 100000; the last trailing comma becomes the
  // closing bracket.
  std::string listed = "[";
  for (int k = 0; k <= 100000; ++k) listed += "{\"mutationPerMille\": " + std::to_string(k) + "},";
  listed.back() = ']';
  // Five settings of 65536 values each: 2^80 configurations, 0 in 64 bits.
  const std::string wide = R"({"from": 1, "to": 65536})";
  const std::string wideGrid = R"({"instances": [{"random": {"jobCounts": 8}}], "configurations": {"grid": {
      "populationSize": )" + wide + R"(, "generationCount": )" + wide + R"(, "parentPoolSize": )" + wide +
                               R"(, "pmxFrom": )" + wide + R"(, "mutationPerMille": )" + wide + "}}}";
  // Worked counts: 15 job counts from 6 to 20 times 100000 draws is 1500000, and 9999 + 2 is
  // 10001, refused at the second entry. 317 × 316 = 100172 passes 100000. The wide grid's product
  // wraps to 0 in 64 bits and is still refused.
  const struct {
    std::string text;
    std::string expected;
    bool inCounts;  // PlanRuns refuses it too
  } cases[] = {
      {R"({"instances": [{"random": {"jobCounts": {"from": 6, "to": 20}, "count": 100000}}]})",
       "instances[0]: the study would have 1500000 instances, more than 10000", true},
      {R"({"instances": [{"random": {"jobCounts": 8, "count": 9999}}, {"random": {"jobCounts": [6, 7]}}]})",
       "instances[1]: the study would have 10001 instances, more than 10000", true},
      {R"({"instances": [{"random": {"jobCounts": 8}}], "configurations": )" + listed + "}",
       "configurations: the list has 100001 configurations, more than 100000", true},
      {R"({"instances": [{"random": {"jobCounts": 8}}], "configurations": {"grid": {
           "populationSize": {"from": 1, "to": 317}, "mutationPerMille": {"from": 1, "to": 316}}}})",
       "configurations: the grid has more than 100000 configurations", true},
      {wideGrid, "configurations: the grid has more than 100000 configurations", true},
      {R"({"instances": [{"random": {"jobCounts": 8}}], "recordGenerations": true,
           "configurations": [{"generationCount": 104037}, {"generationCount": 104038}]})",
       "configurations[1]: generationCount 104038 is more than the 104037 generations a run may record "
       "(recordGenerations)", false},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { ResolveStudy(ParseStudy(c.text), "."); });
    // Whole messages are compared here, not parts of them.
    EXPECT_EQ(error, c.expected) << c.text.substr(0, 200);
    // PlanRuns refuses the count cases with the same message; the recorded-generations bound is
    // checked only on resolving.
    if (c.inCounts) EXPECT_EQ(ErrorOf([&] { PlanRuns(ParseStudy(c.text)); }), c.expected) << c.text.substr(0, 200);
  }
  // The bounds themselves are taken.
  EXPECT_EQ(ResolveStudy(ParseStudy(R"({"instances": [{"random": {"jobCounts": [8, 9], "count": 5000}}]})"), ".")
                .instances.size(),
            kMaxStudyInstances);
  // Pins the bound that the message quotes.
  EXPECT_EQ(kMaxRecordedGenerations, 104037);
}

// The counts a window shows before a run are those of the resolved study.
TEST(StudyResolution, PlannedRunsAreTheResolvedStudysRuns) {
  // A six-job inline instance, listed twice in the third case.
  const std::string current = R"({"current": {"jobCount": 6, "jobs": [{"a": 380, "b": 0.06}, {"a": 320, "b": 0.02},
      {"a": 290, "b": 0.04}, {"a": 250, "b": 0.01}, {"a": 210, "b": 0.05}, {"a": 180, "b": 0.03}]}})";
  // Expected triples are configurations, instances and replicates. In the second case, 3 sizes × 3
  // mutation values (0, 25, 50) = 9. In the third, 1 + 4 job counts × 3 + 1 = 14 instances.
  const struct {
    std::string text;
    PlannedRuns expected;
  } cases[] = {
      {R"({"instances": [{"random": {"jobCounts": 8}}]})", {1, 1, 1}},
      {R"({"replicates": 10, "instances": [{"random": {"jobCounts": 10, "count": 5}}],
           "configurations": {"grid": {"populationSize": [5000, 5500, 6000],
                                       "mutationPerMille": {"from": 0, "to": 50, "step": 25}}}})",
       {9, 5, 10}},
      {R"({"replicates": 2, "instances": [)" + current + R"(, {"random": {"jobCounts": {"from": 6, "to": 9}, "count": 3}},
           )" + current + R"(],
           "configurations": [{"pmxFrom": 2, "mutationPerMille": 1}, {"pmxFrom": 2, "mutationPerMille": 2}]})",
       {2, 14, 2}},
  };
  for (const auto& c : cases) {
    const StudyDefinition study = ParseStudy(c.text);
    const PlannedRuns planned = PlanRuns(study);
    EXPECT_EQ(planned.configurations, c.expected.configurations) << c.text;
    EXPECT_EQ(planned.instances, c.expected.instances) << c.text;
    EXPECT_EQ(planned.replicates, c.expected.replicates) << c.text;
    // Runs() from the plan must equal RunCount of the resolved study.
    EXPECT_EQ(planned.Runs(), RunCount(ResolveStudy(study, "."))) << c.text;
  }
  // What a file cannot hold but an editor can: no instance, no replicate.
  StudyDefinition empty = ParseStudy(cases[0].text);
  empty.instances.clear();
  EXPECT_EQ(ErrorOf([&] { PlanRuns(empty); }), "instances: the study has no instance");
  StudyDefinition none = ParseStudy(cases[0].text);
  none.replicates = 0;
  EXPECT_EQ(ErrorOf([&] { PlanRuns(none); }), "replicates: must be at least 1");
}

// File sources are opened relative to the folder given to ResolveStudy. An instance from a file is
// named by its path as written unless the file carries a "name", as b.json does with "bee".
TEST(StudyResolution, InstanceFilesAreReadFromTheStudysFolder) {
  const fs::path folder = TempPath("with_files");
  fs::create_directories(folder / "instances");
  WriteText(folder / "instances" / "a.json",
            R"({"jobCount": 6, "jobs": [{"a": 10, "b": 0.01}, {"a": 20, "b": 0}, {"a": 30, "b": 0},
                                          {"a": 40, "b": 0}, {"a": 50, "b": 0}, {"a": 60.5, "b": 0.5}]})");
  WriteText(folder / "b.json", R"({"name": "bee", "jobCount": 6, "jobs": [{"a": 1, "b": 0}, {"a": 1, "b": 0},
                                    {"a": 1, "b": 0}, {"a": 1, "b": 0}, {"a": 1, "b": 0}, {"a": 1, "b": 0}]})");
  WriteText(folder / "study.json", R"({"instances": [{"file": "instances/a.json"}, {"file": "b.json"}],
                                        "configurations": [{"pmxFrom": 1}]})");
  const ResolvedStudy study = ResolveStudy(ReadStudyFile(folder / "study.json"), folder);
  ASSERT_EQ(study.instances.size(), 2u);
  EXPECT_EQ(study.instances[0].name, "instances/a.json");
  EXPECT_EQ(study.instances[0].instance.baseTime[5], 60.5f);
  EXPECT_EQ(study.instances[0].instance.shorteningRate[0], 0.01f);
  EXPECT_EQ(study.instances[1].name, "bee");

  // b.json is rewritten without "jobs" and then removed. The first error carries
  // instances[1].file: with the reader's own message, and the second says "cannot be opened".
  WriteText(folder / "b.json", R"({"jobCount": 6})");
  const std::string error = ErrorOf([&] { ResolveStudy(ReadStudyFile(folder / "study.json"), folder); });
  EXPECT_NE(error.find("instances[1].file: "), std::string::npos) << error;
  EXPECT_NE(error.find("\"jobs\" is missing"), std::string::npos) << error;
  fs::remove(folder / "b.json");
  EXPECT_NE(ErrorOf([&] { ResolveStudy(ReadStudyFile(folder / "study.json"), folder); }).find("cannot be opened"),
            std::string::npos);
}

TEST(RandomInstances, DrawnAsLosujDrawsThemOneAfterAnother) {
  // Seed 1 is the program's start: the first instance is the one a fresh
  // window draws after choosing the first preset.
  const InstanceRanges preset1 = kInstancePresets[0].ranges;
  // Two instances are drawn for each job count, grouped by count as 10, 10, 7, 7, and the second
  // of each is numbered #2 in its name.
  const std::vector<NamedInstance> drawn = DrawRandomInstances({10, 7}, 2, preset1, 1);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].instance.jobCount, 10);
  // The exact floats fix the draws of the stream started from seed 1.
  EXPECT_EQ(drawn[0].instance.baseTime[0], 167.572021484375f);
  EXPECT_EQ(drawn[0].instance.baseTime[1], 177.8564453125f);
  EXPECT_EQ(drawn[2].instance.jobCount, 7);
  EXPECT_EQ(drawn[3].name, "random n=7 #2 seed 1");

  // Four presses of "losuj" in a window, the job count set between them.
  JobInstance window = DefaultJobInstance();
  // One generator is carried through all four draws, so each instance continues the stream where
  // the previous one left it.
  Rand15 random = Rand15::AtProgramStart();
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    // The job count is set before each draw, as between presses, and the comparison covers only
    // the first jobCount entries.
    window.jobCount = drawn[k].instance.jobCount;
    RandomInstanceRule(window, preset1, random, U'.');
    for (int i = 0; i < window.jobCount; ++i) {
      EXPECT_EQ(drawn[k].instance.baseTime[i], window.baseTime[i]) << k << " " << i;
      EXPECT_EQ(drawn[k].instance.shorteningRate[i], window.shorteningRate[i]) << k << " " << i;
    }
  }
}

// ------------------------------------------------------- seeds and shards

TEST(RunSeeds, TheDocumentedHash) {
  // splitmix64's first output from state 0, and seeds worked out by hand
  // from the formula in run_seed.h.
  EXPECT_EQ(SplitMix64(0), 16294208416658607535ull);
  // Fixed outputs of RunSeed; the last uses the largest 64-bit study seed.
  EXPECT_EQ(RunSeed(1, 0, 0, 0), 3656272214u);
  EXPECT_EQ(RunSeed(1, 2, 3, 4), 3946629883u);
  EXPECT_EQ(RunSeed(UINT64_MAX, 7, 0, 9), 520649519u);
}

TEST(StudyRuns, NumberingAndShardsCoverEveryRunOnce) {
  // In index order the first key component varies fastest, so 2 is {2, 0, 0}, 3 is {0, 1, 0} and
  // 12 = 3 × 4 is {0, 0, 1}. RunIndexOf must invert RunKeyOf for every run.
  const StudyShape shape{3, 4, 5};
  for (std::int64_t run = 0; run < shape.Runs(); ++run) {
    EXPECT_EQ(RunIndexOf(shape, RunKeyOf(shape, run)), run);
  }
  EXPECT_EQ(RunKeyOf(shape, 0), (RunKey{0, 0, 0}));
  EXPECT_EQ(RunKeyOf(shape, 2), (RunKey{2, 0, 0}));
  EXPECT_EQ(RunKeyOf(shape, 3), (RunKey{0, 1, 0}));
  EXPECT_EQ(RunKeyOf(shape, 12), (RunKey{0, 0, 1}));
  // For each shard count m, the shards 1/m to m/m must together hold each run exactly once. The
  // counts 60 and 61 reach and pass 3 × 4 × 5, leaving shards with one run or none.
  for (const int m : {1, 2, 7, 60, 61}) {
    for (std::int64_t run = 0; run < shape.Runs(); ++run) {
      int holders = 0;
      for (int k = 1; k <= m; ++k) holders += ParseShard(std::to_string(k) + "/" + std::to_string(m)).Contains(run);
      EXPECT_EQ(holders, 1) << run << " in " << m << " shards";
    }
  }
  // The refused forms are a K of 0 or above M, a missing part, an M of 0, letters, trailing text,
  // a sign and a leading space.
  for (const char* bad : {"0/3", "4/3", "1", "1/0", "a/b", "1/3x", "-1/3", "/3", "1/", " 1/3"}) {
    EXPECT_NE(ErrorOf([&] { ParseShard(bad); }).find("expected K/M"), std::string::npos) << bad;
  }
}

// Blank text means no values. Commas, spaces and semicolons all separate list entries, and colons
// make a range whose step defaults to 1. Each result written with ValuesText and read again must
// come back unchanged.
TEST(ValuesText, ListsAndRangesAsTypedInTheEditor) {
  using List = std::vector<std::int32_t>;
  const struct {
    const char* text;
    std::optional<IntegerValues> expected;
  } cases[] = {
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"500, 750, 1000", List{500, 750, 1000}},
      {"500 750;1000", List{500, 750, 1000}},
      {" -3 ", List{-3}},
      {"0:50:25", IntegerRange{0, 50, 25}},
      {"0 : 50", IntegerRange{0, 50, 1}},
  };
  for (const auto& c : cases) {
    // The second argument is the name that errors start with, as "pool:" in the messages below.
    EXPECT_EQ(ParseValuesText(c.text, "x"), c.expected) << c.text;
    if (c.expected) EXPECT_EQ(ParseValuesText(ValuesText(*c.expected), "x"), c.expected) << c.text;
  }
  // 3000000000 is refused like 1.5, as not a whole number, because it does not fit the 32-bit
  // values a list holds.
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"5, x", "pool: \"x\" is not a whole number"},
      {"1:2:3:4", "a range is from:to or from:to:step"},
      {"10:5", "\"from\" lies above"},
      {"0:10:0", "step must be at least 1"},
      {"3000000000", "is not a whole number"},
      {"1.5", "is not a whole number"},
  };
  for (const auto& c : bad) {
    EXPECT_NE(ErrorOf([&] { ParseValuesText(c.text, "pool"); }).find(c.error), std::string::npos) << c.text;
  }
}

}  // namespace
}  // namespace sched
