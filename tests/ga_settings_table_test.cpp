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

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace sched {
namespace {

constexpr std::int32_t kJobs = 10;

// The defaults with `row` changed alone to the nearest value its rules take
// for 10 jobs: its default plus one, else minus one (a follower moves its
// leader with it).
GaSettings ChangedAlone(const GaSettingRow& row) {
  for (const std::int32_t step : {1, -1}) {
    GaSettings settings;
    const std::int32_t value = row.get(settings) + step;
    const GaSettingRow& leader = LeaderOf(row);
    SetWithFollowers(settings, leader, &leader == &row ? value : value - row.offset);
    if (!FindGaSettingsBreak(settings, std::vector<std::int32_t>{kJobs}, GaSettingsCheck::kWholeRun)) return settings;
  }
  ADD_FAILURE() << row.key << ": neither neighbour of the default is taken";
  return GaSettings{};
}

TEST(GaSettingsTable, KeysAndOptionsAreUniqueAndFollowersFollowALeader) {
  std::set<std::string_view> keys, options, headers;
  for (const GaSettingRow& row : GaSettingRows()) {
    SCOPED_TRACE(std::string(row.key));
    EXPECT_TRUE(keys.insert(row.key).second);
    EXPECT_TRUE(options.insert(row.option).second);
    EXPECT_TRUE(row.option.starts_with("--"));
    EXPECT_FALSE(row.polishCaption.empty() || row.englishCaption.empty() || row.polishShort.empty() ||
                 row.englishShort.empty() || row.polishTip.empty() || row.englishTip.empty());
    EXPECT_EQ(GaSettingRowOf(row.key), &row);
    EXPECT_NE(row.leave, nullptr);
    if (row.Follower()) {
      EXPECT_FALSE(LeaderOf(row).Follower()) << "a follower follows a leader";
      EXPECT_TRUE(row.textHeader.empty()) << "a follower is shown in its leader's text column";
      EXPECT_EQ(row.get(GaSettings{}), LeaderOf(row).get(GaSettings{}) + row.offset);
    } else {
      EXPECT_TRUE(headers.insert(row.textHeader).second);
    }
    const GaSettings changed = ChangedAlone(row);
    EXPECT_NE(row.get(changed), row.get(GaSettings{}));
    EXPECT_EQ(FindGaSettingsBreak(changed, std::vector<std::int32_t>{kJobs}, GaSettingsCheck::kWholeRun),
              std::nullopt);
  }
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
    EXPECT_NE(text.find("\"" + std::string(row.key) + "\": " + std::to_string(row.get(*file.settings))),
              std::string::npos)
        << text;
    const InstanceFile read = ParseInstanceText(text, "x.json");
    ASSERT_TRUE(read.settings.has_value());
    EXPECT_EQ(*read.settings, *file.settings);
  }
}

TEST(GaSettingsTable, AnInstanceFileWithoutARowIsRefusedNamingIt) {
  for (const GaSettingRow& row : GaSettingRows()) {
    InstanceFile file;
    file.instance = DefaultJobInstance();
    file.instance.jobCount = kJobs;
    file.jobsListed = kJobs;
    file.settings = GaSettings{};
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(InstanceFileText(file));
    json["ga"].erase(std::string(row.key));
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
    study.configurations = std::vector<GaSettings>{GaSettings{}, ChangedAlone(row)};
    EXPECT_EQ(ParseStudy(StudyText(study)), study);
    // Each row may be given on its own; a follower stands for its leader.
    const std::string configuration = "{\"" + std::string(row.key) + "\": " +
                                      std::to_string(row.get(ChangedAlone(row))) + "}";
    const StudyDefinition read =
        ParseStudy("{\"configurations\": [" + configuration + "], \"instances\": [{\"random\": {\"jobCounts\": 10}}]}");
    EXPECT_EQ(std::get<std::vector<GaSettings>>(read.configurations), std::vector<GaSettings>{ChangedAlone(row)});
  }
}

TEST(GaSettingsTable, EveryLeaderIsVariedByTheGridAndTellsConfigurationsApart) {
  for (const GridMember& member : kGridMembers) {
    const GaSettingRow& row = *GaSettingRowOf(member.key);
    SCOPED_TRACE(std::string(row.key));
    ConfigurationGrid grid;
    grid.*member.values = std::vector<std::int32_t>{row.get(GaSettings{}), row.get(ChangedAlone(row))};
    StudyDefinition study;
    study.instances.push_back(RandomInstances{});
    study.configurations = grid;
    EXPECT_EQ(ParseStudy(StudyText(study)), study);
    const std::vector<GaSettings> expanded = ExpandConfigurations(grid);
    EXPECT_EQ(expanded, (std::vector<GaSettings>{GaSettings{}, ChangedAlone(row)}));
    EXPECT_NO_THROW(CheckDistinctConfigurations(expanded));
    EXPECT_THROW(CheckDistinctConfigurations({expanded[1], expanded[1]}), StudyError);
  }
  // Every leader has its grid member.
  for (const GaSettingRow& row : GaSettingRows()) {
    if (row.Follower()) continue;
    bool found = false;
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
    const nlohmann::ordered_json ga = nlohmann::ordered_json::parse(ResultsJson({}, header)).at("ga");
    StudySummary summary;
    ConfigurationSummary line;
    line.settings = settings;
    line.method = "ga";
    summary.rows.push_back(line);
    const nlohmann::ordered_json json = SummaryJson(summary)["configurations"][0]["settings"];
    const std::string csv = SummaryCsv(summary);
    const std::string csvHead = csv.substr(0, csv.find('\n'));
    const std::string csvLine = csv.substr(csv.find('\n') + 1);
    std::string keys = "configuration", values = "0";
    std::size_t i = 0;
    for (const GaSettingRow& each : GaSettingRows()) {
      ASSERT_LT(i, ga.size());
      EXPECT_EQ(std::next(ga.begin(), static_cast<std::ptrdiff_t>(i))->get<std::int32_t>(), each.get(settings));
      EXPECT_EQ(std::next(ga.items().begin(), static_cast<std::ptrdiff_t>(i)).key(), each.key);
      EXPECT_EQ(json.at(std::string(each.key)).get<std::int32_t>(), each.get(settings));
      keys += "," + std::string(each.key);
      values += "," + std::to_string(each.get(settings));
      ++i;
    }
    EXPECT_EQ(ga.size(), GaSettingRows().size());
    EXPECT_EQ(csvHead.substr(0, keys.size() + 1), keys + ",");
    EXPECT_EQ(csvLine.substr(0, values.size() + 1), values + ",");
  }
}

TEST(GaSettingsTable, ChartLabelsNameTheChangedRowInBothLanguages) {
  for (const GaSettingRow& row : GaSettingRows()) {
    const GaSettings changed = ChangedAlone(row);
    const std::vector<GaSettings> configurations{GaSettings{}, changed};
    std::vector<std::string> varied;
    for (const GaSettingRow* r : VariedSettings(configurations)) varied.emplace_back(r->key);
    EXPECT_NE(std::find(varied.begin(), varied.end(), row.key), varied.end()) << row.key;
    for (const CaptionLanguage language : {CaptionLanguage::polish, CaptionLanguage::english}) {
      const std::string label = VariedSettingsLabels(configurations, language)[1];
      const std::string named = std::string(ShortName(row, language)) + " " + std::to_string(row.get(changed)) +
                                std::string(row.unit);
      EXPECT_NE(label.find(named), std::string::npos) << label;
    }
  }
  EXPECT_EQ(VariedSettingsLabels(std::vector<GaSettings>{GaSettings{}}, CaptionLanguage::english),
            std::vector<std::string>{"configuration 0"});
}

TEST(GaSettingsTable, AConfigurationDescribedInBothLanguages) {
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
    texts[row.key] = std::to_string(row.get(ChangedAlone(row)));
    GaSettings settings;
    EXPECT_EQ(ApplySettingsTexts(texts, settings, kJobs), std::vector<SettingCorrection>{});
    EXPECT_EQ(settings, ChangedAlone(row));
  }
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
  struct Case {
    GaSettings settings;
    GaSettingsCheck check;
    std::string english, polish, englishWindow;
  };
  const auto with = [](std::string_view key, std::int32_t value) {
    GaSettings s;
    GaSettingRowOf(key)->set(s, value);
    return s;
  };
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
         GaSettings s;
         SetWithFollowers(s, *GaSettingRowOf("pmxFrom"), 8);
         return s;
       }(),
       GaSettingsCheck::kWholeRun,
       "pmxFrom 8 breaks the rule \"from 0 to n - 3 for n = 10 jobs\" (the window would make it 4)",
       "PMX od 8 wykracza poza zakres od 0 do 7 (n − 3 dla n = 10 zadań).",
       "PMX from 8 lies outside the range from 0 to 7 (n − 3 for n = 10 jobs)."},
  };
  for (const Case& c : cases) {
    const std::optional<GaSettingsBreak> broken =
        FindGaSettingsBreak(c.settings, std::vector<std::int32_t>{kJobs}, c.check);
    ASSERT_TRUE(broken.has_value()) << c.english;
    EXPECT_EQ(EnglishBreakText(*broken), c.english);
    EXPECT_EQ(WindowBreakText(*broken, CaptionLanguage::polish), c.polish);
    EXPECT_EQ(WindowBreakText(*broken, CaptionLanguage::english), c.englishWindow);
  }
}

}  // namespace
}  // namespace sched
