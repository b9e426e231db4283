// The table of the genetic algorithm's settings: every row is carried by
// every file and table that lists the settings, under its own key, so that
// a setting added to the table needs no other change to be written and read.
// Each row is changed alone to a value of its own (a neighbour of its
// default that its rules take for 10 jobs) and followed through the
// instance file, the study file (list and grid), the results header and the
// summary tables; and its rules' refusals are worded in both languages.

#include "app/ga_settings_table.h"
#include "app/instance_file.h"
#include "app/results_file.h"
#include "app/settings_refusal_text.h"
#include "app/settings_texts.h"
#include "app/study/configuration_rules.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/summary_tables.h"
#include "app/study/varied_settings_label.h"
#include "model/errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sched {
namespace {

// Every rule check, instance file and text here uses 10 jobs; rules that depend on n, such as the
// PMX range n − 3 = 7, are judged against this count, so a neighbour taken here is only known to
// be taken for 10 jobs.
constexpr std::int32_t kJobs = 10;

// The defaults with `row` changed alone to the nearest value its rules take
// for 10 jobs: its default plus one, else minus one (a follower moves its
// leader with it).
GaSettings ChangedAlone(const GaSettingRow& row) {
  // The upper neighbour is tried first and the lower only when the rules refuse it; each pass
  // starts from fresh defaults, so the refused attempt leaves nothing behind.
  for (const std::int32_t step : {1, -1}) {
    GaSettings settings;
    // The wanted value for `row` itself, even when `row` is a follower whose value is set through
    // its leader.
    const std::int32_t value = row.get(settings) + step;
    const GaSettingRow& leader = LeaderOf(row);
    // A follower is moved through its leader: the leader gets value − offset, and SetWithFollowers
    // carries the follower to value. For a follower 2 above its leader and a wanted value of 7,
    // the leader is set to 5.
    SetWithFollowers(settings, leader, &leader == &row ? value : value - row.offset);
    // No break found (std::nullopt) under the whole-run check means the neighbour is taken.
    if (!FindGaSettingsBreak(settings, std::vector<std::int32_t>{kJobs}, GaSettingsCheck::kWholeRun)) return settings;
  }
  // Reached only when both neighbours break a rule; the test fails, but the defaults are returned
  // so the caller's own expectations still run and report.
  ADD_FAILURE() << row.key << ": neither neighbour of the default is taken";
  return GaSettings{};
}

// insert(...).second is false for a value already in the set, so each of the three sets catches a
// repeated key, option or text header.
TEST(GaSettingsTable, KeysAndOptionsAreUniqueAndFollowersFollowALeader) {
  std::set<std::string_view> keys, options, headers;
  for (const GaSettingRow& row : GaSettingRows()) {
    SCOPED_TRACE(std::string(row.key));
    EXPECT_TRUE(keys.insert(row.key).second);
    EXPECT_TRUE(options.insert(row.option).second);
    EXPECT_TRUE(row.option.starts_with("--"));
    EXPECT_FALSE(row.polishCaption.empty() || row.englishCaption.empty() || row.polishShort.empty() ||
                 row.englishShort.empty() || row.polishTip.empty() || row.englishTip.empty());
    // The lookup must give back the table's own row, compared by address.
    EXPECT_EQ(GaSettingRowOf(row.key), &row);
    EXPECT_NE(row.leave, nullptr);
    if (row.Follower()) {
      EXPECT_FALSE(LeaderOf(row).Follower()) << "a follower follows a leader";
      EXPECT_TRUE(row.textHeader.empty()) << "a follower is shown in its leader's text column";
      // The defaults already keep each follower at its leader plus offset, so moving a leader with
      // SetWithFollowers starts from a consistent pair.
      EXPECT_EQ(row.get(GaSettings{}), LeaderOf(row).get(GaSettings{}) + row.offset);
    } else {
      // Only leaders have a text column, and no two leaders share a header.
      EXPECT_TRUE(headers.insert(row.textHeader).second);
    }
    // ChangedAlone must really move the row and still give settings the whole-run check takes for
    // 10 jobs.
    const GaSettings changed = ChangedAlone(row);
    EXPECT_NE(row.get(changed), row.get(GaSettings{}));
    EXPECT_EQ(FindGaSettingsBreak(changed, std::vector<std::int32_t>{kJobs}, GaSettingsCheck::kWholeRun),
              std::nullopt);
  }
  // A key not in the table gives nullptr rather than a row.
  EXPECT_EQ(GaSettingRowOf("noSuchSetting"), nullptr);
}

TEST(GaSettingsTable, EveryRowRoundTripsThroughTheInstanceFile) {
  for (const GaSettingRow& row : GaSettingRows()) {
    SCOPED_TRACE(std::string(row.key));
    InstanceFile file;
    file.instance = DefaultJobInstance();
    file.instance.jobCount = kJobs;
    file.jobsListed = kJobs;
    file.settings = ChangedAlone(row);
    const std::string text = InstanceFileText(file);
    // The text must hold the key, then a colon and one space, then the value's JSON, so each row
    // is written as `"key": value`.
    EXPECT_NE(text.find("\"" + std::string(row.key) + "\": " + SettingValueJson(row, row.get(*file.settings)).dump()),
              std::string::npos)
        << text;
    const InstanceFile read = ParseInstanceText(text, "x.json");
    ASSERT_TRUE(read.settings.has_value());
    // Reading back must restore the whole settings, not only the changed row.
    EXPECT_EQ(*read.settings, *file.settings);
  }
}

// A row that came after the files may be left out and then holds its
// default; any other is required.
TEST(GaSettingsTable, AnInstanceFileWithoutARowIsRefusedNamingItUnlessTheRowMayBeLeftOut) {
  // The file written still has every row, so removing one key tests the parser's handling of
  // exactly that absence.
  for (const GaSettingRow& row : GaSettingRows()) {
    InstanceFile file;
    file.instance = DefaultJobInstance();
    file.instance.jobCount = kJobs;
    file.jobsListed = kJobs;
    file.settings = ChangedAlone(row);
    // ordered_json keeps the written key order, so the file dumped back differs only by the erased
    // key.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(InstanceFileText(file));
    // Without this guard, erasing a row that was never written would test nothing.
    ASSERT_TRUE(json["ga"].contains(std::string(row.key))) << row.key;
    json["ga"].erase(std::string(row.key));
    // The removed row was the only one off its default, so a row that may be left out reads back
    // as exactly GaSettings{}.
    if (row.omittedAtDefault) {
      EXPECT_EQ(ParseInstanceText(json.dump(2), "x.json").settings, GaSettings{}) << row.key;
      continue;
    }
    // Any other missing row must throw InstanceFileError naming the key; a parse that returns
    // counts as a failure.
    try {
      ParseInstanceText(json.dump(2), "x.json");
      ADD_FAILURE() << row.key << " missing was taken";
    } catch (const InstanceFileError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string(row.key)), std::string::npos) << error.what();
    }
  }
}

