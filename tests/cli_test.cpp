// The command-line program, run as a separate process: its texts against the
// window's computation, its options' rules, its files, its exit statuses.

#include "app/ga_settings_table.h"
#include "app/compute_commands.h"
#include "app/field_rules.h"
#include "app/instance_file.h"
#include "app/instance_loading.h"
#include "app/program_state.h"
#include "app/result_text.h"
#include "model/makespan.h"
#include "model/rand15.h"
#include "solvers/list_rules.h"
#include "solvers/population.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <vector>

namespace sched {
namespace {

namespace fs = std::filesystem;

// The result of one run of the program: its exit status (-1 when the shell did not end normally),
// then the full text it wrote to stdout and to stderr.
struct Outcome {
  int status;
  std::string out, err;
};

// Reads a whole file as bytes; a file that cannot be opened yields an empty string, because
// nothing is copied from the unopened stream.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets its own scratch directory, made in SetUp and removed with everything in it in
// TearDown. Run reuses the files "stdout" and "stderr" there, so each run overwrites the previous
// run's texts.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps two test processes running at the same time from sharing
    // one directory.
    directory_ = fs::temp_directory_path() / ("cli_test_" + std::to_string(::getpid()));
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path File(const std::string& name) const { return directory_ / name; }

  // Runs the program with the arguments (each quoted for the shell), stdout
  // and stderr into files; `prefix` goes before the command (e.g. a pty wrapper).
  Outcome Run(const std::vector<std::string>& args) const {
    // SCHED_CLI_PROGRAM is the command text that starts the program; the arguments are appended to
    // it.
    std::string command = SCHED_CLI_PROGRAM;
    // Each argument is wrapped in single quotes so that spaces, "$", "{}" and empty strings reach
    // the program literally, e.g. "$100" in the settings cases and the "set {}" output pattern.
    for (const std::string& arg : args) command += " '" + arg + "'";
    // Both outputs go to files rather than a terminal, which is why no progress line appears here
    // (ProgressLineOnlyOnATerminal relies on this). Stdin comes from /dev/null, so the program
    // never waits for input.
    command += " >'" + File("stdout").string() + "' 2>'" + File("stderr").string() + "' </dev/null";
    // std::system returns the shell's wait status; because the program is the shell's last
    // command, the shell's exit status is the program's.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(File("stdout")), Slurp(File("stderr"))};
  }

  fs::path directory_;
};

// A clock that always reads 0, given to ComputeMainRun. The times it would measure are not among
// the texts WindowTexts compares.
std::uint32_t Clock() { return 0; }

// "Oblicz" in a window whose program state is `state`.
MainRunResult MainRun(ProgramState& state) {
  // Hands the state's instance, settings, random source, candidate order and best order to
  // ComputeMainRun, in that order, the same inputs the window's "Oblicz" uses.
  return ComputeMainRun({state.jobInstance, state.gaSettings, state.randomSource, state.candidateOrder,
                         state.bestOrder},
                        Clock);
}

// Formats the first n entries of a fixed-size order array with OrderText. The array may hold more
// slots than there are jobs.
template <typename Index, std::size_t Size>
std::string Order(std::string_view start, const std::array<Index, Size>& order, int n) {
  // The span covers only n entries, so slots past the job count never appear in the text.
  return OrderText<Index>(start, std::span<const Index>(order.data(), static_cast<std::size_t>(n)));
}

// The label texts the first "Oblicz" writes, but the time.
std::map<std::string, std::string> WindowTexts(const MainRunResult& result) {
  // The job count limits every order text built below.
  const int n = result.jobCount;
  // Both summary and hybrid are dereferenced without a check, so callers must first make sure the
  // run ended without error (each test asserts this).
  const GaSummary& s = *result.geneticAlgorithm.summary;
  const HybridResult& h = *result.geneticAlgorithm.hybrid;
  // The keys are the window's label names. GCmax and wynikAG both take the best chromosome's Cmax,
  // so the CSV side fills them both from the ga-best row.
  return {{"HCmax", FormatNumber(result.heuristic->heuristicCmax)},
          {"wynikh", Order("", result.heuristic->heuristicOrder, n)},
          {"wynikAG", FormatNumber(s.best.cmax)},
          {"GCmax", FormatNumber(s.best.cmax)},
          {"wynik1", Order(" ", s.best.genes, n)},
          {"G2Cmax", FormatNumber(s.second.cmax)},
          {"wynik2", Order(" ", s.second.genes, n)},
          {"G3Cmax", FormatNumber(s.pool.cmax)},
          {"wynik3", Order(" ", s.pool.genes, n)},
          {"G4Cmax", FormatNumber(s.last.cmax)},
          {"wynik4", Order(" ", s.last.genes, n)},
          {"SGCmax", FormatNumber(h.hybridCmax)},
          {"wynikhg", Order("", h.hybridOrder, n)}};
}

// The Cmax and the seconds are kept as the printed text, so comparisons are exact to every digit
// the program wrote.
struct CsvRow {
  std::string cmax, seconds;
  std::vector<int> order;
};

// Parses the program's CSV into rows keyed by method name. The first line must be the fixed
// header; a later row with the same method replaces the earlier one.
std::map<std::string, CsvRow> ParseCsv(const std::string& text) {
  std::map<std::string, CsvRow> rows;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  // EXPECT rather than ASSERT, so a wrong header is reported and the rows are still parsed.
  EXPECT_EQ(line, "method,cmax,seconds,order");
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string method, orderText;
    CsvRow row;
    // The first three fields end at commas. For "heuristic,6,,0 1 2 3 4 5" this gives method
    // "heuristic", cmax "6", seconds "" and the order text "0 1 2 3 4 5".
    std::getline(fields, method, ',');
    std::getline(fields, row.cmax, ',');
    std::getline(fields, row.seconds, ',');
    // The rest of the line is the order, whose job numbers are separated by spaces rather than
    // commas.
    std::getline(fields, orderText);
    std::istringstream jobs(orderText);
    // Reading stops at the first text that is not an integer, so an empty order field leaves the
    // order empty.
    for (int job; jobs >> job;) row.order.push_back(job);
    rows[method] = row;
  }
  return rows;
}

// The same label texts built from the program's CSV output.
std::map<std::string, std::string> TextsOfCsv(const std::string& csv) {
  // rows is not const because operator[] below inserts an empty row for a missing method. A
  // missing method then gives empty texts, and the map comparison fails instead of throwing.
  std::map<std::string, CsvRow> rows = ParseCsv(csv);
  const auto order = [](std::string_view start, const std::vector<int>& jobs) {
    return OrderText<int>(start, std::span<const int>(jobs));
  };
  // The same thirteen keys as WindowTexts, so the two maps compare as wholes.
  return {{"HCmax", rows["heuristic"].cmax},       {"wynikh", order("", rows["heuristic"].order)},
          {"wynikAG", rows["ga-best"].cmax},       {"GCmax", rows["ga-best"].cmax},
          {"wynik1", order(" ", rows["ga-best"].order)},
          {"G2Cmax", rows["ga-second"].cmax},      {"wynik2", order(" ", rows["ga-second"].order)},
          {"G3Cmax", rows["ga-pool"].cmax},        {"wynik3", order(" ", rows["ga-pool"].order)},
          {"G4Cmax", rows["ga-last"].cmax},        {"wynik4", order(" ", rows["ga-last"].order)},
          {"SGCmax", rows["hybrid"].cmax},         {"wynikhg", order("", rows["hybrid"].order)}};
}

