// The study editor's settings fields checked one by one: the field to blame,
// the Polish reason, a value taken from the main window said to be so, and
// the job counts the editor checks PMX against.

#include "app/study/settings_field_check.h"
#include "app/study/study_file.h"
#include "app/study/study_resolution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace sched {
namespace {

// Lets gtest print a refusal as its field's number and its text when a comparison fails.
void PrintTo(const SettingsFieldRefusal& refusal, std::ostream* out) {
  *out << "field " << static_cast<int>(refusal.field) << ": " << refusal.text;
}

// Pool 400 is exactly 0.2 · 2000, the largest this population allows, and pmxTo is pmxFrom + 2, so
// these values pass on their own.
GaSettings MainWindowSettings() {
  GaSettings settings;
  settings.populationSize = 2000;
  settings.generationCount = 20;
  settings.parentPoolSize = 400;
  settings.pmxFrom = 4;
  settings.pmxTo = 6;
  settings.mutationPerMille = 10;
  return settings;
}

// The shared tail of the parse refusal; each case puts the opening „ and the typed text before it,
// and the tail starts by closing the quote.
const std::string kParseRefusal =
    "” nie jest listą liczb całkowitych („500, 750, 1000”) ani zakresem od:do:krok („0:50:25”, od nie większe "
    "niż do, krok co najmniej 1).";

TEST(SettingsFieldCheck, EachRefusalFallsOnTheFieldToChange) {
  using F = SettingsField;
  // Texts go in field order: population, generations, pool, PMX from, PMX to, mutation per mille,
  // crossover, mutation operator, selection and k. An empty or absent text takes the main window's
  // value.
  struct Case {
    const char* what;
    SettingsTexts texts;
    // The n of the study's instances: the smallest bounds the PMX fields, so {9, 7} is checked
    // with n = 7, and an empty list leaves PMX unchecked.
    std::vector<std::int32_t> jobCounts;
    // Whether each generation is recorded; if so, generations are capped at
    // kMaxRecordedGenerations, so 200000 is refused only when this is set.
    bool recordGenerations;
    // Refusals are expected in field order; an empty vector means every field passes.
    std::vector<SettingsFieldRefusal> expected;
  };
  // The rules shown: population at least 50, generations at least 2, and the pool from 10 up to
  // 0.2 times the grid's smallest population. PMX from must lie within 0 to n − 3 and PMX to
  // within 2 to n − 1, so for n = 7 the ranges are 0 to 4 and 2 to 6. Operator lists may be
  // separated by commas, semicolons or spaces.
  const Case cases[] = {
      {"all empty: the main window's values, which run", {}, {7}, true, {}},
      {"a pool above a fifth of the main window's population",
       {"", "", "500", "", "", ""},
       {7},
       true,
       {{F::parentPoolSize,
         "Pula rodzicielska 500 jest za duża: przy wielkości populacji 2000 może wynosić najwyżej 400 (0,2 · 2000). "
         "Wielkość populacji 2000 pochodzi z okna głównego (jej pole jest puste)."}}},
      {"the same pool with a population that takes it", {"3000", "", "500", "", "", ""}, {7}, true, {}},
      {"the pool against the smallest population of the grid",
       {"3000, 2000", "", "500", "", "", ""},
       {7},
       true,
       {{F::parentPoolSize,
         "Pula rodzicielska 500 jest za duża: przy wielkości populacji 2000 może wynosić najwyżej 400 (0,2 · 2000)."}}},
      {"a pool below 10", {"", "", "5", "", "", ""}, {7}, true,
       {{F::parentPoolSize,
         "Pula rodzicielska 5 jest za mała: musi wynosić co najmniej 10."}}},
      {"the main window's pool against a small typed population",
       {"1000", "", "", "", "", ""},
       {7},
       true,
       {{F::parentPoolSize,
         "Pula rodzicielska 400 jest za duża: przy wielkości populacji 1000 może wynosić najwyżej 200 (0,2 · 1000). "
         "Pole jest puste, więc obowiązuje wartość z okna głównego."}}},
      {"a population below 50 (the pool is not checked against it)",
       {"30", "", "", "", "", ""},
       {7},
       true,
       {{F::populationSize, "Wielkość populacji 30 jest za mała: musi wynosić co najmniej 50."}}},
      {"one generation", {"", "1, 5", "", "", "", ""}, {7}, true,
       {{F::generationCount, "Liczba pokoleń 1 jest za mała: musi wynosić co najmniej 2."}}},
      {"more generations than a run records",
       {"", "200000", "", "", "", ""},
       {7},
       true,
       {{F::generationCount, "Liczba pokoleń 200000 jest za duża, gdy zapisywany jest przebieg pokoleń: najwyżej " +
                                 std::to_string(kMaxRecordedGenerations) + "."}}},
      {"as many when nothing is recorded", {"", "200000", "", "", "", ""}, {7}, false, {}},
      {"pmxFrom beyond n - 3 of the smallest job count",
       {"", "", "", "0:5", "", ""},
       {9, 7},
       true,
       {{F::pmxFrom, "PMX od 5 wykracza poza zakres od 0 do 4 (n − 3 dla n = 7 zadań)."}}},
      {"pmxFrom with no job count known", {"", "", "", "5", "", ""}, {}, true, {}},
      {"pmxTo beyond n - 1", {"", "", "", "", "6, 7", ""}, {7}, true,
       {{F::pmxTo, "PMX do 7 wykracza poza zakres od 2 do 6 (n − 1 dla n = 7 zadań)."}}},
      {"pmxTo 2: pmxFrom 0", {"", "", "", "", "2", ""}, {7}, true, {}},
      {"pmxTo below 2", {"", "", "", "", "1", ""}, {7}, true,
       {{F::pmxTo, "PMX do 1 wykracza poza zakres od 2 do 6 (n − 1 dla n = 7 zadań)."}}},
      {"both PMX fields", {"", "", "", "1", "3", ""}, {7}, true,
       {{F::pmxTo, "Podaj „PMX od” albo „PMX do”, nie oba: PMX do wynosi zawsze PMX od + 2."}}},
      {"neither a list nor a range",
       {"", "", "", "", "", "abc"},
       {7},
       true,
       {{F::mutationPerMille, "„abc" + kParseRefusal}}},
      {"a range upside down", {"", "10:2", "", "", "", ""}, {7}, true,
       {{F::generationCount, "„10:2" + kParseRefusal}}},
      {"a value listed twice", {"2500, 3000, 2500", "", "", "", "", ""}, {7}, true,
       {{F::populationSize, "Wartość 2500 występuje dwa razy: konfiguracje by się powtórzyły."}}},
      {"several fields at once, in the order of the fields",
       {"40", "", "", "", "", "x"},
       {7},
       true,
       {{F::populationSize, "Wielkość populacji 40 jest za mała: musi wynosić co najmniej 50."},
        {F::mutationPerMille, "„x" + kParseRefusal}}},
      {"operators by their keys, k as a range",
       {"", "", "", "", "", "", "pmx, ox; cx", "insertion inversion", "ranked-pairs, tournament", "2:4"},
       {7},
       true,
       {}},
      {"a word that names no operator, and a word of another setting",
       {"", "", "", "", "", "", "pmx, ux", "", "ox", ""},
       {7},
       true,
       {{F::crossover, "„pmx, ux” nie jest listą operatorów: wpisz spośród pmx, pmx-drawn, ox, cx, oddzielając je "
                       "przecinkami."},
        {F::selection, "„ox” nie jest listą operatorów: wpisz spośród ranked-pairs, tournament, oddzielając je "
                       "przecinkami."}}},
      {"keys are written in small letters", {"", "", "", "", "", "", "", "Insertion", "", ""}, {7}, true,
       {{F::mutationOperator, "„Insertion” nie jest listą operatorów: wpisz spośród pair-swap, insertion, "
                              "inversion, oddzielając je przecinkami."}}},
      {"an operator listed twice", {"", "", "", "", "", "", "ox, cx, ox", "", "", ""}, {7}, true,
       {{F::crossover, "Operator ox występuje dwa razy: konfiguracje by się powtórzyły."}}},
      {"k below 1", {"", "", "", "", "", "", "", "", "tournament", "0, 3"}, {7}, true,
       {{F::tournamentSize, "Wielkość turnieju k 0 jest za mała: musi wynosić co najmniej 1."}}},
      {"k neither a list nor a range", {"", "", "", "", "", "", "", "", "", "k"}, {7}, true,
       {{F::tournamentSize, "„k" + kParseRefusal}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Vector equality checks the order of the refusals as well as their fields and texts.
    EXPECT_EQ(RefusedSettingsFields(c.texts, MainWindowSettings(), c.jobCounts, c.recordGenerations), c.expected);
  }
}

// A value the main window lends is refused as a typed one would be, and the
// refusal says where it comes from.
TEST(SettingsFieldCheck, ARefusedValueOfTheMainWindowSaysSo) {
  // PMX from 9 fits n = 12 but not the smaller n = 7. Only pmxFrom is blamed, although pmxTo 11 is
  // also outside 2 to 6, and the text notes that the field is empty.
  GaSettings mainWindow = MainWindowSettings();
  mainWindow.pmxFrom = 9;
  mainWindow.pmxTo = 11;
  const auto refusals = RefusedSettingsFields({}, mainWindow, {7, 12}, true);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0].field, SettingsField::pmxFrom);
  EXPECT_EQ(refusals[0].text,
            "PMX od 9 wykracza poza zakres od 0 do 4 (n − 3 dla n = 7 zadań). Pole jest puste, więc obowiązuje "
            "wartość z okna głównego.");
}

// The operator fields' refusals in English, and the main window's values
// that the empty fields take, as they show them.
TEST(SettingsFieldCheck, OperatorFieldsInEnglishAndTheMainWindowsValues) {
  // English captions quote with “ ” instead of „ ” and word the limits in English; k -1 is refused
  // as below 1.
  SettingsTexts texts;
  texts.mutationOperator = "swap";
  texts.tournamentSize = "-1";
  EXPECT_EQ(RefusedSettingsFields(texts, MainWindowSettings(), {7}, true, CaptionLanguage::english),
            (std::vector<SettingsFieldRefusal>{
                {SettingsField::mutationOperator,
                 "“swap” is not a list of operators: type some of pair-swap, insertion, inversion, separated by "
                 "commas."},
                {SettingsField::tournamentSize, "Tournament size k -1 is too small: it must be at least 1."}}));

  GaSettings mainWindow = MainWindowSettings();
  // Operator indices follow the key lists in the refusals above: crossover 3 is cx among pmx,
  // pmx-drawn, ox and cx; mutation 2 is inversion; selection 1 is tournament.
  mainWindow.operators = {.selection = 1, .crossover = 3, .mutation = 2};
  mainWindow.tournamentSize = 0;  // a value the Opcje dialog cannot give, but a program could
  const std::vector<std::string> expected{"2000", "20", "400", "4", "6", "10", "cx", "inversion", "tournament", "0"};
  // Each field in turn, compared with the main window's value that the empty field takes.
  for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
    EXPECT_EQ(MainWindowFieldText(static_cast<SettingsField>(i), mainWindow), expected[i]) << kSettingsFieldKeys[i];
  }
  // Only k 0 is refused, with a note that the value comes from the main window.
  const auto refusals = RefusedSettingsFields({}, mainWindow, {7}, true);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0].text,
            "Wielkość turnieju k 0 jest za mała: musi wynosić co najmniej 1. Pole jest puste, więc obowiązuje wartość "
            "z okna głównego.");
}