TEST(GaSettingsTable, EveryRowRoundTripsThroughTheStudyFile) {
  for (const GaSettingRow& row : GaSettingRows()) {
    SCOPED_TRACE(std::string(row.key));
    StudyDefinition study;
    study.instances.push_back(RandomInstances{});
    // Two configurations, the defaults and the changed one, so the list form holds more than one
    // entry.
    study.configurations = std::vector<GaSettings>{GaSettings{}, ChangedAlone(row)};
    EXPECT_EQ(ParseStudy(StudyText(study)), study);
    // Each row may be given on its own; a follower stands for its leader.
    const std::string configuration = "{\"" + std::string(row.key) + "\": " +
                                      SettingValueJson(row, row.get(ChangedAlone(row))).dump() + "}";
    // A minimal study text: one configuration naming only this row, and one random-instances entry
    // with jobCounts 10. Every unnamed row keeps its default, so the result must equal
    // ChangedAlone(row); for a follower, its key alone must move its leader too.
    const StudyDefinition read =
        ParseStudy("{\"configurations\": [" + configuration + "], \"instances\": [{\"random\": {\"jobCounts\": 10}}]}");
    EXPECT_EQ(std::get<std::vector<GaSettings>>(read.configurations), std::vector<GaSettings>{ChangedAlone(row)});
  }
}

