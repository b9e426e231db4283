// The study editor's model: what its fields show of a loaded study, what it
// keeps without showing, a save without edits that gives the loaded study,
// each edit changing only its part, and instance-file paths rebased for a
// study saved into another folder.

#include "app/instance_ranges.h"
#include "app/study/study_edit.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace sched {
namespace {

// Every kind of entry a study file holds: a name, a list of two
// configurations, an instance written into the file, an instance file, a
// random entry from a preset, one with ranges of its own and a second one
// from a preset.
constexpr const char* kEveryEntry = R"({
  "name": "pula a mutacja",
  "seed": 18446744073709551615,
  "replicates": 4,
  "methods": ["ga", "heuristic"],
  "recordGenerations": true,
  "configurations": [
    {"populationSize": 300, "generationCount": 5, "parentPoolSize": 60, "pmxFrom": 2, "mutationPerMille": 10},
    {"populationSize": 400, "generationCount": 5, "parentPoolSize": 80, "pmxTo": 5, "mutationPerMille": 30}
  ],
  "instances": [
    {"current": {"name": "z okna", "jobCount": 6, "jobs": [{"a": 380, "b": 0.06}, {"a": 320, "b": 0.02}, {"a": 290, "b": 0.04},
                                                    {"a": 250, "b": 0.01}, {"a": 210, "b": 0.05}, {"a": 180, "b": 0.03}]}},
    {"file": "instances/a.json"},
    {"random": {"jobCounts": [8, 10], "count": 5, "preset": 2, "seed": 7}},
    {"random": {"jobCounts": {"from": 6, "to": 9}, "count": 2,
                "ranges": {"baseTimeRange": 300, "rateRange": 0.05}, "seed": 3}},
    {"random": {"jobCounts": 7, "count": 1, "preset": 4, "seed": 9}}
  ]
})";

// A grid and a random entry of ranges of its own only.
constexpr const char* kGrid = R"({
  "configurations": {"grid": {"populationSize": [100, 200], "generationCount": 4, "parentPoolSize": 20,
                              "pmxFrom": 3, "mutationPerMille": {"from": 0, "to": 50, "step": 25}}},
  "instances": [{"random": {"jobCounts": 6, "count": 2, "ranges": {"baseTimeRange": 50, "rateRange": 0.2},
                            "seed": 4}}]
})";

// Random instances of a hard family, shown in the family's fields.
constexpr const char* kFamily = R"({
  "instances": [{"random": {"jobCounts": [20, 25], "count": 3, "preset": 1, "seed": 5,
                            "family": {"kind": "release-bounded", "releaseSpread": 0.5, "shorteningStart": 0.2,
                                       "shorteningEnd": 0.6, "correlated": true}}}]
})";

// A grid of operators and k's values, shown in the operators' fields.
constexpr const char* kOperators = R"({
  "configurations": {"grid": {"populationSize": 100, "generationCount": 3, "parentPoolSize": 20,
                              "crossover": ["cx", "pmx-drawn"], "mutationOperator": "insertion",
                              "selection": ["tournament", "ranked-pairs"],
                              "tournamentSize": {"from": 2, "to": 6, "step": 2}}},
  "instances": [{"random": {"jobCounts": 8, "count": 2, "preset": 3, "seed": 4}}]
})";

// Each value differs from what an untouched field or a preset gives, so an expectation of 700, 9,
// 70, 1 or 5, or a base time of 123, shows that the main window supplied it. Its pmxTo of 3 is set
// alongside pmxFrom, yet the tests below expect only pmxFrom 1 to reach a grid or a field.
MainWindowValues MainWindow() {
  MainWindowValues values;
  values.settings.populationSize = 700;
  values.settings.generationCount = 9;
  values.settings.parentPoolSize = 70;
  values.settings.pmxFrom = 1;
  values.settings.pmxTo = 3;
  values.settings.mutationPerMille = 5;
  values.instance = DefaultJobInstance();
  values.instance.baseTime[0] = 123;
  return values;
}

// Runs the action and returns the StudyError's message, or an empty string when nothing is thrown.
// Any other exception type passes through and fails the calling test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const StudyError& error) {
    return error.what();
  }
  return {};
}

// std::get throws std::bad_variant_access when entry i is not a RandomInstances. The tests pass
// index 2, which in kEveryEntry is the first random entry with a preset.
RandomInstances& RandomAt(StudyDefinition& study, std::size_t i) {
  return std::get<RandomInstances>(study.instances[i]);
}