// The first "Oblicz" of a fresh window is the reference. Each way of starting the program below
// must print exactly these texts.
TEST_F(CliTest, SolveWithTheDefaultsPrintsTheTextsOfTheFirstObliczInAFreshWindow) {
  // A fresh state, built as the window builds it at start-up.
  ProgramState fresh;
  const MainRunResult first = MainRun(fresh);
  ASSERT_FALSE(first.error);
  const std::map<std::string, std::string> window = WindowTexts(first);

  // The compiled-in instance, the same saved as a file (as the window's
  // "Zapisz…" saves it), and the seed given explicitly.
  const ProgramState start;
  // The same default instance and settings, written to a file through the same rule the window's
  // save uses.
  WriteInstanceFile(File("start.json"),
                    InstanceFileOfState("start", start.jobInstance, start.gaSettings, InstanceRanges{}));
  // There are three spellings: the bare defaults with the short "-f"; the file with a separate
  // "--format"; and seed 1 with the three methods listed, using the "--format=csv" form. The last
  // one matches only if seed 1 and those methods are what the defaults amount to.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"solve", "-f", "csv"},
                                               {"solve", File("start.json").string(), "--format", "csv"},
                                               {"solve", "--seed", "1", "--format=csv", "--methods", "heuristic,ga,hybrid"}}) {
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // An empty stderr means no setting was corrected on the way.
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(TextsOfCsv(outcome.out), window) << outcome.out;
  }

  // Text output shows the same texts.
  const Outcome text = Run({"solve"});
  // In the text table each method name is padded to 10 characters and followed by two spaces, so
  // the Cmax starts at column 12. "heuristic" gets three spaces and "ga-last" gets five.
  EXPECT_NE(text.out.find("heuristic   " + window.at("HCmax")), std::string::npos) << text.out;
  // The heuristic's order text appears at the end of its line.
  EXPECT_NE(text.out.find(window.at("wynikh") + "\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("ga-last     " + window.at("G4Cmax")), std::string::npos) << text.out;

  // Another seed continues another sequence.
  const Outcome other = Run({"solve", "--seed", "2", "-f", "csv"});
  // Only the last population's best order is compared; with another seed the random sequence
  // differs from its start.
  EXPECT_NE(TextsOfCsv(other.out).at("wynik4"), window.at("wynik4"));
}

// Every printed time is a plain decimal: digits, a point and exactly six decimals, with no sign
// and no exponent.
TEST_F(CliTest, SolveTimesArePlainNonNegativeDecimalsInEveryFormat) {
  // The pattern must match the whole field, so a leading "-" or an "e" fails it.
  const std::regex time(R"([0-9]+\.[0-9]{6})");
  // The four genetic algorithm rows and the optimum carry a time; the other rows leave the field
  // empty.
  const std::set<std::string> timed{"ga-best", "ga-second", "ga-pool", "ga-last", "optimum"};
  const Outcome csv = Run({"solve", "-m", "all", "-f", "csv", "--generations", "2"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::map<std::string, CsvRow> rows = ParseCsv(csv.out);
  // "-m all" gives seven rows.
  ASSERT_EQ(rows.size(), 7u);
  for (const auto& [method, row] : rows) {
    // A timed method must match the pattern, and an untimed one must not.
    EXPECT_EQ(std::regex_match(row.seconds, time), timed.contains(method)) << method << ": " << row.seconds;
    if (!timed.contains(method)) EXPECT_EQ(row.seconds, "") << method;
  }

  const Outcome json = Run({"solve", "-m", "all", "-f", "json", "--generations", "2"});
  ASSERT_EQ(json.status, 0) << json.err;
  std::size_t count = 0;
  // Scans every occurrence of the key; the increment step counts each occurrence after its value
  // has been checked.
  for (std::size_t at = json.out.find("\"seconds\": "); at != std::string::npos;
       at = json.out.find("\"seconds\": ", at + 1), ++count) {
    // The value starts after the 11 characters of `"seconds": ` and runs up to the next comma. For
    // example, `"seconds": 0.012345,` gives "0.012345".
    const std::string value = json.out.substr(at + 11, json.out.find(',', at) - at - 11);
    EXPECT_TRUE(std::regex_match(value, time)) << value;
  }
  // Five times means the JSON, like the CSV, carries seconds only for the timed methods.
  EXPECT_EQ(count, 5u) << json.out;

  const Outcome text = Run({"solve", "-m", "optimum"});
  ASSERT_EQ(text.status, 0) << text.err;
  // In the text form the time column follows the Cmax and is itself followed by two spaces before
  // the order.
  EXPECT_TRUE(std::regex_search(text.out, std::regex(R"(\noptimum +[0-9.]+ +[0-9]+\.[0-9]{6}  )"))) << text.out;
}

TEST_F(CliTest, SolveOnALoadedInstanceIsTheWindowsRunAfterLoadingIt) {
  // A file of 7 jobs and its own settings: the job count rule resets the
  // crossover pair, then the file's settings apply.
  InstanceFile file;
  // The job count is 7 but 8 jobs are listed. The eighth is data past the count, and the job count
  // rule decides what happens to it when the file is loaded.
  file.instance.jobCount = 7;
  file.jobsListed = 8;
  // Base times 50, 63, … 141 and rates 0, 0.01, … 0.07, one pair per listed job.
  for (int i = 0; i < 8; ++i) file.instance.baseTime[i] = 50.0f + 13 * i, file.instance.shorteningRate[i] = 0.01f * i;
  file.settings = GaSettings{300, 6, 50, 1, 3, 100};
  WriteInstanceFile(File("seven.json"), file);

  ProgramState state;
  // The expected result is the window's own loading rule followed by "Oblicz", computed in this
  // process. The program must arrive at the same texts.
  LoadInstanceRule(file, state.jobInstance, state.gaSettings, state.instanceRanges);
  const MainRunResult expected = MainRun(state);
  ASSERT_FALSE(expected.error);

  const Outcome outcome = Run({"solve", File("seven.json").string(), "-f", "csv"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // Every label text is compared, including the genetic algorithm's orders, so the settings from
  // the file must reach the program's run unchanged.
  EXPECT_EQ(TextsOfCsv(outcome.out), WindowTexts(expected));
}

// A variant instance, up to 30 jobs: every method's Cmax is the model's
// makespan of the order it prints, the list rules give what the rules give,
// the optimum is no worse than any, and the kind is named.
TEST_F(CliTest, SolveTakesEveryKindAndUpToThirtyJobs) {
  // A job count, a kind, the method list passed to "-m", and the name the output must give the
  // kind.
  struct Case {
    int jobs;
    InstanceKind kind;
    const char* methods;
    const char* kindName;
  } cases[] = {
      {9, InstanceKind::releaseTimes, "heuristic,erd,ready-ratio,least-rate,optimum,ga,hybrid", "release times"},
      {9, InstanceKind::boundedShortening, "all,least-rate", "bounded shortening"},
      {30, InstanceKind::releaseAndBounded, "heuristic,erd,ready-ratio,least-rate",
       "release times + bounded shortening"},
  };
  // Each kind is written to the same file name and checked through the CSV, text and JSON forms.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kindName);
    InstanceFile file;
    file.instance.jobCount = c.jobs;
    file.jobsListed = c.jobs;
    file.instance.kind = c.kind;
    float total = 0;
    for (int i = 0; i < c.jobs; ++i) {
      // Base times 40 + (37·i mod 90). For example, job 3 gives 40 + 111 mod 90 = 61 and a rate of
      // 0.01·(21 mod 9) = 0.03.
      file.instance.baseTime[i] = 40.0f + static_cast<float>((i * 37) % 90);
      file.instance.shorteningRate[i] = 0.01f * static_cast<float>((i * 7) % 9);
      total += file.instance.baseTime[i];
    }
    // Release times are (53·i mod 97)·total/200, so they range from 0 to just under half the total
    // base time.
    for (int i = 0; i < c.jobs; ++i) file.instance.releaseTime[i] = static_cast<float>((i * 53) % 97) * total / 200;
    // The shortening window runs from a fifth to a half of the total base time.
    file.instance.shorteningStart = total / 5;
    file.instance.shorteningEnd = total / 2;
    WriteInstanceFile(File("variant.json"), file);
    // The instance is read back from the file, so the model below sees the floats the program
    // loads, after their round trip through text.
    const JobInstance instance = ReadInstanceFile(File("variant.json")).instance;

    const Outcome csv = Run({"solve", File("variant.json").string(), "-m", c.methods, "-f", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::map<std::string, CsvRow> rows = ParseCsv(csv.out);
    ASSERT_FALSE(rows.empty());
    for (const auto& [method, row] : rows) {
      SCOPED_TRACE(method);
      // Every printed order holds all the jobs. Its Cmax must equal the model's makespan of that
      // order, formatted by the same FormatNumber.
      ASSERT_EQ(static_cast<int>(row.order.size()), c.jobs);
      EXPECT_EQ(row.cmax, FormatNumber(MakespanOfSequence(instance, row.order.data(), c.jobs)));
    }
    // The list rules run in this process on the same instance. A row must carry exactly the Cmax
    // its rule gives.
    HeuristicOrder order{};
    if (rows.contains("erd")) EXPECT_EQ(rows.at("erd").cmax, FormatNumber(EarliestReleaseFirst(instance, order)));
    if (rows.contains("ready-ratio")) {
      EXPECT_EQ(rows.at("ready-ratio").cmax, FormatNumber(ReadyRatioFirst(instance, order)));
    }
    // at() would throw if no least-rate row were present, so every case's method list names
    // least-rate.
    EXPECT_EQ(rows.at("least-rate").cmax, FormatNumber(SmallestRateUntilStart(instance, order)));
    if (rows.contains("optimum")) {
      // The optimum's makespan, recomputed from its order, may not exceed any row's, including its
      // own.
      const float optimum = MakespanOfSequence(instance, rows.at("optimum").order.data(), c.jobs);
      for (const auto& [method, row] : rows) {
        EXPECT_LE(optimum, MakespanOfSequence(instance, row.order.data(), c.jobs)) << method;
      }
    }

    const Outcome text = Run({"solve", File("variant.json").string(), "-m", "heuristic,ready-ratio"});
    ASSERT_EQ(text.status, 0) << text.err;
    // The text form begins with a line naming the kind, followed by the table head, which starts
    // with "method".
    EXPECT_TRUE(text.out.starts_with(std::string("instance kind: ") + c.kindName + "\nmethod")) << text.out;
    // A method name longer than the column's 10 characters widens it.
    std::istringstream lines(text.out);
    std::string line;
    // The first read takes the kind line and the second takes the head, whose "Cmax" fixes the
    // column.
    std::getline(lines, line);
    std::getline(lines, line);
    const std::size_t cmaxColumn = line.find("Cmax");
    // "ready-ratio" has 11 characters, more than the column's 10. Every row must still have two
    // spaces and then a non-space at the head's Cmax column, so the widened column keeps the
    // values aligned.
    while (std::getline(lines, line)) {
      ASSERT_GT(line.size(), cmaxColumn) << text.out;
      EXPECT_EQ(line.substr(cmaxColumn - 2, 2), "  ") << text.out;
      EXPECT_NE(line[cmaxColumn], ' ') << text.out;
    }
    const Outcome json = Run({"solve", File("variant.json").string(), "-m", "heuristic", "-f", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The JSON names the kind under "kind" with the same words as the text form.
    EXPECT_EQ(nlohmann::json::parse(json.out).at("kind"), c.kindName);
  }
  // The base kind names none.
  const Outcome base = Run({"solve", "-m", "heuristic", "-f", "json"});
  // The default instance is of the base kind, and its JSON has no "kind" key at all.
  EXPECT_FALSE(nlohmann::json::parse(base.out).contains("kind"));
}

// Each option value passes through the window's field rules. A value a rule rejects is replaced
// and reported on stderr, and "(in force)" marks a value that was not given but was corrected
// because of another one.
TEST_F(CliTest, SettingsGoThroughTheFieldRulesAndCorrectionsAreReported) {
  struct Case {
    std::vector<std::string> options;
    std::string err;
    // settings lists population, generations, pool, pmxFrom, pmxTo and mutation, in the order read
    // back below.
    std::vector<int> settings;  // population, generations, pool, pmxFrom, pmxTo, mutation
  } cases[] = {
      {{}, "", {5000, 20, 1000, 4, 6, 10}},
      {{"--pool", "1001"}, "shortsched-cli: --pool 1001 corrected to 1000\n", {5000, 20, 1000, 4, 6, 10}},
      {{"--pool", "9"}, "shortsched-cli: --pool 9 corrected to 1000\n", {5000, 20, 1000, 4, 6, 10}},
      {{"--population", "100"},
       "shortsched-cli: --pool 1000 (in force) corrected to 20\n",
       {100, 20, 20, 4, 6, 10}},
      {{"--population", "30", "--pool", "999"},
       "shortsched-cli: --population 30 corrected to 5000\n",
       {5000, 20, 999, 4, 6, 10}},
      {{"--generations", "1", "--mutation", "-5"},
       "shortsched-cli: --generations 1 corrected to 20\n",
       {5000, 20, 1000, 4, 6, -5}},
      {{"--pmx-from", "7"}, "", {5000, 20, 1000, 7, 9, 10}},
      {{"--pmx-from", "8"}, "shortsched-cli: --pmx-from 8 corrected to 4\n", {5000, 20, 1000, 4, 6, 10}},
      {{"--pmx-to", "3"}, "", {5000, 20, 1000, 1, 3, 10}},
      {{"--pmx-from", "2", "--pmx-to", "8"},
       "shortsched-cli: --pmx-from 2 corrected to 6\n",
       {5000, 20, 1000, 6, 8, 10}},
      {{"--population", "$100", "--pool", "0x14"}, "", {256, 20, 20, 4, 6, 10}},
  };
  // The listed outcomes show the rules at work. "--pmx-from 7" moves pmxTo to 9 and "--pmx-to 3"
  // moves pmxFrom to 1. The hex forms "$100" and "0x14" are read as 256 and 20. A mutation of -5
  // passes unchanged.
  for (const Case& c : cases) {
    // "--generations 2" sits at positions 5 and 6 and keeps the run short.
    std::vector<std::string> args{"solve", "-m", "heuristic,ga", "-f", "json", "--generations", "2"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // When a case expects 20 generations, those two base arguments are erased so the default or
    // the case's own value applies. In the "--generations 1" case, the value 1 that follows is
    // what the rules then correct to 20.
    if (c.settings[1] == 20) args.erase(args.begin() + 5, args.begin() + 7);  // keep the default generations
    const Outcome outcome = Run(args);
    SCOPED_TRACE(testing::PrintToString(c.options));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, c.err);
    // The settings the run used are read back from the "ga" object of the JSON result.
    const nlohmann::json ga = nlohmann::json::parse(outcome.out).at("ga");
    EXPECT_EQ((std::vector<int>{ga["populationSize"], ga["generationCount"], ga["parentPoolSize"], ga["pmxFrom"],
                                ga["pmxTo"], ga["mutationPerMille"]}),
              c.settings);
  }
}

// Every row of the settings table has its option, and the value given with
// it reaches the results header under the row's key; the usage line names
// every option.
TEST_F(CliTest, EverySettingOfTheTableHasItsOption) {
  // A small, quick run; each row then changed alone to a value its rules take.
  for (const GaSettingRow& row : GaSettingRows()) {
    // Each row of the settings table is checked alone, on a small run of population 300, pool 40
    // and 3 generations.
    SCOPED_TRACE(std::string(row.key));
    GaSettings expected;
    expected.populationSize = 300;
    expected.parentPoolSize = 40;
    expected.generationCount = 3;
    // A number one below its value here; a choice its second (the first is the default), by its key.
    const std::int32_t value = row.kind == GaSettingKind::kChoice ? 1 : row.get(expected) - 1;
    // When the row follows a leader, the value minus the row's offset is set on the leader.
    // SetWithFollowers then moves every follower, so expected holds what the program should end up
    // with.
    const GaSettingRow& leader = LeaderOf(row);
    SetWithFollowers(expected, leader, &leader == &row ? value : value - row.offset);
    // The map is keyed by option, so when the row's own option is one of the three base ones, its
    // value replaces that base value instead of adding a second one.
    std::map<std::string, std::string> options{{"--population", "300"}, {"--pool", "40"}, {"--generations", "3"}};
    options[std::string(row.option)] = SettingValueText(row, value);
    std::vector<std::string> args{"solve", "-m", "ga", "-f", "json"};
    // Each option and its value become two separate arguments.
    for (const auto& [option, text] : options) args.insert(args.end(), {option, text});
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // ordered_json keeps the header's keys in the order they were written, though only their
    // presence and values are compared here.
    const nlohmann::ordered_json ga = nlohmann::ordered_json::parse(outcome.out).at("ga");
    // The header carries every row but the operators left at their defaults.
    std::size_t written = 0;
    for (const GaSettingRow& each : GaSettingRows()) {
      // Operators left at their defaults are not written, so their keys must be absent.
      if (!Written(each, expected)) {
        EXPECT_FALSE(ga.contains(std::string(each.key))) << each.key;
        continue;
      }
      ++written;
      EXPECT_EQ(ga.at(std::string(each.key)), SettingValueJson(each, each.get(expected))) << each.key;
    }
    // The header holds exactly the rows counted, and no other key.
    EXPECT_EQ(ga.size(), written);
  }
  // An unknown method name makes the program print its usage. That usage must show each option as
  // " [--option N]", or " [--option NAME]" for a choice.
  const Outcome bad = Run({"solve", "--methods", "none"});
  for (const GaSettingRow& row : GaSettingRows()) {
    const std::string value = row.kind == GaSettingKind::kChoice ? " NAME]" : " N]";
    EXPECT_NE(bad.err.find(" [" + std::string(row.option) + value), std::string::npos) << bad.err;
  }
  // An operator's unknown name is refused naming the option and the names.
  const Outcome unknown = Run({"solve", "--crossover", "ux"});
  EXPECT_EQ(unknown.status, 2);
  // An unknown operator name gives status 2 and a message naming the option and every accepted
  // name.
  EXPECT_EQ(unknown.err, "shortsched-cli: --crossover: 'ux' is not one of pmx, pmx-drawn, ox, cx\n");
}

TEST_F(CliTest, ExitStatusesAndMessages) {
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name).string();
  };
  // Six ordinary jobs, each with base time 100 and rate 0.01. The plain text format has one job
  // per line: base time, then rate.
  std::string table;
  for (int i = 0; i < 6; ++i) table += "100 0.01\n";
  // Three jobs with rate -1e30 are appended; the cases below expect "Floating point overflow" from
  // these.
  const std::string overflow = write("overflow.txt", table + "100 -1e30\n100 -1e30\n100 -1e30\n");
  // A first job with base time 0 gives the division by zero case below.
  const std::string zero = write("zero.txt", "0 0.01\n" + table);
  // A first job with base time 3e9 gives the invalid operation case below.
  const std::string huge = write("huge.txt", "3e9 0.01\n" + table);
  const std::string bad = write("bad.json", "{\n\"jobCount\": 6,\n\"jobs\": [\n{\"a\": 1},\n" +
                                                std::string(5, ' ') + "{\"a\":1,\"b\":0},{\"a\":1,\"b\":0},{\"a\":1,\"b\":0},"
                                                "{\"a\":1,\"b\":0},{\"a\":1,\"b\":0}\n]\n}\n");
  // The parent pool of 40 and population of 100 break the rule the message below states: 3 · 40 =
  // 120, which is not less than 100.
  const std::string refused = write("refused.json", "{\"jobCount\": 6, \"jobs\": [" + std::string(5 * 20, ' ') +
                                                        "{\"a\":1,\"b\":0},{\"a\":1,\"b\":0},{\"a\":1,\"b\":0},"
                                                        "{\"a\":1,\"b\":0},{\"a\":1,\"b\":0},{\"a\":1,\"b\":0}],"
                                                        "\"ga\": {\"populationSize\": 100, \"generationCount\": 2, "
                                                        "\"parentPoolSize\": 40, \"pmxFrom\": 2, \"pmxTo\": 4, "
                                                        "\"mutationPerMille\": 1}}");
  const std::string solveUsage = "Usage: shortsched-cli solve [--methods LIST]";
  // err must begin stderr. out must appear somewhere in stdout, and an empty out means stdout must
  // be empty.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // the beginning of stderr
    std::string out;  // a text stdout holds ("" = stdout empty)
  } cases[] = {
      {{"--version"}, 0, "", "shortsched-cli 1.0\n"},
      {{"--help"}, 0, "", "Run the chosen methods"},
      {{"solve", "--help"}, 0, "", "--pmx-from"},
      {{}, 2, "shortsched-cli: A subcommand is required\nUsage: shortsched-cli solve|generate", ""},
      {{"solve", "--bogus"}, 2, "shortsched-cli: The following argument was not expected: --bogus\n" + solveUsage, ""},
      {{"solve", "-f", "xml"}, 2, "shortsched-cli: --format: xml not in {text,json,csv}\n" + solveUsage, ""},
      {{"solve", "-m", "ga,magic"}, 2, "shortsched-cli: --methods: unknown method 'magic'", ""},
      {{"solve", "-m", "heuristic", "--log", "x.csv"}, 2, "shortsched-cli: --log needs the genetic algorithm", ""},
      {{"solve", "--seed", "-1"}, 2, "shortsched-cli: Could not convert: --seed = -1\n" + solveUsage, ""},
      {{"solve", "--pool", "abc"}, 2, "shortsched-cli: --pool: 'abc' is not a valid integer value\n", ""},
      {{"solve", File("missing.json").string()}, 2,
       "shortsched-cli: " + File("missing.json").string() + ": cannot be opened: No such file or directory\n", ""},
      {{"solve", bad}, 2, "shortsched-cli: " + bad + ":4: the field \"b\" is missing from job 1\n", ""},
      {{"solve", "-m", "ga", refused}, 2,
       "shortsched-cli: the genetic algorithm cannot run: three times the parent pool must be less than the "
       "population (3 * 40 >= 100); change the pool or the population (--pool, --population, or \"ga\" in the "
       "instance file)\n",
       ""},
      // The other methods chosen still run and print their rows.
      {{"solve", "-m", "all", "-f", "csv", refused}, 2, "shortsched-cli: the genetic algorithm cannot run: ",
       "method,cmax,seconds,order\nheuristic,6,,0 1 2 3 4 5\noptimum,6,"},
      {{"solve", overflow}, 1, "shortsched-cli: Floating point overflow\n", ""},
      {{"solve", "-m", "ga", overflow}, 1, "shortsched-cli: Floating point overflow\n", ""},
      {{"solve", zero}, 1, "shortsched-cli: Floating point division by zero\n", ""},
      {{"solve", huge}, 1, "shortsched-cli: Invalid floating point operation\n", ""},
      {{"solve", "-m", "optimum", overflow}, 1, "shortsched-cli: Floating point overflow\n", ""},
      {{"generate", "-c", "3"}, 2, "shortsched-cli: --output: with --count above 1", ""},
      {{"generate", "-n", "31"}, 2, "shortsched-cli: --jobs: Value 31 not in range 6 to 30\n", ""},
      {{"generate", "-p", "2", "--rate-range", "0.5"}, 2, "shortsched-cli: --preset excludes --rate-range", ""},
      {{"generate", "--rate-range", "nan"}, 2, "shortsched-cli: --rate-range: 'nan' is no number", ""},
      {{"generate", "--base-time-range", "0"}, 2, "shortsched-cli: --base-time-range: '0' is no whole number", ""},
      {{"generate", "-o", File("stdout/i.json").string()}, 1,
       "shortsched-cli: " + File("stdout").string() + ": cannot be created: ", ""},
  };
  // Each case runs on its own; only the beginning of stderr is compared, since usage texts follow
  // many messages.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err.substr(0, c.err.size()), c.err) << outcome.err;
    if (c.out.empty()) {
      EXPECT_EQ(outcome.out, "");
    } else {
      EXPECT_NE(outcome.out.find(c.out), std::string::npos) << outcome.out;
    }
  }
}

// A population of INT32_MAX cannot be allocated. The heuristic, already finished, is printed
// anyway, with status 1 and "Out of memory".
TEST_F(CliTest, WhatCompletedBeforeAFailureIsPrinted) {
  // A population that does not fit in memory: the heuristic's result stays,
  // as in the window.
  const std::uint64_t needed = PopulationBytes(INT32_MAX);
  // On a machine that could hold such a population the allocation might succeed, and the run would
  // take far too long.
  if (AvailablePhysicalMemory() >= needed) GTEST_SKIP() << "this machine could hold the largest population";
  const Outcome outcome = Run({"solve", "-f", "csv", "--population", "2147483647", "--pool", "10"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "shortsched-cli: Out of memory\n");
  // The expected row is the heuristic on the default instance. Nothing of the genetic algorithm's
  // rows appears.
  EXPECT_EQ(outcome.out, "method,cmax,seconds,order\nheuristic,3519.37646484375,,7 3 1 4 9 2 5 8 0 6\n");
}

TEST_F(CliTest, GenerateDrawsAsLosujDraws) {
  // Three files of 7 jobs with preset 1 and seed 9. "{}" in the output name becomes the file's
  // number, 1 to 3.
  const Outcome outcome = Run({"generate", "-c", "3", "-n", "7", "-p", "1", "-s", "9", "-o",
                               File("gen-{}.json").string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  // The window: seeded, one value dropped, preset 1 chosen, n = 7, three clicks of "losuj".
  Rand15 random(9);
  random.rand15();
  InstanceRanges ranges;
  PresetRule(PresetId::par1, ranges);
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 7;
  // Each click draws the next instance from the same continuing random sequence, as the program
  // must do for each of its files.
  for (int k = 1; k <= 3; ++k) {
    // RandomInstanceRule changes instance in place and returns the field texts the click writes.
    const FieldWrites texts = RandomInstanceRule(instance, ranges, random, U'.');
    const InstanceFile file = ReadInstanceFile(File("gen-" + std::to_string(k) + ".json"));
    EXPECT_EQ(file.instance.jobCount, 7);
    EXPECT_EQ(file.jobsListed, 7);
    ASSERT_TRUE(file.ranges);
    // Preset 1 gives a base time range of 500 and a rate range of 0.1, and the file stores them.
    EXPECT_EQ(file.ranges->baseTimeRange, 500);
    EXPECT_EQ(file.ranges->rateRange, 0.1f);
    // Loading the file writes the very texts "losuj" wrote.
    JobInstance loaded = DefaultJobInstance();
    GaSettings settings;
    InstanceRanges loadedRanges;
    FieldWrites loadedTexts = LoadInstanceRule(file, loaded, settings, loadedRanges, U'.');
    // Only the first 14 field writes are compared with those of the click.
    loadedTexts.resize(14);
    EXPECT_EQ(loadedTexts, texts);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(loaded.baseTime[i], instance.baseTime[i]);
      EXPECT_EQ(loaded.shorteningRate[i], instance.shorteningRate[i]);
    }
  }

  // The default: the first "losuj" of a fresh window (ranges 1000 and 0.1).
  const Outcome first = Run({"generate"});
  const InstanceFile file = ParseInstanceText(first.out, "stdout");
  EXPECT_EQ(FormatNumber(file.instance.baseTime[0]), "335.14404296875");
  EXPECT_EQ(RateFieldText(file.instance.shorteningRate[0]), "0.0396728515625");
  EXPECT_EQ(FormatNumber(file.instance.baseTime[2]), "536.956787109375");
  EXPECT_EQ(RateFieldText(file.instance.shorteningRate[2]), "2.17193607240915");
}

// The folders of the output pattern are made; an instance lands in each.
TEST_F(CliTest, GenerateMakesTheFolderItWritesInto) {
  // Both "{}" in the pattern become the file's number, and "set 1" contains a space. The folders
  // "train/set 1" and "train/set 2" do not exist beforehand.
  const Outcome outcome = Run({"generate", "-c", "2", "-o", File("train/set {}/i{}.json").string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  for (const char* name : {"train/set 1/i1.json", "train/set 2/i2.json"}) {
    // The default job count is 10.
    EXPECT_EQ(ReadInstanceFile(File(name)).instance.jobCount, 10) << name;
  }
}

TEST_F(CliTest, TheLogChangesNoResult) {
  const std::string log = File("log.csv").string();
  // The same small run twice, the second with a log. Each row's Cmax and order must match.
  const Outcome plain = Run({"solve", "-f", "csv", "--population", "400", "--pool", "60", "--generations", "9"});
  const Outcome logged =
      Run({"solve", "-f", "csv", "--population", "400", "--pool", "60", "--generations", "9", "--log", log});
  ASSERT_EQ(logged.status, 0) << logged.err;
  const auto rows = ParseCsv(plain.out);
  const auto loggedRows = ParseCsv(logged.out);
  ASSERT_EQ(rows.size(), loggedRows.size());
  for (const auto& [method, row] : rows) {
    EXPECT_EQ(row.cmax, loggedRows.at(method).cmax) << method;
    EXPECT_EQ(row.order, loggedRows.at(method).order) << method;
  }
  std::istringstream lines(Slurp(log));
  std::string line;
  std::vector<std::string> entries;
  while (std::getline(lines, line)) entries.push_back(line);
  // One line for the header, one for the initial population as generation 0, and one for each of
  // the 9 generations.
  ASSERT_EQ(entries.size(), 11u);  // header, initial population, 9 generations
  EXPECT_EQ(entries[0], "generation,best,mean,worst,milliseconds");
  EXPECT_EQ(entries[1].substr(0, 2), "0,");
  // The last line begins with generation 9 and the best Cmax of that generation, which is the
  // ga-best row's Cmax.
  EXPECT_EQ(entries[10].substr(0, 2 + rows.at("ga-best").cmax.size()), "9," + rows.at("ga-best").cmax);
  // The ga-last row's Cmax must appear as a whole field among the last line's later values.
  const std::string tail = "," + rows.at("ga-last").cmax + ",";
  EXPECT_NE(entries[10].find(tail), std::string::npos) << entries[10];
}

TEST_F(CliTest, ProgressLineOnlyOnATerminal) {
  // A run of about two seconds: the line shows after half a second.
  const std::vector<std::string> args{"solve", "-m", "ga", "--population", "4000000", "--pool", "1000",
                                      "--generations", "2"};
  const Outcome redirected = Run(args);
  ASSERT_EQ(redirected.status, 0);
  // With stderr redirected to a file, no progress line is written at all.
  EXPECT_EQ(redirected.err, "");

  // Under a pseudo-terminal (script(1)) the line shows, and is erased.
  std::string command = SCHED_CLI_PROGRAM;
  for (const std::string& arg : args) command += " " + arg;
  // script -q -e -c runs the command under a pseudo-terminal, and the typescript records what
  // reached it. Stdout goes to /dev/null, so only stderr's output is recorded.
  const std::string script = "script -qec '" + command + " >/dev/null' '" + File("typescript").string() + "'";
  // script(1) may be missing. The test is skipped then, and also whenever the whole command fails.
  if (std::system(("command -v script >/dev/null && " + script + " >/dev/null 2>&1 </dev/null").c_str()) != 0) {
    GTEST_SKIP() << "script(1) is not available";
  }
  const std::string terminal = Slurp(File("typescript"));
  EXPECT_NE(terminal.find("shortsched-cli: genetic algorithm:"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("%"), std::string::npos);
  // "\r\033[K" is a carriage return followed by erase to end of line, which clears the progress
  // line from the terminal.
  EXPECT_NE(terminal.find("\r\033[K"), std::string::npos);
}

// A small study: 2 configurations on 2 instances of 8 jobs, 3 replicates.
const char* const kSmallStudy = R"({
  "name": "small", "seed": 3, "replicates": 3, "methods": ["ga", "hybrid", "heuristic", "optimum"],
  "configurations": {"grid": {"populationSize": 100, "generationCount": 3, "parentPoolSize": [10, 20]}},
  "instances": [{"random": {"jobCounts": [8], "count": 2, "preset": 1, "seed": 5}}]
})";

// Splits text at newlines. A final newline adds no empty line, and a last line without one is
// still returned.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every case is refused before any run, so stdout stays empty and no results file is made.
TEST_F(CliTest, StudyAndSummarizeExitStatusesAndMessages) {
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name).string();
  };
  const std::string study = write("s.json", kSmallStudy);
  const std::string unknownKey = write("u.json", R"({"name": "x", "colour": 1})");
  const std::string badPool = write("p.json", R"({"name": "x", "seed": 1, "replicates": 1, "methods": ["ga"],
    "configurations": [{"populationSize": 100, "parentPoolSize": 40}],
    "instances": [{"random": {"jobCounts": [8], "count": 1, "preset": 1, "seed": 1}}]})");
  const std::string other = write("other.jsonl", "{\"format\":\"shortsched-study-results\",\"version\":1}\n");
  const std::string notResults = write("not.jsonl", "hello\n");
  // A file that is not a results file, with one line and no final newline. The study must refuse
  // it and leave its text as it was.
  const std::string notes = write("notes.txt", "my notes");  // one line, no newline
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // the beginning of stderr
  } cases[] = {
      {{"study"}, 2, "shortsched-cli: STUDY is required\nUsage: shortsched-cli study"},
      {{"study", File("missing.json").string()}, 2, "shortsched-cli: " + File("missing.json").string() + ": "},
      {{"study", unknownKey}, 2, "shortsched-cli: " + unknownKey + ":1: the study: unknown key \"colour\"\n"},
      {{"study", badPool}, 2, "shortsched-cli: " + badPool + ": "},
      {{"study", study, "--shard", "0/3"}, 2, "shortsched-cli: shard \"0/3\": expected K/M"},
      {{"study", study, "--threads", "-1"}, 2, "shortsched-cli: --threads: Value -1 not in range"},
      {{"study", study, "--results", other}, 2, "shortsched-cli: " + other + ":1: "},
      {{"study", study, "--results", File("no/such/dir.jsonl").string()}, 1,
       "shortsched-cli: " + File("no/such/dir.jsonl").string() +
           ": cannot be opened for writing: No such file or directory\n"},
      {{"study", study, "-r", ""}, 2, "shortsched-cli: -r: the results file name is empty\n"},
      {{"study", study, "-r", notes}, 2,
       "shortsched-cli: " + notes + ": is no results file of this study (its first line is not this study's "
       "header); it is left as it was\n"},
      {{"summarize"}, 2, "shortsched-cli: RESULTS is required\nUsage: shortsched-cli summarize"},
      {{"summarize", "-f", "xml", other}, 2, "shortsched-cli: --format: xml not in {text,csv,json,latex,markdown}"},
      {{"summarize", notResults}, 2, "shortsched-cli: " + notResults + ":1: "},
      {{"summarize", File("none.jsonl").string()}, 2, "shortsched-cli: " + File("none.jsonl").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err.substr(0, c.err.size()), c.err) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  // The default results file, named after the study file, was never created by any of the refused
  // runs.
  EXPECT_FALSE(fs::exists(File("s.results.jsonl")));
  EXPECT_EQ(Slurp(notes), "my notes");
}

// The run indices of a results file's lines, and its headers.
struct ResultsLines {
  int headers = 0;
  std::vector<std::int64_t> runs;
};
// Each line must be valid JSON. A line without "format" must have "run", or at() throws.
ResultsLines ReadResultsLines(const std::string& text) {
  ResultsLines lines;
  for (const std::string& line : Lines(text)) {
    const nlohmann::json object = nlohmann::json::parse(line);
    if (object.contains("format")) {
      ++lines.headers;
    } else {
      lines.runs.push_back(object.at("run").get<std::int64_t>());
    }
  }
  // Sorting makes the comparison independent of the order in which writers appended their lines.
  std::sort(lines.runs.begin(), lines.runs.end());
  return lines;
}

// One writer per results file: a study refuses a file another holds, and
// two started at once leave one header and every run once.
TEST_F(CliTest, TwoStudiesOnOneResultsFile) {
  std::ofstream(File("s.json")) << kSmallStudy;
  const std::string results = File("s.results.jsonl").string();
  {
    // An exclusive flock on the results file stands in for another study holding it. The study
    // must refuse at once with status 2 and write nothing.
    const int fd = ::open(results.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const Outcome locked = Run({"study", File("s.json").string()});
    EXPECT_EQ(locked.status, 2);
    EXPECT_EQ(locked.err,
              "shortsched-cli: " + results + ": another study is writing this results file now; wait until it ends\n");
    EXPECT_EQ(Slurp(results), "");
    ::close(fd);
  }
  // The 12 runs are 2 configurations × 2 instances × 3 replicates, numbered 0 to 11.
  std::vector<std::int64_t> all(12);
  for (std::int64_t run = 0; run < 12; ++run) all[run] = run;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Each attempt starts without a results file, so the two processes race to create it.
    fs::remove(results);
    const std::string program = std::string(SCHED_CLI_PROGRAM) + " study '" + File("s.json").string() + "'";
    // The first study runs in the background and the second in the foreground. The second's status
    // is written first, then "wait $!" collects the first's. Each stderr goes to its own file.
    const std::string both = program + " 2>'" + File("err1").string() + "' & " + program + " 2>'" +
                             File("err2").string() + "'; echo $? >'" + File("status2").string() + "'; wait $!; echo $? >'" +
                             File("status1").string() + "'";
    ASSERT_EQ(std::system(("sh -c \"" + both + "\"").c_str()), 0);
    const std::string statuses = Slurp(File("status1")) + Slurp(File("status2"));
    SCOPED_TRACE(statuses + Slurp(File("err1")) + Slurp(File("err2")));
    // Each either ran (0) or was refused (2), and at least one ran.
    EXPECT_TRUE(statuses == "0\n0\n" || statuses == "0\n2\n" || statuses == "2\n0\n");
    const ResultsLines lines = ReadResultsLines(Slurp(results));
    // Whichever way the race went, the file holds one header and every run exactly once.
    EXPECT_EQ(lines.headers, 1);
    EXPECT_EQ(lines.runs, all);
  }
}

// Two studies that differ only in a mutation rate: the same run numbers,
// coordinates and seeds. One's line in the other's file is refused by
// summarize and by a resume, which name the file and the line.
TEST_F(CliTest, ARunLineOfAnotherStudyIsRefused) {
  std::string other = kSmallStudy;
  // The 20 characters replaced are `"generationCount": 3`. The copy adds a mutation rate of 11 and
  // changes nothing else.
  other.replace(other.find("\"generationCount\": 3"), 20, "\"generationCount\": 3, \"mutationPerMille\": 11");
  std::ofstream(File("a.json")) << kSmallStudy;
  std::ofstream(File("b.json")) << other;
  ASSERT_EQ(Run({"study", File("a.json").string(), "--threads", "1"}).status, 0);
  // Shard 1 of 12 holds one run, and the expected message shows it is run 0.
  ASSERT_EQ(Run({"study", File("b.json").string(), "--threads", "1", "--shard", "1/12"}).status, 0);
  const std::vector<std::string> a = Lines(Slurp(File("a.results.jsonl")));
  const std::vector<std::string> b = Lines(Slurp(File("b.shard-1-of-12.jsonl")));
  // a holds its header plus 12 runs. b holds its header plus the one run of its shard.
  ASSERT_EQ(a.size(), 13u);
  ASSERT_EQ(b.size(), 2u);
  std::string mixed;
  for (const std::string& line : a) {
    // The header has no "run", so value() returns -1 and the header is kept. Only run 0's line is
    // dropped.
    if (nlohmann::json::parse(line).value("run", -1) != 0) mixed += line + "\n";
  }
  mixed += b[1] + "\n";  // line 13
  const std::string results = File("a.results.jsonl").string();
  std::ofstream(results, std::ios::binary) << mixed;

  const std::string expected = "shortsched-cli: " + results + ":13: run 0 belongs to another study\n";
  const Outcome summary = Run({"summarize", results});
  EXPECT_EQ(summary.status, 2);
  EXPECT_EQ(summary.err, expected);
  EXPECT_EQ(summary.out, "");
  const Outcome resume = Run({"study", File("a.json").string()});
  EXPECT_EQ(resume.status, 2);
  EXPECT_EQ(resume.err, expected);
  // The refused resume left the file exactly as written.
  EXPECT_EQ(Slurp(results), mixed);
}

// Runs that end in a computation error are recorded and the study is
// complete, but the status tells a script so: 3, also when resumed.
TEST_F(CliTest, AStudyWithFailedRunsExitsWithThree) {
  // Two replicates on two instances give 4 runs. The first instance has the -1e30 rates that make
  // the genetic algorithm overflow, so its 2 runs end in an error.
  std::ofstream(File("f.json")) << R"({"name": "failing", "seed": 1, "replicates": 2, "methods": ["ga"],
    "configurations": [{"populationSize": 100, "generationCount": 3, "parentPoolSize": 20, "pmxFrom": 2, "pmxTo": 4}],
    "instances": [{"current": {"jobCount": 6, "jobs": [{"a": 100, "b": 0.01}, {"a": 100, "b": 0.01}, {"a": 100, "b": 0.01},
                                                {"a": 100, "b": -1e30}, {"a": 100, "b": -1e30}, {"a": 100, "b": -1e30}]}},
                  {"random": {"jobCounts": [6], "count": 1, "preset": 1, "seed": 5}}]})";
  const std::string results = File("f.results.jsonl").string();
  const std::string failed =
      "shortsched-cli: study: 2 of 4 runs ended in an error, the first: ga: Floating point overflow\n";
  const Outcome first = Run({"study", File("f.json").string(), "--threads", "2"});
  EXPECT_EQ(first.status, 3);
  // First comes the count of runs done, already there and left; then a second line with the
  // failures and the first failure's method and message.
  EXPECT_EQ(first.err, "shortsched-cli: study: 4 runs done, 0 already there, 0 left of 4 runs; results in " + results +
                           "\n" + failed);
  const std::vector<std::string> lines = Lines(Slurp(results));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("\"errors\":") != std::string::npos; }),
            2);
  // A resume finds all 4 runs present and still ends with 3, with the failures counted from the
  // file.
  const Outcome again = Run({"study", File("f.json").string()});
  EXPECT_EQ(again.status, 3);
  EXPECT_EQ(again.err, "shortsched-cli: study: 0 runs done, 4 already there, 0 left of 4 runs; results in " + results +
                           "\n" + failed);
  // Its second shard holds only the runs on the good instance.
  const Outcome shard = Run({"study", File("f.json").string(), "--shard", "2/2"});
  EXPECT_EQ(shard.status, 0) << shard.err;
}