TEST(GaSettingsTable, EveryLeaderIsVariedByTheGridAndTellsConfigurationsApart) {
  for (const GridMember& member : kGridMembers) {
    // Dereferenced unchecked: each grid member's key must name a table row.
    const GaSettingRow& row = *GaSettingRowOf(member.key);
    SCOPED_TRACE(std::string(row.key));
    ConfigurationGrid grid;
    // member.values points to a member of ConfigurationGrid; that member's list is set to the
    // default value, then the changed one.
    grid.*member.values = std::vector<std::int32_t>{row.get(GaSettings{}), row.get(ChangedAlone(row))};
    StudyDefinition study;
    study.instances.push_back(RandomInstances{});
    study.configurations = grid;
    EXPECT_EQ(ParseStudy(StudyText(study)), study);
    // One member varied over two values expands to two configurations in the listed order: the
    // defaults first, then the changed row.
    const std::vector<GaSettings> expanded = ExpandConfigurations(grid);
    EXPECT_EQ(expanded, (std::vector<GaSettings>{GaSettings{}, ChangedAlone(row)}));
    EXPECT_NO_THROW(CheckDistinctConfigurations(expanded));
    // The same configuration twice is refused with StudyError.
    EXPECT_THROW(CheckDistinctConfigurations({expanded[1], expanded[1]}), StudyError);
  }
  // Every leader has its grid member.
  for (const GaSettingRow& row : GaSettingRows()) {
    // Followers are varied through their leaders, so only leaders need a grid member.
    if (row.Follower()) continue;
    bool found = false;
    // A linear search over kGridMembers; found stays true once a key matches.
    for (const GridMember& member : kGridMembers) found = found || member.key == row.key;
    EXPECT_TRUE(found) << row.key;
  }
}

TEST(GaSettingsTable, TheResultsHeaderAndTheSummaryTablesCarryEveryRowInTableOrder) {
  for (const GaSettingRow& row : GaSettingRows()) {
    SCOPED_TRACE(std::string(row.key));
    const GaSettings settings = ChangedAlone(row);
    ResultsHeader header;
    header.settings = settings;
    // Results with no runs still carry the header, and its "ga" object holds the settings.
    const nlohmann::ordered_json ga = nlohmann::ordered_json::parse(ResultsJson({}, header)).at("ga");
    StudySummary summary;
    ConfigurationSummary line;
    line.settings = settings;
    line.method = "ga";
    summary.rows.push_back(line);
    // The settings object of the summary JSON's first configuration, the one row pushed above.
    const nlohmann::ordered_json json = SummaryJson(summary)["configurations"][0]["settings"];
    const std::string csv = SummaryCsv(summary);
    // Split at the first newline: the CSV's column names, then everything after as the data line.
    const std::string csvHead = csv.substr(0, csv.find('\n'));
    const std::string csvLine = csv.substr(csv.find('\n') + 1);
    // The CSV is expected to begin with a "configuration" column holding 0 for the only summary
    // row, followed by one column per carried setting.
    std::string keys = "configuration", values = "0";
    // Counts only the carried rows, so it is each row's position in the ordered "ga" object.
    std::size_t i = 0;
    for (const GaSettingRow& each : GaSettingRows()) {
      // A row left out at its default is carried when it is the one changed.
      if (each.omittedAtDefault && &each != &row) {
        EXPECT_FALSE(ga.contains(std::string(each.key))) << each.key;
        EXPECT_FALSE(json.contains(std::string(each.key))) << each.key;
        continue;
      }
      ASSERT_LT(i, ga.size());
      // The i-th entry's value and key must match this row, so the JSON follows table order and
      // not, say, alphabetical order.
      EXPECT_EQ(*std::next(ga.begin(), static_cast<std::ptrdiff_t>(i)), SettingValueJson(each, each.get(settings)));
      EXPECT_EQ(std::next(ga.items().begin(), static_cast<std::ptrdiff_t>(i)).key(), each.key);
      EXPECT_EQ(json.at(std::string(each.key)), SettingValueJson(each, each.get(settings)));
      keys += "," + std::string(each.key);
      values += "," + SettingValueText(each, each.get(settings));
      ++i;
    }
    // No key beyond the carried rows may appear in "ga".
    EXPECT_EQ(ga.size(), i);
    // Compared with the comma after the last setting, so a shorter key list cannot pass as a
    // prefix of a longer one, and further columns must follow.
    EXPECT_EQ(csvHead.substr(0, keys.size() + 1), keys + ",");
    EXPECT_EQ(csvLine.substr(0, values.size() + 1), values + ",");
  }
}