// Shows each sample study and checks which parts reach the editor's fields and which are only
// counted or named in kept, the parts the fields cannot show.
TEST(StudyEdit, FieldsShowWhatTheyCanAndTheRestIsListedAsKept) {
  const StudyInEditor every = ShowStudy(ParseStudy(kEveryEntry));
  EXPECT_EQ(every.fields.settings, SettingsTexts{});  // two configurations: no grid to show
  // Two listed configurations cannot be written as one set of single values or lists, so they are
  // only counted here.
  EXPECT_EQ(every.kept.listedConfigurations, 2u);
  EXPECT_EQ(every.kept.name, "pula a mutacja");
  EXPECT_EQ(every.kept.inlineInstances, std::vector<std::string>{"z okna"});
  EXPECT_EQ(every.kept.instanceFiles, std::vector<std::string>{"instances/a.json"});
  ASSERT_EQ(every.randomEntry, std::optional<std::size_t>(2));  // the first one with a preset
  // The random fields take entry 2's values: count 5, job counts "8, 10", preset 2 and seed "7".
  EXPECT_TRUE(every.fields.useRandomInstances);
  EXPECT_FALSE(every.fields.useCurrentInstance);
  EXPECT_EQ(every.fields.randomCount, 5);
  EXPECT_EQ(every.fields.randomJobCounts, "8, 10");
  EXPECT_EQ(every.fields.randomPreset, 2);
  EXPECT_EQ(every.fields.randomSeed, "7");
  // Only one random entry reaches the fields. The entry with ranges of its own (baseTimeRange 300)
  // and the later preset 4 entry are kept in that order.
  ASSERT_EQ(every.kept.randomEntries.size(), 2u);
  EXPECT_EQ(every.kept.randomEntries[0].ranges.baseTimeRange, 300);
  EXPECT_EQ(every.kept.randomEntries[1].preset, std::optional<int>(4));
  EXPECT_EQ(every.fields.replicates, 4);
  // The seed is shown as text, so the largest 64-bit value survives unchanged.
  EXPECT_EQ(every.fields.seed, "18446744073709551615");
  EXPECT_EQ(every.fields.methods, (StudyMethods{true, false, true, false}));
  EXPECT_TRUE(every.fields.recordGenerations);
  EXPECT_FALSE(every.kept.Empty());

  // A grid shows as texts. Lists are joined with ", ", the mutation range {0, 50, 25} is written
  // "from:to:step" as "0:50:25", and pmxTo stays empty because pmxFrom is given. The operators the
  // grid omits show as "pmx", "pair-swap", "ranked-pairs" and tournament size "2".
  const StudyInEditor grid = ShowStudy(ParseStudy(kGrid));
  EXPECT_EQ(grid.fields.settings,
            (SettingsTexts{"100, 200", "4", "20", "3", "", "0:50:25", "pmx", "pair-swap", "ranked-pairs", "2"}));
  EXPECT_FALSE(grid.randomEntry);  // ranges of its own: the preset list cannot show them
  EXPECT_FALSE(grid.fields.useRandomInstances);
  EXPECT_EQ(grid.kept.randomEntries.size(), 1u);
  // A grid is not a list, so nothing is counted as listed.
  EXPECT_EQ(grid.kept.listedConfigurations, 0u);

  // A list of one configuration shows as single values.
  StudyDefinition one = ParseStudy(kGrid);
  // A one-item list can be shown in the fields, so it is not counted as kept.
  one.configurations = std::vector<GaSettings>{MainWindow().settings};
  EXPECT_EQ(ShowStudy(one).fields.settings,
            (SettingsTexts{"700", "9", "70", "1", "", "5", "pmx", "pair-swap", "ranked-pairs", "2"}));
  EXPECT_EQ(ShowStudy(one).kept.listedConfigurations, 0u);

  // kOperators gives no pmxFrom or mutation, and they show as "4" and "10" rather than the main
  // window's 1 and 5. ShowStudy takes only the study, so it fills them without the main window.
  const StudyInEditor operators = ShowStudy(ParseStudy(kOperators));
  EXPECT_EQ(operators.fields.settings, (SettingsTexts{"100", "3", "20", "4", "", "10", "cx, pmx-drawn", "insertion",
                                                      "tournament, ranked-pairs", "2:6:2"}));

  // A study the fields made shows whole.
  EXPECT_TRUE(ShowStudy(StudyFromFields(EditorFields{}, MainWindow())).kept.Empty());
}