// Files that once ran for ever, took gigabytes or failed with status 1: each
// is refused at once with status 2, naming the file (and the line where one
// applies) and what is wrong.
TEST_F(CliTest, HostileFilesAreRefusedWithStatus2AndTheirFileAndLine) {
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name).string();
  };
  const std::string study = write("s.json", kSmallStudy);
  // A real study provides a valid header and one valid run line, which the files below alter.
  const Outcome run = Run({"study", study});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(File("s.results.jsonl"));
  std::string header;
  std::string line;
  std::getline(in, header);
  std::getline(in, line);
  // Returns a copy of the run line with the first occurrence of from replaced by to.
  const auto replaced = [&line](const std::string& from, const std::string& to) {
    std::string changed = line;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  const std::size_t runAt = line.find("\"run\":");
  // run0 is the text `"run":N`, for example `"run":5`; substr(6) below leaves the number.
  const std::string run0 = line.substr(runAt, line.find(',', runAt) - runAt);  // "run":N
  // 1e400 is beyond the range of a double, and the message names this number.
  const std::string overflow = write("overflow.jsonl", header + "\n" +
                                                           replaced(run0, run0 + ",\"ga\":1e400,\"x\":0") + "\n");
  const std::string twiceKey = write("twice-key.jsonl", header + "\n" + replaced(run0, run0 + "," + run0) +
                                                            "\n");
  const std::string twiceLine = write("twice-line.jsonl", header + "\n" + line + "\n" + line + "\n");
  // 9 << 20 = 9,437,184 bytes on one line, more than the 8,388,608 allowed.
  const std::string longLine = write("long.jsonl", header + "\n" + std::string(9u << 20, ' ') + "\n");
  std::string keys = "{";
  // 65 keys, k0 to k64, one more than the 64 an object may have.
  for (int k = 0; k < 65; ++k) keys += "\"k" + std::to_string(k) + "\":0,";
  // Turns the trailing comma into the closing brace.
  keys.back() = '}';
  const std::string manyKeys = write("many-keys.jsonl", header + "\n" + keys + "\n");
  const std::string fifo = File("fifo").string();
  // A named pipe that nothing ever writes to. Each command must end with status 2, treating the
  // pipe as empty.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string seed = write("seed.json", "{\n  \"seed\": 1e400,\n  \"instances\": [{\"random\": {\"jobCounts\": 8}}]\n}\n");
  const std::string twice = write("twice.json", "{\"seed\": 1,\n\"seed\": 2, \"instances\": [{\"random\": {\"jobCounts\": 8}}]}");
  // Counts 6 to 20 give 15 job counts × 100,000 = 1,500,000 instances, over the limit of 10,000.
  const std::string many = write("many.json", R"({"instances": [{"random": {"jobCounts": {"from": 6, "to": 20},
                                                                         "count": 100000}}]})");
  // The relative name "fifo" must resolve to the pipe beside the study file, since the message
  // gives the pipe's full path.
  const std::string fromFifo = write("from-fifo.json", R"({"instances": [{"file": "fifo"}]})");
  const std::string deep = write("deep.json", std::string(30000, '['));
  // These two devices are not regular files; the message then says what kind of file was expected.
  const std::string notRegular = ": is not a regular file (a device or a socket), not ";
  const struct {
    std::vector<std::string> args;
    std::string err;  // all of stderr
  } cases[] = {
      {{"solve", "/dev/zero"}, "/dev/zero" + notRegular + "an instance file"},
      {{"summarize", "/dev/zero"}, "/dev/zero" + notRegular + "a results file"},
      {{"study", "/dev/full"}, "/dev/full" + notRegular + "a study file"},
      {{"solve", fifo}, fifo + ": the file is empty: no jobs"},
      {{"summarize", fifo}, fifo + ": has no study results header"},
      {{"study", fifo}, fifo + ": the file is empty"},
      {{"study", fromFifo}, fromFifo + ": instances[0].file: " + fifo + ": the file is empty: no jobs"},
      {{"solve", deep}, deep + ":1: nesting deeper than 64 levels"},
      {{"study", deep}, deep + ":1: nesting deeper than 64 levels"},
      {{"study", seed}, seed + ":2: the number 1e400 is too large for any number type"},
      {{"study", twice}, twice + ":2: the key \"seed\" appears twice in one object"},
      {{"study", many}, many + ": instances[0]: the study would have 1500000 instances, more than 10000"},
      {{"summarize", overflow}, overflow + ":2: run record: not valid JSON: number overflow parsing '1e400'"},
      {{"summarize", twiceKey}, twiceKey + ":2: run record: the key \"run\" appears twice in one object"},
      {{"summarize", longLine}, longLine + ":2: the line is longer than the 8388608 bytes a line of a results file "
                                           "may have"},
      {{"summarize", manyKeys}, manyKeys + ":2: run record: an object with more than 64 keys"},
      {{"study", study, "-r", twiceLine}, twiceLine + ":3: run " + run0.substr(6) + " appears twice"},
  };
  // All of stderr must match exactly, as the program name and one message line, and stdout must be
  // empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "shortsched-cli: " + c.err + "\n");
    EXPECT_EQ(outcome.out, "");
  }
}