TEST(GaSettingsTable, ChartLabelsNameTheChangedRowInBothLanguages) {
  for (const GaSettingRow& row : GaSettingRows()) {
    const GaSettings changed = ChangedAlone(row);
    const std::vector<GaSettings> configurations{GaSettings{}, changed};
    std::vector<std::string> varied;
    // VariedSettings returns the rows that differ between the configurations; the changed row must
    // be among them.
    for (const GaSettingRow* r : VariedSettings(configurations)) varied.emplace_back(r->key);
    EXPECT_NE(std::find(varied.begin(), varied.end(), row.key), varied.end()) << row.key;
    for (const CaptionLanguage language : {CaptionLanguage::polish, CaptionLanguage::english}) {
      // Label 1 belongs to the changed configuration.
      const std::string label = VariedSettingsLabels(configurations, language)[1];
      // Expected fragment: short name, a space, the value text, then the unit with no space
      // between.
      const std::string named = std::string(ShortName(row, language)) + " " +
                                SettingValueText(row, row.get(changed)) + std::string(row.unit);
      EXPECT_NE(label.find(named), std::string::npos) << label;
    }
  }
  // With a single configuration nothing varies, and the label falls back to its number.
  EXPECT_EQ(VariedSettingsLabels(std::vector<GaSettings>{GaSettings{}}, CaptionLanguage::english),
            std::vector<std::string>{"configuration 0"});
}

TEST(GaSettingsTable, AConfigurationDescribedInBothLanguages) {
  // Pins the defaults and the order of the described fields in each language.
  EXPECT_EQ(SettingsDescription(GaSettings{}, CaptionLanguage::polish),
            "populacja 5000, pokolenia 20, pula rodzicielska 1000, PMX od 4 do 6, mutacja 10‰");
  EXPECT_EQ(SettingsDescription(GaSettings{}, CaptionLanguage::english),
            "population 5000, generations 20, parent pool 1000, PMX from 4 to 6, mutation 10‰");
}

TEST(GaSettingsTable, TextsGoThroughEachRowsValueRuleInTableOrder) {
  // Each row's text alone, as typed into its field: the leave rule of the row.
  for (const GaSettingRow& row : GaSettingRows()) {
    SCOPED_TRACE(std::string(row.key));
    GaSettingsTexts texts;
    // Only this row's text is given; every other row keeps the value already in `settings`, its
    // default.
    texts[row.key] = SettingValueText(row, row.get(ChangedAlone(row)));
    GaSettings settings;
    // No correction is expected, because ChangedAlone's value is taken for 10 jobs.
    EXPECT_EQ(ApplySettingsTexts(texts, settings, kJobs), std::vector<SettingCorrection>{});
    EXPECT_EQ(settings, ChangedAlone(row));
  }
  // generationCount "1" breaks "at least 2" and is corrected to 20 with flag true. populationSize
  // "100" draws no correction, but it leaves the kept parentPoolSize of 1000 above 0.2 × 100 = 20,
  // so that row, never typed, is corrected to 20 with flag false. Corrections come in table order.
  GaSettingsTexts bad;
  bad["generationCount"] = "1";
  bad["populationSize"] = "100";
  GaSettings settings;
  EXPECT_EQ(ApplySettingsTexts(bad, settings, kJobs),
            (std::vector<SettingCorrection>{{"generationCount", "1", 20, true}, {"parentPoolSize", "1000", 20, false}}));
}