// A round trip: fields saved exactly as shown must give back the loaded study, its text byte for
// byte, and a file that parses to the same study.
TEST(StudyEdit, UnchangedFieldsSaveTheLoadedStudy) {
  for (const char* text : {kEveryEntry, kGrid, kFamily, kOperators}) {
    SCOPED_TRACE(text);
    const StudyDefinition loaded = ParseStudy(text);
    const StudyInEditor shown = ShowStudy(loaded);
    // EditedStudy receives both the fields as shown and the fields as now; here they are equal, so
    // no part counts as edited.
    const StudyDefinition saved = EditedStudy(loaded, shown, shown.fields, MainWindow());
    EXPECT_EQ(saved, loaded);
    EXPECT_EQ(StudyText(saved), StudyText(loaded));
    // and the saved file loads as the same study again
    EXPECT_EQ(ParseStudy(StudyText(saved)), loaded);
  }
  // The family's fields, changed, give the family they show.
  const StudyDefinition family = ParseStudy(kFamily);
  // Shows a family study, then edits the family fields and checks the saved family.
  const StudyInEditor shownFamily = ShowStudy(family);
  EXPECT_EQ(shownFamily.fields.randomFamily,
            (FamilyTexts{InstanceKind::releaseAndBounded, "0.5", "0.2", "0.6", true}));
  EditorFields edited = shownFamily.fields;
  // The comma in "0,25" is read as a decimal point. The shortening texts are empty because
  // releaseTimes does not read them.
  edited.randomFamily = {InstanceKind::releaseTimes, "0,25", "", "", false};
  const StudyDefinition saved = EditedStudy(family, shownFamily, edited, MainWindow());
  const auto& random = std::get<RandomInstances>(saved.instances.front());
  // Only kind and releaseSpread are set; the other members keep their defaults.
  EXPECT_EQ(random.family, (InstanceFamily{.kind = InstanceKind::releaseTimes, .releaseSpread = 0.25}));
  // The fields as the window read them back may differ from what was shown
  // (a spin box's limit): the part then stays as loaded all the same.
  const StudyDefinition loaded = ParseStudy(kEveryEntry);
  // The change is made to shown.fields, so the fields as shown and as read back both say 3. No
  // edit is seen, and the loaded count of 5 is kept.
  StudyInEditor shown = ShowStudy(loaded);
  shown.fields.randomCount = 3;
  EXPECT_EQ(EditedStudy(loaded, shown, shown.fields, MainWindow()), loaded);
}