TEST_F(CliTest, StudyRunsResumesAndSummarizes) {
  std::ofstream(File("s.json")) << kSmallStudy;
  const std::string results = File("s.results.jsonl").string();
  const Outcome first = Run({"study", File("s.json").string(), "--threads", "2"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "");
  // A first run of the study completes all 12 runs and reports where the results went.
  EXPECT_EQ(first.err, "shortsched-cli: study: 12 runs done, 0 already there, 0 left of 12 runs; results in " +
                           results + "\n");
  const std::string written = Slurp(results);
  // One header line plus 12 run lines.
  ASSERT_EQ(Lines(written).size(), 13u);

  const Outcome again = Run({"study", File("s.json").string()});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "shortsched-cli: study: 0 runs done, 12 already there, 0 left of 12 runs; results in " +
                           results + "\n");
  // A resume with nothing left must leave the file byte for byte as it was.
  EXPECT_EQ(Slurp(results), written);

  // A run line twice: the file is refused as a bad argument, and kept.
  const std::string twice = written + Lines(written)[1] + "\n";
  std::ofstream(File("twice.jsonl"), std::ios::binary) << twice;
  const Outcome duplicated = Run({"study", File("s.json").string(), "--results", File("twice.jsonl").string()});
  EXPECT_EQ(duplicated.status, 2);
  EXPECT_EQ(duplicated.err, "shortsched-cli: " + File("twice.jsonl").string() + ":14: run " +
                                std::to_string(nlohmann::json::parse(Lines(written)[1])["run"].get<int>()) +
                                " appears twice\n");
  EXPECT_EQ(Slurp(File("twice.jsonl")), twice);

  // Shard 2 of 5 holds 3 of the 12 runs and writes to its own file, named from the study and the
  // shard.
  const Outcome shard = Run({"study", File("s.json").string(), "--shard", "2/5"});
  EXPECT_EQ(shard.status, 0);
  EXPECT_EQ(shard.err, "shortsched-cli: study: 3 runs done, 0 already there, 0 left of 3 runs of shard 2/5; "
                       "results in " + File("s.shard-2-of-5.jsonl").string() + "\n");

  // The text table: a title, a head and a row per configuration and method,
  // with only the varied setting shown, aligned.
  const Outcome text = Run({"summarize", results});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> rows = Lines(text.out);
  // Six lines: the title, the head, and one row for each of the 2 configurations × the 2 methods
  // ga and hybrid.
  ASSERT_EQ(rows.size(), 6u) << text.out;
  EXPECT_EQ(rows[0], "small: 12 of 12 runs");
  EXPECT_EQ(rows[1].substr(0, 30), "config  pool  method  runs  er");
  EXPECT_NE(rows[1].find("Cmax mean"), std::string::npos);
  EXPECT_NE(rows[1].find("vs best p"), std::string::npos);
  for (std::size_t i = 2; i < rows.size(); ++i) {
    // The rows alternate ga and hybrid, so row i belongs to configuration (i - 2) / 2, i.e. 0, 0,
    // 1, 1.
    EXPECT_EQ(rows[i].substr(0, 8), std::to_string((i - 2) / 2) + "       ") << rows[i];
    EXPECT_NE(rows[i].find(i % 2 == 0 ? "ga" : "hybrid"), std::string::npos) << rows[i];
    // Each row counts 6 runs (2 instances × 3 replicates) and 0 errors, with the runs column
    // ending at column 25.
    EXPECT_EQ(rows[i].find("     6       0  "), 20u) << rows[i];  // runs, errors
  }
  // Exactly two rows end with "best".
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.ends_with("best"); }), 2);

  // CSV and JSON carry the same rows; the text's numbers are the CSV's rounded.
  const Outcome csv = Run({"summarize", "--format", "csv", results});
  ASSERT_EQ(csv.status, 0);
  const std::vector<std::string> csvRows = Lines(csv.out);
  // The CSV has a head and the same four rows.
  ASSERT_EQ(csvRows.size(), 5u);
  EXPECT_EQ(csvRows[0].substr(0, 30), "configuration,populationSize,g");
  std::vector<std::string> fields;
  std::istringstream row(csvRows[1]);
  for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
  ASSERT_GE(fields.size(), 11u);
  double meanValue = 0;
  // Field 10 of the first data row is the Cmax mean. Formatted with two decimals, it must appear
  // in the text's first row.
  std::from_chars(fields[10].data(), fields[10].data() + fields[10].size(), meanValue);
  char meanText[32];
  const std::string mean(
      meanText, std::to_chars(meanText, meanText + sizeof meanText, meanValue, std::chars_format::fixed, 2).ptr);
  EXPECT_NE(rows[2].find(mean), std::string::npos) << rows[2] << " / " << mean;

  const Outcome json = Run({"summarize", "-f", "json", results});
  ASSERT_EQ(json.status, 0);
  EXPECT_NO_THROW((void)nlohmann::json::parse(json.out)) << json.out;
}