// Refusals are data, worded by each front end: English on the command line
// and in files, Polish in the windows, and the windows in English with the
// table's English captions.
TEST(GaSettingsTable, RefusalsAreWordedInEachLanguage) {
  // Each case: the settings, the check to run, and the expected command-line English, Polish
  // window and English window texts.
  struct Case {
    GaSettings settings;
    GaSettingsCheck check;
    std::string english, polish, englishWindow;
  };
  // Sets one row without moving its followers, so "pmxTo" 9 breaks the follower rule while pmxFrom
  // stays at 4.
  const auto with = [](std::string_view key, std::int32_t value) {
    GaSettings s;
    GaSettingRowOf(key)->set(s, value);
    return s;
  };
  // A pool of 500 with a population of 2000 exceeds 0.2 × 2000 = 400, so it is refused as too
  // large and the window would make it 400.
  GaSettings pool = with("parentPoolSize", 500);
  pool.populationSize = 2000;
  const Case cases[] = {
      {with("populationSize", 20), GaSettingsCheck::kWholeRun,
       "populationSize 20 breaks the rule \"at least 50\" (the window would make it 5000)",
       "Wielkość populacji 20 jest za mała: musi wynosić co najmniej 50.",
       "Population size 20 is too small: it must be at least 50."},
      {with("generationCount", 1), GaSettingsCheck::kWholeRun,
       "generationCount 1 breaks the rule \"at least 2\" (the window would make it 20)",
       "Liczba pokoleń 1 jest za mała: musi wynosić co najmniej 2.",
       "Number of generations 1 is too small: it must be at least 2."},
      {pool, GaSettingsCheck::kWholeRun,
       "parentPoolSize 500 breaks the rule \"from 10 to 0.2 x populationSize\" (the window would make it 400)",
       "Pula rodzicielska 500 jest za duża: przy wielkości populacji 2000 może wynosić najwyżej 400 (0,2 · 2000).",
       "Parent pool 500 is too large: with a population size of 2000 it may be at most 400 (0.2 · 2000)."},
      {with("parentPoolSize", 9), GaSettingsCheck::kEachField,
       "parentPoolSize 9 breaks the rule \"from 10 to 0.2 x populationSize for some population\"",
       "Pula rodzicielska 9 jest za mała: musi wynosić co najmniej 10.",
       "Parent pool 9 is too small: it must be at least 10."},
      {with("pmxTo", 9), GaSettingsCheck::kWholeRun, "pmxTo 9 must be pmxFrom + 2 = 6",
       "PMX do 9 musi wynosić PMX od + 2 = 6.", "PMX to 9 must be PMX from + 2 = 6."},
      {[] {
         // Set with followers, so the follower rule holds and the break is the range rule, 0 to n
         // − 3 = 7 for 10 jobs.
         GaSettings s;
         SetWithFollowers(s, *GaSettingRowOf("pmxFrom"), 8);
         return s;
       }(),
       GaSettingsCheck::kWholeRun,
       "pmxFrom 8 breaks the rule \"from 0 to n - 3 for n = 10 jobs\" (the window would make it 4)",
       "PMX od 8 wykracza poza zakres od 0 do 7 (n − 3 dla n = 10 zadań).",
       "PMX from 8 lies outside the range from 0 to 7 (n − 3 for n = 10 jobs)."},
      {with("tournamentSize", 0), GaSettingsCheck::kEachField,
       "tournamentSize 0 breaks the rule \"at least 1\" (the window would make it 2)",
       "Wielkość turnieju k 0 jest za mała: musi wynosić co najmniej 1.",
       "Tournament size k 0 is too small: it must be at least 1."},
      {with("crossover", 4), GaSettingsCheck::kEachField, "crossover 4 names no operator (0 to 3)",
       "Krzyżowanie: nie ma operatora numer 4 (są od 0 do 3).",
       "Crossover: there is no operator number 4 (0 to 3)."},
      {with("mutationOperator", -1), GaSettingsCheck::kWholeRun, "mutationOperator -1 names no operator (0 to 2)",
       "Mutacja: nie ma operatora numer -1 (są od 0 do 2).", "Mutation: there is no operator number -1 (0 to 2)."},
  };
  // Each case must break a rule under its own check; the kEachField cases word the pool rule "for
  // some population", since no population is fixed.
  for (const Case& c : cases) {
    const std::optional<GaSettingsBreak> broken =
        FindGaSettingsBreak(c.settings, std::vector<std::int32_t>{kJobs}, c.check);
    // ASSERT, since the break is dereferenced below.
    ASSERT_TRUE(broken.has_value()) << c.english;
    EXPECT_EQ(EnglishBreakText(*broken), c.english);
    EXPECT_EQ(WindowBreakText(*broken, CaptionLanguage::polish), c.polish);
    EXPECT_EQ(WindowBreakText(*broken, CaptionLanguage::english), c.englishWindow);
  }
}