// Every case edits one field, and the saved study must equal the loaded one with only the matching
// part changed.
TEST(StudyEdit, EachEditChangesOnlyItsPart) {
  const MainWindowValues mainWindow = MainWindow();
  struct Case {
    const char* what;
    const char* study;
    std::function<void(EditorFields&)> edit;
    std::function<void(StudyDefinition&)> expect;
  };
  const Case cases[] = {
      {"replicates", kEveryEntry, [](EditorFields& f) { f.replicates = 9; },
       [](StudyDefinition& s) { s.replicates = 9; }},
      {"seed", kEveryEntry, [](EditorFields& f) { f.seed = " 5 "; }, [](StudyDefinition& s) { s.seed = 5; }},
      {"methods", kEveryEntry, [](EditorFields& f) { f.methods.hybrid = true; },
       [](StudyDefinition& s) { s.methods.hybrid = true; }},
      {"generations", kEveryEntry, [](EditorFields& f) { f.recordGenerations = false; },
       [](StudyDefinition& s) { s.recordGenerations = false; }},
      {"random count", kEveryEntry, [](EditorFields& f) { f.randomCount = 6; },
       [](StudyDefinition& s) { RandomAt(s, 2).count = 6; }},
      {"random preset", kEveryEntry, [](EditorFields& f) { f.randomPreset = 3; },
       [](StudyDefinition& s) {
         // A new preset also brings that preset's ranges. Preset n uses kInstancePresets[n - 1],
         // so preset 3 takes index 2.
         RandomAt(s, 2).preset = 3;
         RandomAt(s, 2).ranges = kInstancePresets[2].ranges;
       }},
      {"random job counts and seed", kEveryEntry,
       [](EditorFields& f) {
         // "6:8" has no step and becomes IntegerRange{6, 8, 1}. 4294967295 is the largest random
         // seed accepted; 4294967296 is refused below.
         f.randomJobCounts = "6:8";
         f.randomSeed = "4294967295";
       },
       [](StudyDefinition& s) {
         RandomAt(s, 2).jobCounts = IntegerRange{6, 8, 1};
         RandomAt(s, 2).seed = 4294967295u;
       }},
      {"random entry dropped", kEveryEntry, [](EditorFields& f) { f.useRandomInstances = false; },
       [](StudyDefinition& s) { s.instances.erase(s.instances.begin() + 2); }},
      {"current instance added", kEveryEntry, [](EditorFields& f) { f.useCurrentInstance = true; },
       [&](StudyDefinition& s) {
         // The current instance is appended after the existing entries, under
         // kCurrentInstanceName, with the main window's instance.
         s.instances.emplace_back(InlineInstance{kCurrentInstanceName, mainWindow.instance});
       }},
      {"a setting over a list", kEveryEntry, [](EditorFields& f) { f.settings.populationSize = "100, 200"; },
       [](StudyDefinition& s) {
         ConfigurationGrid grid;  // the fields left empty take the main window's values
         // Typing a list into one field replaces the two listed configurations with a single grid.
         // The other numbers come from the main window (9, 70, 1, 5), and the grid names no
         // operator.
         grid.populationSize = std::vector<std::int32_t>{100, 200};
         grid.generationCount = std::vector<std::int32_t>{9};
         grid.parentPoolSize = std::vector<std::int32_t>{70};
         grid.pmxFrom = std::vector<std::int32_t>{1};
         grid.mutationPerMille = std::vector<std::int32_t>{5};
         s.configurations = grid;
       }},
      {"a setting of a grid", kGrid, [](EditorFields& f) { f.settings.mutationPerMille = "0:20:10"; },
       [](StudyDefinition& s) {
         // Only the edited member of the loaded grid changes; its other settings stay as loaded.
         std::get<ConfigurationGrid>(s.configurations).mutationPerMille = IntegerRange{0, 20, 10};
       }},
      {"pmxTo in place of pmxFrom", kGrid,
       [](EditorFields& f) {
         // A typed pmxTo is stored as pmxFrom two lower: 5 and 7 become 3 and 5.
         f.settings.pmxFrom.clear();
         f.settings.pmxTo = "5, 7";
       },
       [](StudyDefinition& s) {
         std::get<ConfigurationGrid>(s.configurations).pmxFrom = std::vector<std::int32_t>{3, 5};
       }},
      {"random entry added after the kept one", kGrid,
       [](EditorFields& f) {
         // kGrid's random entry has ranges of its own and never filled the random fields. The new
         // entry therefore takes the untouched fields: count 5, preset 1 (kInstancePresets[0]) and
         // seed 1, and it is appended after the kept entry.
         f.useRandomInstances = true;
         f.randomJobCounts = "12";
       },
       [](StudyDefinition& s) {
         RandomInstances random;
         random.jobCounts = std::vector<std::int32_t>{12};
         random.count = 5;
         random.preset = 1;
         random.ranges = kInstancePresets[0].ranges;
         random.seed = 1;
         s.instances.emplace_back(random);
       }},
  };
  // Each case runs from a fresh parse. The expectation is applied to a copy of the loaded study,
  // so whole-study equality also proves that nothing else moved.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StudyDefinition loaded = ParseStudy(c.study);
    const StudyInEditor shown = ShowStudy(loaded);
    EditorFields now = shown.fields;
    c.edit(now);
    StudyDefinition expected = loaded;
    c.expect(expected);
    EXPECT_EQ(EditedStudy(loaded, shown, now, mainWindow), expected);
  }
}