TEST_F(CliTest, SummarizeGivesTheSameBytesForAnyLineOrderAndTellsWhatIsMissing) {
  // Unnamed, with the mean convergence and an instance whose heuristic fails
  // (a base time of 0): its ga runs still count.
  std::ofstream(File("s.json")) << R"({"seed": 4, "replicates": 4, "recordGenerations": true,
    "configurations": {"grid": {"populationSize": 60, "generationCount": 6, "parentPoolSize": [10, 12],
                                "pmxFrom": 1}},
    "instances": [{"random": {"jobCounts": [7], "count": 2, "preset": 1, "seed": 5}},
                  {"current": {"jobCount": 6, "jobs": [{"a": 0, "b": 0.01}, {"a": 20, "b": 0.02}, {"a": 30, "b": 0},
                                                {"a": 40, "b": 0}, {"a": 50, "b": 0}, {"a": 60, "b": 0}]}}]})";
  // Complete, with the heuristic's errors: status 3.
  ASSERT_EQ(Run({"study", File("s.json").string(), "--threads", "2"}).status, 3);
  const std::vector<std::string> lines = Lines(Slurp(File("s.results.jsonl")));
  ASSERT_EQ(lines.size(), 25u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const nlohmann::json run = nlohmann::json::parse(lines[i]);
    const std::string seconds = lines[i].substr(lines[i].find("\"seconds\":") + 10);
    // A single digit precedes the point, so every time is below 10 seconds and has no sign.
    EXPECT_EQ(seconds.find_first_not_of("0123456789"), 1u) << lines[i];  // 0.dddddd, never negative
    // The character 7 places before the field's end is the point, so exactly six decimals follow
    // it.
    EXPECT_EQ(seconds.substr(seconds.find_first_of(",}") - 7, 1), ".") << lines[i];
    // On the instance with a base time of 0, only the heuristic's error is recorded, and the ga
    // result is still present.
    if (run["instance"] == 2) {
      EXPECT_EQ(run["errors"], nlohmann::json({{"heuristic", "Floating point division by zero"}})) << lines[i];
      EXPECT_TRUE(run.contains("ga")) << lines[i];
    }
  }

  // The same lines in other orders, in a file of the same name.
  fs::create_directories(File("other"));
  // An unnamed study takes its name from the results file's name. The same file name in another
  // folder therefore gives the same title, and the outputs can match byte for byte.
  const fs::path shuffled = File("other") / "s.results.jsonl";
  for (const bool reversed : {true, false}) {
    std::vector<std::string> order(lines.begin() + 1, lines.end());
    if (reversed) {
      std::reverse(order.begin(), order.end());
    } else {
      // Rotating the run lines by 7 gives a second order, different from the reversed one.
      std::rotate(order.begin(), order.begin() + 7, order.end());
    }
    {
      std::ofstream out(shuffled, std::ios::binary);
      // The header stays first; only the run lines are reordered.
      out << lines[0] << "\n";
      for (const std::string& line : order) out << line << "\n";
    }
    for (const char* format : {"text", "csv", "json"}) {
      SCOPED_TRACE(format);
      const Outcome original = Run({"summarize", "-f", format, File("s.results.jsonl").string()});
      ASSERT_EQ(original.status, 0) << original.err;
      EXPECT_EQ(original.err, "");
      EXPECT_EQ(Run({"summarize", "-f", format, shuffled.string()}).out, original.out) << reversed;
    }
  }
  const Outcome text = Run({"summarize", File("s.results.jsonl").string()});
  EXPECT_EQ(Lines(text.out)[0], "s.results.jsonl: 24 of 24 runs");
  // Every ga run of the first configuration counts: 3 instances × 4 replicates = 12 runs, with 0
  // errors, including the runs on the instance whose heuristic failed.
  EXPECT_NE(Lines(text.out)[2].find("  12       0  "), std::string::npos) << text.out;  // every ga run counted

  const nlohmann::json json = nlohmann::json::parse(Run({"summarize", "-f", "json", shuffled.string()}).out);
  EXPECT_EQ(json["name"], "s.results.jsonl");
  const nlohmann::json& first = json["configurations"][0];
  EXPECT_EQ(first["runs"], 12);
  EXPECT_EQ(first["errors"], 0);
  // Seven entries, the same count as the log lines above after its header.
  ASSERT_EQ(first["convergence"].size(), 7u);  // the initial population and 6 generations
  for (const char* key : {"generation", "best", "mean", "worst", "ms", "runs"}) {
    EXPECT_TRUE(first["convergence"][6].contains(key)) << key;
  }
  EXPECT_EQ(first["convergence"][6]["runs"], 12);
  EXPECT_EQ(json["instances"][2]["heuristicError"], "Floating point division by zero");

  // A shard missing: the table of the runs there are, and a warning.
  std::ofstream(File("part.jsonl"), std::ios::binary) << lines[0] << "\n" << lines[3] << "\n" << lines[5] << "\n";
  const Outcome part = Run({"summarize", File("part.jsonl").string()});
  EXPECT_EQ(part.status, 0);
  EXPECT_EQ(Lines(part.out)[0], "part.jsonl: 2 of 24 runs");
  EXPECT_EQ(part.err, "shortsched-cli: warning: the results hold 2 of 24 runs; 22 runs are missing\n");
}