// The operators are written by their keys, and only when they leave the
// default: the program's own GA is written as it always was.
TEST(GaSettingsTable, DefaultOperatorsAreLeftOutAndOthersWrittenByKey) {
  GaSettings chosen;
  chosen.operators = {.selection = 1, .crossover = 2, .mutation = 2};
  chosen.tournamentSize = 5;
  const auto instanceText = [](const GaSettings& settings) {
    InstanceFile file;
    file.instance = DefaultJobInstance();
    file.instance.jobCount = kJobs;
    file.jobsListed = kJobs;
    file.settings = settings;
    return InstanceFileText(file);
  };
  const auto headerText = [](const GaSettings& settings) {
    ResultsHeader header;
    header.settings = settings;
    return ResultsJson({}, header);
  };
  const auto summaryCsv = [](const GaSettings& settings) {
    StudySummary summary;
    ConfigurationSummary line;
    line.settings = settings;
    line.method = "ga";
    summary.rows.push_back(line);
    return SummaryCsv(summary);
  };
  const auto studyText = [](const GaSettings& settings) {
    StudyDefinition study;
    study.instances.push_back(RandomInstances{});
    study.configurations = std::vector<GaSettings>{settings};
    return StudyText(study);
  };
  using Text = std::function<std::string(const GaSettings&)>;
  // Each of the four writers is run on the defaults and on `chosen`.
  for (const Text& text : {Text(instanceText), Text(headerText), Text(summaryCsv), Text(studyText)}) {
    const std::string plain = text(GaSettings{});
    const std::string operators = text(chosen);
    // "pmx\"" includes the closing quote, so it matches a written value "pmx" and not the keys
    // pmxFrom or pmxTo.
    for (const char* word : {"crossover", "mutationOperator", "selection", "tournamentSize", "ranked-pairs", "pmx\""}) {
      EXPECT_EQ(plain.find(word), std::string::npos) << word << " in\n" << plain;
    }
    // Every operator key and chosen value must appear once the operators leave their defaults.
    for (const char* word : {"crossover", "mutationOperator", "selection", "tournamentSize", "ox", "inversion",
                             "tournament"}) {
      EXPECT_NE(operators.find(word), std::string::npos) << word << " missing from\n" << operators;
    }
  }
  // Pins the exact layout in the instance file: four-space indent, one key per line in this order,
  // tournamentSize last with no trailing comma.
  EXPECT_NE(instanceText(chosen).find("\"crossover\": \"ox\",\n    \"mutationOperator\": \"inversion\",\n"
                                      "    \"selection\": \"tournament\",\n    \"tournamentSize\": 5\n"),
            std::string::npos)
      << instanceText(chosen);
  // The keys read back to the same indices.
  EXPECT_EQ(ParseInstanceText(instanceText(chosen), "x.json").settings, chosen);
  // Operator parts follow the default description only for operators that were chosen.
  EXPECT_EQ(SettingsDescription(chosen, CaptionLanguage::english),
            "population 5000, generations 20, parent pool 1000, PMX from 4 to 6, mutation 10‰, crossover ox, "
            "mutation operator inversion, selection tournament, tournament k = 5");
}