// A new study takes every field typed and fills each empty one from the main window.
TEST(StudyEdit, NewStudyFromFieldsTakesTheMainWindowsValuesForEmptyFields) {
  EditorFields fields;
  fields.settings.parentPoolSize = "20, 40";
  fields.settings.pmxTo = "4";
  fields.useCurrentInstance = true;
  fields.randomPreset = 4;
  fields.seed = "77";
  const StudyDefinition study = StudyFromFields(fields, MainWindow());
  const auto& grid = std::get<ConfigurationGrid>(study.configurations);
  // The population field is empty, so the main window's 700 is used.
  EXPECT_EQ(grid.populationSize, IntegerValues(std::vector<std::int32_t>{700}));
  EXPECT_EQ(grid.parentPoolSize, IntegerValues(std::vector<std::int32_t>{20, 40}));
  // The typed pmxTo of 4 is stored as pmxFrom 2, two lower.
  EXPECT_EQ(grid.pmxFrom, IntegerValues(std::vector<std::int32_t>{2}));
  ASSERT_EQ(study.instances.size(), 2u);  // the current instance first, then the random entry
  EXPECT_EQ(std::get<InlineInstance>(study.instances[0]),
            (InlineInstance{kCurrentInstanceName, MainWindow().instance}));
  // Preset 4 takes the ranges of kInstancePresets[3].
  EXPECT_EQ(std::get<RandomInstances>(study.instances[1]).ranges.baseTimeRange,
            kInstancePresets[3].ranges.baseTimeRange);
  EXPECT_EQ(study.seed, 77u);
  // The replicates field was never set and gives 10, not a main window value.
  EXPECT_EQ(study.replicates, 10);
}

// The operators' fields: empty, a new study takes the main window's
// operators; a loaded study shows its own, lists of keys, and keeps them
// when another setting is edited.
TEST(StudyEdit, OperatorsComeFromTheMainWindowOrStayAsLoaded) {
  // The main window's operators are selection 1, crossover 2, mutation 1 and tournament size 4.
  // Empty fields turn each into a one-value list.
  MainWindowValues mainWindow = MainWindow();
  mainWindow.settings.operators = {.selection = 1, .crossover = 2, .mutation = 1};
  mainWindow.settings.tournamentSize = 4;
  EditorFields fields;
  const StudyDefinition made = StudyFromFields(fields, mainWindow);
  const auto& fresh = std::get<ConfigurationGrid>(made.configurations);
  EXPECT_EQ(fresh.crossover, IntegerValues(std::vector<std::int32_t>{2}));
  EXPECT_EQ(fresh.mutationOperator, IntegerValues(std::vector<std::int32_t>{1}));
  EXPECT_EQ(fresh.selection, IntegerValues(std::vector<std::int32_t>{1}));
  EXPECT_EQ(fresh.tournamentSize, IntegerValues(std::vector<std::int32_t>{4}));

  // The same operators are given once as a grid and once as a one-item list. Both must show alike
  // and survive an edit of another setting.
  for (const std::string configurations :
       {R"({"grid": {"crossover": ["ox", "cx"], "mutationOperator": "inversion"}})",
        R"([{"crossover": "ox", "mutationOperator": "inversion"}])"}) {
    SCOPED_TRACE(configurations);
    const StudyDefinition loaded = ParseStudy(R"({"configurations": )" + configurations +
                                              R"(, "instances": [{"random": {"jobCounts": 6, "preset": 1}}]})");
    const StudyInEditor shown = ShowStudy(loaded);
    // The grid form is the JSON object, so its text starts with '{'.
    const bool grid = configurations.front() == '{';
    EXPECT_EQ(shown.fields.settings.crossover, grid ? "ox, cx" : "ox");
    EXPECT_EQ(shown.fields.settings.mutationOperator, "inversion");
    // Neither form names a selection or a tournament size, so the defaults show.
    EXPECT_EQ(shown.fields.settings.selection, "ranked-pairs");
    EXPECT_EQ(shown.fields.settings.tournamentSize, "2");
    EditorFields now = shown.fields;
    now.settings.populationSize = "300";
    // Editing the population turns even the list form into a grid. The operators come from the
    // loaded study, not the main window's selection 1.
    const StudyDefinition edited = EditedStudy(loaded, shown, now, mainWindow);
    const auto& editedGrid = std::get<ConfigurationGrid>(edited.configurations);
    EXPECT_EQ(editedGrid.populationSize, IntegerValues(std::vector<std::int32_t>{300}));
    // Operator keys are stored by index, in the order the error messages list them: pmx 0,
    // pmx-drawn 1, ox 2, cx 3. So "ox, cx" becomes {2, 3}, and inversion becomes 2.
    const std::vector<std::int32_t> crossovers = grid ? std::vector<std::int32_t>{2, 3} : std::vector<std::int32_t>{2};
    EXPECT_EQ(editedGrid.crossover, IntegerValues(crossovers));
    EXPECT_EQ(editedGrid.mutationOperator, IntegerValues(std::vector<std::int32_t>{2}));
    EXPECT_EQ(editedGrid.selection, IntegerValues(std::vector<std::int32_t>{0}));
  }
}