// What the editor knows of the job counts: its random entry (counts outside
// 6 to 30 left to the study's own check), the main window's instance when
// added, and a loaded study's kept instances and random entries.
TEST(SettingsFieldCheck, JobCountsOfTheFieldsAndOfTheKeptParts) {
  EditorFields fields;
  fields.randomJobCounts = "7, 25, 35";
  // 35 lies outside 6 to 30 and is dropped here; the instance's own count, 10, joins only once
  // useCurrentInstance is set, and the counts come back sorted.
  EXPECT_EQ(EditorJobCounts(fields, 10, nullptr, nullptr), (std::vector<std::int32_t>{7, 25}));
  fields.useCurrentInstance = true;
  EXPECT_EQ(EditorJobCounts(fields, 10, nullptr, nullptr), (std::vector<std::int32_t>{7, 10, 25}));
  fields.randomJobCounts = "no count";
  // Text that is not a list gives no random counts, which leaves only 10.
  EXPECT_EQ(EditorJobCounts(fields, 10, nullptr, nullptr), (std::vector<std::int32_t>{10}));
  fields.useRandomInstances = false;
  fields.useCurrentInstance = false;
  // With neither source on, no count is known, and as above PMX goes unchecked.
  EXPECT_TRUE(EditorJobCounts(fields, 10, nullptr, nullptr).empty());

  // A loaded study with a kept current instance of 6 jobs, an instance file, and two random
  // entries: one lists 18 and 20, the other is the range 8 to 9.
  const StudyDefinition loaded = ParseStudy(R"({
    "configurations": [{"populationSize": 300, "generationCount": 5, "parentPoolSize": 60, "pmxFrom": 2}],
    "instances": [
      {"current": {"jobCount": 6, "jobs": [{"a": 380, "b": 0.06}, {"a": 320, "b": 0.02}, {"a": 290, "b": 0.04},
                                           {"a": 250, "b": 0.01}, {"a": 210, "b": 0.05}, {"a": 180, "b": 0.03}]}},
      {"file": "instances/a.json"},
      {"random": {"jobCounts": [18, 20], "count": 5, "preset": 2, "seed": 7}},
      {"random": {"jobCounts": {"from": 8, "to": 9}, "count": 2, "ranges": {"baseTimeRange": 300, "rateRange": 0.05},
                  "seed": 3}}]})");
  const StudyInEditor shown = ShowStudy(loaded);
  // The shown random entry counts through the fields, as they now read.
  EXPECT_EQ(EditorJobCounts(shown.fields, 10, &loaded, &shown), (std::vector<std::int32_t>{6, 8, 9, 18, 20}));
  EditorFields edited = shown.fields;
  edited.randomJobCounts = "12";
  // Typing 12 replaces 18 and 20, so those came from the fields; 8 and 9 from the other random
  // entry and 6 from the kept instance stay. The main window's 10 is in neither result.
  EXPECT_EQ(EditorJobCounts(edited, 10, &loaded, &shown), (std::vector<std::int32_t>{6, 8, 9, 12}));
}

// The instance files' job counts, relative to the study's folder or
// absolute; a file that cannot be read is left out.
TEST(SettingsFieldCheck, JobCountsOfInstanceFiles) {
  // The process id keeps concurrent test processes from sharing a folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("settings_field_check_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "instances");
  // Writes an instance file with jobCount jobs, each with its own base time.
  const auto write = [](const std::filesystem::path& path, int jobCount) {
    std::ofstream file(path);
    file << R"({"jobCount": )" << jobCount << R"(, "jobs": [)";
    for (int i = 0; i < jobCount; ++i) file << (i > 0 ? ", " : "") << R"({"a": )" << 100 + i << R"(, "b": 0.01})";
    file << "]}";
  };
  write(folder / "instances" / "six.json", 6);
  write(folder / "nine.json", 9);
  // The relative path resolves against the folder, the absolute one stands as given, and
  // missing.json, which cannot be read, adds nothing.
  EXPECT_EQ(InstanceFileJobCounts({"instances/six.json", (folder / "nine.json").string(), "missing.json"}, folder),
            (std::vector<std::int32_t>{6, 9}));
  // Runs even when an expectation above fails, since EXPECT does not stop the test.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sched