// A choice is named by its key everywhere; any other word, or a number, is
// refused naming the setting and the keys.
TEST(GaSettingsTable, AnUnknownOperatorIsRefusedEverywhere) {
  for (const GaSettingRow& row : GaSettingRows()) {
    // Only choice rows are named by keys.
    if (row.kind != GaSettingKind::kChoice) continue;
    SCOPED_TRACE(std::string(row.key));
    const std::string keys = ChoiceKeysText(row);
    // The key of choice 1 reads as 1.
    EXPECT_EQ(SettingValueOfText(row, std::string(row.choices()[1].key)), 1);
    // A near-miss word, a bare number and an empty text are each refused with one exact message
    // listing the keys.
    for (const std::string bad : {"PMX2", "1", ""}) {
      try {
        SettingValueOfText(row, bad);
        ADD_FAILURE() << bad << " taken";
      } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + bad + "' is not one of " + keys);
      }
    }
    // In JSON, "\"PMX2\"" is a string and "1" a number; both are refused.
    for (const std::string bad : {"\"PMX2\"", "1"}) {
      InstanceFile file;
      file.instance = DefaultJobInstance();
      file.instance.jobCount = kJobs;
      file.jobsListed = kJobs;
      file.settings = GaSettings{};
      nlohmann::ordered_json json = nlohmann::ordered_json::parse(InstanceFileText(file));
      // Replaces this row's value in the written "ga" object.
      json["ga"][std::string(row.key)] = nlohmann::ordered_json::parse(bad);
      try {
        ParseInstanceText(json.dump(2), "x.json");
        ADD_FAILURE() << bad << " taken";
      } catch (const InstanceFileError& error) {
        EXPECT_NE(std::string(error.what()).find(std::string(row.key)), std::string::npos) << error.what();
        // The message quotes the bad value as written in JSON, quotes included for the string.
        EXPECT_NE(std::string(error.what()).find(bad + " is not one of " + keys), std::string::npos) << error.what();
      }
      // The list form, then a grid whose first entry is a valid key and whose second is bad.
      for (const std::string& configurations :
           {"[{\"" + std::string(row.key) + "\": " + bad + "}]",
            "{\"grid\": {\"" + std::string(row.key) + "\": [\"" + std::string(row.choices()[0].key) + "\", " + bad + "]}}"}) {
        try {
          ParseStudy("{\"configurations\": " + configurations + ", \"instances\": [{\"random\": {\"jobCounts\": 10}}]}");
          ADD_FAILURE() << configurations << " taken";
        } catch (const StudyError& error) {
          // "configurations[0].crossover: ..." or "configurations.grid.crossover[1]: ..."
          EXPECT_NE(std::string(error.what()).find("." + std::string(row.key)), std::string::npos) << error.what();
          // The message carries the bad value after the path's colon.
          EXPECT_NE(std::string(error.what()).find(": " + bad + " is not one of " + keys), std::string::npos)
              << error.what();
        }
      }
    }
  }
}

// A grid of crossovers by mutations: every pair once, the mutation turning
// fastest, written back by keys.
TEST(GaSettingsTable, AGridOfOperatorsExpandsEveryPairAndIsWrittenByKeys) {
  const StudyDefinition study = ParseStudy(
      "{\"configurations\": {\"grid\": {\"crossover\": [\"pmx\", \"ox\", \"cx\"], "
      "\"mutationOperator\": [\"pair-swap\", \"insertion\", \"inversion\"]}}, "
      "\"instances\": [{\"random\": {\"jobCounts\": 10}}]}");
  const std::vector<GaSettings> expanded = ExpandConfigurations(study.configurations);
  // 3 crossovers × 3 mutations = 9 configurations.
  ASSERT_EQ(expanded.size(), 9u);
  // The indices of "pmx", "ox" and "cx", as the grid's keys read.
  const std::int32_t crossovers[] = {0, 2, 3};
  for (std::size_t c = 0; c < 3; ++c) {
    for (std::int32_t m = 0; m < 3; ++m) {
      GaSettings expected;
      expected.operators.crossover = crossovers[c];
      expected.operators.mutation = m;
      // The mutation turns fastest: "ox" with "insertion" sits at 1 × 3 + 1 = 4.
      EXPECT_EQ(expanded[c * 3 + static_cast<std::size_t>(m)], expected);
    }
  }
  EXPECT_NO_THROW(CheckDistinctConfigurations(expanded));
  const std::string text = StudyText(study);
  const nlohmann::ordered_json grid = nlohmann::ordered_json::parse(text)["configurations"]["grid"];
  EXPECT_EQ(grid["crossover"], nlohmann::ordered_json::parse(R"(["pmx", "ox", "cx"])"));
  EXPECT_EQ(grid["mutationOperator"], nlohmann::ordered_json::parse(R"(["pair-swap", "insertion", "inversion"])"));
  // Selection was not varied and stays at its default, so it is not written.
  EXPECT_EQ(text.find("\"selection\""), std::string::npos) << text;
  // The study written by keys reads back equal.
  EXPECT_EQ(ParseStudy(text), study);
}

}  // namespace
}  // namespace sched