// The operators typed as lists of their keys make the grid's lists, in the
// order typed, and k's values as the numbers' fields give them; the saved
// file names the operators by key and reads back as the same study, whose
// fields show the texts again.
TEST(StudyEdit, OperatorListsTypedMakeTheGridsLists) {
  // Commas, semicolons and spaces all separate keys, and surrounding spaces are ignored.
  EditorFields fields;
  fields.settings.crossover = " cx,ox ;pmx-drawn ";
  fields.settings.mutationOperator = "inversion pair-swap";
  fields.settings.selection = "tournament";
  fields.settings.tournamentSize = "2:6:2";
  const StudyDefinition study = StudyFromFields(fields, MainWindow());
  const auto& grid = std::get<ConfigurationGrid>(study.configurations);
  // The typed order is kept: cx, ox, pmx-drawn become 3, 2, 1. For mutation, pair-swap is 0 and
  // insertion 1, so inversion then pair-swap become 2, 0.
  EXPECT_EQ(grid.crossover, IntegerValues(std::vector<std::int32_t>{3, 2, 1}));
  EXPECT_EQ(grid.mutationOperator, IntegerValues(std::vector<std::int32_t>{2, 0}));
  EXPECT_EQ(grid.selection, IntegerValues(std::vector<std::int32_t>{1}));
  EXPECT_EQ(grid.tournamentSize, IntegerValues(IntegerRange{2, 6, 2}));
  // Three crossovers, two mutations, one selection and tournament sizes 2, 4 and 6 give 3 * 2 * 1
  // * 3 = 18 configurations.
  EXPECT_EQ(ExpandConfigurations(study.configurations).size(), 3u * 2u * 1u * 3u);

  const std::string text = StudyText(study);
  // The file names operators by key. A single selection is written as a plain string, not a
  // one-item array.
  const nlohmann::json written = nlohmann::json::parse(text)["configurations"]["grid"];
  EXPECT_EQ(written["crossover"], nlohmann::json::parse(R"(["cx", "ox", "pmx-drawn"])")) << text;
  EXPECT_EQ(written["selection"], "tournament") << text;
  const StudyDefinition read = ParseStudy(text);
  EXPECT_EQ(read, study);
  const SettingsTexts shown = ShowStudy(read).fields.settings;
  EXPECT_EQ(shown.crossover, "cx, ox, pmx-drawn");
  EXPECT_EQ(shown.mutationOperator, "inversion, pair-swap");
  EXPECT_EQ(shown.selection, "tournament");
  EXPECT_EQ(shown.tournamentSize, "2:6:2");

  // An operator field changed on a loaded study replaces the configurations
  // with the grid of the fields; left as shown, the file stays as it was.
  const StudyDefinition loaded = ParseStudy(kGrid);
  const StudyInEditor before = ShowStudy(loaded);
  EditorFields now = before.fields;
  now.settings.mutationOperator = "insertion, inversion";
  StudyDefinition expected = loaded;
  std::get<ConfigurationGrid>(expected.configurations).mutationOperator = std::vector<std::int32_t>{1, 2};
  EXPECT_EQ(EditedStudy(loaded, before, now, MainWindow()), expected);
  EXPECT_EQ(StudyText(EditedStudy(loaded, before, before.fields, MainWindow())), StudyText(loaded));

  // A word that names no operator of its setting is refused, with the keys it may be.
  for (const auto& [edit, error] : std::initializer_list<std::pair<std::function<void(SettingsTexts&)>, const char*>>{
           {[](SettingsTexts& t) { t.crossover = "pmx, PMX"; },
            "crossover: \"PMX\" is not one of pmx, pmx-drawn, ox, cx"},
           {[](SettingsTexts& t) { t.selection = "roulette"; },
            "selection: \"roulette\" is not one of ranked-pairs, tournament"},
           {[](SettingsTexts& t) { t.mutationOperator = "1"; },
            "mutationOperator: \"1\" is not one of pair-swap, insertion, inversion"},
           {[](SettingsTexts& t) { t.tournamentSize = "two"; }, "tournamentSize: \"two\" is not a whole number"},
       }) {
    // Each case starts from empty fields, so only the edited operator text can cause the refusal.
    EditorFields refused;
    edit(refused.settings);
    EXPECT_EQ(ErrorOf([&] { StudyFromFields(refused, MainWindow()); }), error);
  }
}