TEST_F(CliTest, SignalsCancelAStudyThatThenResumes) {
  // 180 runs of the default size, a few seconds on one thread.
  std::ofstream(File("s.json")) << R"({"name": "cancel", "seed": 2, "replicates": 60, "methods": ["ga", "optimum"],
    "configurations": [{"populationSize": 5000, "generationCount": 20, "parentPoolSize": 1000}],
    "instances": [{"random": {"jobCounts": [10], "count": 3, "preset": 1, "seed": 1}}]})";
  const std::string results = File("s.results.jsonl").string();
  // Started in the background, interrupted once two runs are in the file.
  std::ofstream(File("cancel.sh")) << std::string(SCHED_CLI_PROGRAM) << " study '" << File("s.json").string()
                                   << "' --threads 1 2>'" << File("stderr").string() << "' &\n"
                                   << "pid=$!\n"
                                   << "until [ \"$( (wc -l <'" << results << "') 2>/dev/null || echo 0)\" -ge 3 ]; do\n"
                                   << "  sleep 0.02\n"
                                   << "done\n"
                                   << "kill -INT $pid\n"
                                   << "wait $pid\n"
                                   << "echo $? >'" << File("status").string() << "'\n";
  ASSERT_EQ(std::system(("bash '" + File("cancel.sh").string() + "'").c_str()), 0);
  // A process ended by SIGINT reports 128 + 2 = 130.
  EXPECT_EQ(Slurp(File("status")), "130\n");
  const std::string err = Slurp(File("stderr"));
  EXPECT_NE(err.find("shortsched-cli: study cancelled; the same command resumes it\n"), std::string::npos) << err;
  const std::string cancelled = Slurp(results);
  // The file ends with a newline, so no partial run line was left behind.
  ASSERT_TRUE(cancelled.ends_with("\n"));
  const std::size_t kept = Lines(cancelled).size() - 1;
  EXPECT_GE(kept, 2u);
  // At least the two runs waited for, and fewer than all of them.
  EXPECT_LT(kept, 180u);

  const Outcome resumed = Run({"study", File("s.json").string(), "--threads", "2"});
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  // The resume counts the kept runs as already there and completes the rest.
  EXPECT_EQ(resumed.err, "shortsched-cli: study: " + std::to_string(180 - kept) + " runs done, " +
                             std::to_string(kept) + " already there, 0 left of 180 runs; results in " + results +
                             "\n");
  const std::string whole = Slurp(results);
  // Only new lines were appended; everything written before the cancel is unchanged.
  EXPECT_TRUE(whole.starts_with(cancelled));
  EXPECT_EQ(Lines(whole).size(), 181u);
}

}  // namespace
}  // namespace sched