// The current instance goes into the study with its kind, release times and shortening bounds, not
// only its base times.
TEST(StudyEdit, TheCurrentInstanceKeepsItsKindAndItsVariantData) {
  MainWindowValues values = MainWindow();
  JobInstance& current = values.instance;
  current.jobCount = 6;
  current.kind = InstanceKind::releaseAndBounded;
  current.releaseTime = {0, 150, 10, 20, 30, 40};
  current.releaseTime[8] = 99;  // beyond the job count: not part of the instance
  current.shorteningStart = 50;
  current.shorteningEnd = 120;
  EditorFields fields;
  fields.useCurrentInstance = true;
  fields.useRandomInstances = false;
  const StudyDefinition study = StudyFromFields(fields, values);
  ASSERT_EQ(study.instances.size(), 1u);
  const JobInstance& kept = std::get<InlineInstance>(study.instances[0]).instance;
  EXPECT_EQ(kept.kind, InstanceKind::releaseAndBounded);
  EXPECT_EQ(kept.jobCount, 6);
  EXPECT_EQ(kept.releaseTime[1], 150.0f);
  EXPECT_EQ(kept.releaseTime[5], 40.0f);
  EXPECT_EQ(kept.releaseTime[8], 0.0f);
  EXPECT_EQ(kept.shorteningStart, 50.0f);
  EXPECT_EQ(kept.shorteningEnd, 120.0f);
  EXPECT_EQ(kept.baseTime[2], current.baseTime[2]);
}

// FamilyOfTexts reads only the texts the kind uses: base none, releaseTimes the spread,
// boundedShortening the two shortening bounds, and releaseAndBounded all three. Empty or unused
// texts give no value, while the correlated flag is always kept.
TEST(FamilyFields, TheKindReadsItsParametersAndShowsThemBack) {
  struct Case {
    FamilyTexts texts;
    FamilyParameters family;
  };
  const Case cases[] = {
      // Fields the kind does not read are not read.
      {{InstanceKind::base, "0,5", "0.2", "x", true}, {InstanceKind::base, {}, {}, {}, true}},
      {{InstanceKind::releaseTimes, "0,5", "0.2", "", false}, {InstanceKind::releaseTimes, 0.5, {}, {}, false}},
      {{InstanceKind::boundedShortening, "x", " 0.2 ", "", false},
       {InstanceKind::boundedShortening, {}, 0.2, {}, false}},
      {{InstanceKind::releaseAndBounded, "1.5", "0,25", "0.75", true},
       {InstanceKind::releaseAndBounded, 1.5, 0.25, 0.75, true}},
  };
  // A comma or a dot works as the decimal mark, and surrounding spaces are trimmed, as in " 0.2 ".
  for (const Case& c : cases) {
    EXPECT_EQ(FamilyOfTexts(c.texts), c.family) << c.texts.releaseSpread;
    // Shown again, the fields read back to the same family.
    EXPECT_EQ(FamilyOfTexts(TextsOfFamily(c.family)), c.family);
    // TextsOfFamily with ',' writes comma decimals, and FamilyOfTexts reads them back to the same
    // family.
    EXPECT_EQ(FamilyOfTexts(TextsOfFamily(c.family, ',')), c.family);
  }
  // Absent values show as empty texts, and 2.0 is written "2" with no decimals.
  EXPECT_EQ(TextsOfFamily({InstanceKind::releaseAndBounded, 0.1, {}, 2.0, false}, ','),
            (FamilyTexts{InstanceKind::releaseAndBounded, "0,1", "", "2", false}));

  // Each error names the field as family.<member>. The texts "0.5x" and "inf" are refused, so
  // trailing characters and infinities are not taken as numbers.
  const auto error = [](FamilyTexts texts) { return ErrorOf([&] { FamilyOfTexts(texts); }); };
  EXPECT_EQ(error({InstanceKind::releaseTimes, "pół", "", "", false}), "family.releaseSpread: \"pół\" is not a number");
  EXPECT_EQ(error({InstanceKind::boundedShortening, "", "0.2", "0.5x", false}),
            "family.shorteningEnd: \"0.5x\" is not a number");
  EXPECT_EQ(error({InstanceKind::boundedShortening, "", "inf", "", false}),
            "family.shorteningStart: \"inf\" is not a number");
}

// Each case edits a field of kGrid into a value the file would refuse. EditedStudy must throw a
// StudyError whose message starts with the text given.
TEST(StudyEdit, FieldsTheFileWouldRefuseAreRefused) {
  const StudyDefinition loaded = ParseStudy(kGrid);
  const StudyInEditor shown = ShowStudy(loaded);
  struct Case {
    std::function<void(EditorFields&)> edit;
    const char* error;
  };
  // For seed "x" the message gives the allowed range, 0 to 18446744073709551615. Only the prefix
  // is compared, so the message for "-1" may go on past the text given.
  const Case cases[] = {
      {[](EditorFields& f) { f.seed = "x"; }, "seed: \"x\" is not a whole number from 0 to 18446744073709551615"},
      {[](EditorFields& f) { f.seed = "-1"; }, "seed: \"-1\" is not a whole number"},
      {[](EditorFields& f) {
         f.useRandomInstances = true;
         f.randomSeed = "4294967296";
       },
       "random seed: \"4294967296\" is not a whole number from 0 to 4294967295"},
      {[](EditorFields& f) { f.settings.pmxTo = "5"; }, "pmxFrom, pmxTo: give one of them, not both"},
      {[](EditorFields& f) { f.settings.populationSize = "a"; }, "populationSize: \"a\" is not a whole number"},
      {[](EditorFields& f) {
         f.useRandomInstances = true;
         f.randomJobCounts = "";
       },
       "jobCounts: give the job counts"},
      {[](EditorFields& f) { f.methods = {false, false, true, true}; }, "methods: needs \"ga\" or \"hybrid\""},
  };
  for (const Case& c : cases) {
    EditorFields now = shown.fields;
    c.edit(now);
    const std::string error = ErrorOf([&] { EditedStudy(loaded, shown, now, MainWindow()); });
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // With no current instance and no random entry, a new study has no instances and is refused.
  EditorFields none;
  none.useRandomInstances = false;
  EXPECT_EQ(ErrorOf([&] { StudyFromFields(none, MainWindow()); }),
            "instances: choose the current instance or random ones");
  // The last entry of a loaded study dropped leaves none.
  const StudyDefinition onlyRandom = ParseStudy(R"({"instances": [{"random": {"jobCounts": 6, "preset": 1}}]})");
  // Dropping the only random entry leaves a loaded study with no instances, which is refused the
  // same way.
  EditorFields dropped = ShowStudy(onlyRandom).fields;
  dropped.useRandomInstances = false;
  EXPECT_EQ(ErrorOf([&] { EditedStudy(onlyRandom, ShowStudy(onlyRandom), dropped, MainWindow()); }),
            "instances: choose the current instance or random ones");
}

// Rebasing rewrites a relative instance path so that, read from the new folder, it still names the
// same file. An absolute path is left as it is.
TEST(StudyEdit, RelativeInstanceFilesAreRebasedToTheNewFolder) {
  struct Case {
    const char* from;
    const char* to;
    const char* path;
    const char* rebased;
  };
  // A trailing slash does not change the folder. "/w" plus "../shared" collapses to "shared", and
  // an empty folder stands for the working folder.
  const Case cases[] = {
      {"/w/a", "/w/b", "instances/x.json", "../a/instances/x.json"},
      {"/w/a", "/w/a/sub", "x.json", "../x.json"},
      {"/w/a", "/w", "../shared/x.json", "shared/x.json"},
      {"/w/a/", "/w/b", "./x.json", "../a/x.json"},
      {"/w/a", "/w/a/", "./x.json", "./x.json"},  // the same folder: as written
      {"/w/a", "/w/b/c", "/data/x.json", "/data/x.json"},
      {"", "sub", "x.json", "../x.json"},  // folders relative to the working folder
      {"a", "b", "x.json", "../a/x.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    StudyDefinition study = ParseStudy(kEveryEntry);
    // Entry 1 of kEveryEntry is the instance file, and only its path is replaced in each case.
    std::get<InstanceFileSource>(study.instances[1]).path = c.path;
    StudyDefinition expected = study;
    std::get<InstanceFileSource>(expected.instances[1]).path = c.rebased;
    // The rest of the study must come back unchanged, so only entry 1's path may differ.
    EXPECT_EQ(RebaseInstanceFiles(study, c.from, c.to), expected);
  }
}

}  // namespace
}  // namespace sched
