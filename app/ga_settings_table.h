#pragma once
// The genetic algorithm's settings, one row each: the member of GaSettings,
// the key that names it in files (instance files, study files, results
// headers, summaries), the command line's option, its captions in Polish and
// English, and its rules. Everything that lists the settings iterates this
// table: the files' readers and writers, the options of `solve`, the study's
// grid and its distinctness check, summaries, the study table and the chart
// labels. A new setting is its member in solvers/ga_settings.h, its use in the
// solver, and its row here (and, when a study may vary it, its values in
// ConfigurationGrid).
//
// Values are whole numbers. A setting may follow another one (pmxTo is
// always pmxFrom + 2): files and the command line may give either, a study
// varies the one it follows, and the summaries show the two as one "pmx"
// column in text. A setting that chooses (an operator from
// solvers/genetic_operator_table.h) is a row of kind kChoice whose value is
// the row index of its operator table and whose text, in files and on the
// command line, is the operator's key ("ox"); SettingValueText,
// SettingValueJson and SettingValueOfText convert between the two.
//
// The operator rows came after the files: a row marked omittedAtDefault may
// be missing from a file (it then holds its default), and every writer
// leaves it out while it holds its default, so that a file, a header or a
// table of the program's own GA reads and is written as before.

#include "app/caption_language.h"
#include "app/ga_settings_rules.h"
#include "solvers/ga_settings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

enum class GaSettingKind { kNumber, kChoice };

// One value of a choosing row: its key in files and on the command line, and
// its names.
struct SettingChoice {
  std::string_view key;
  std::string_view polishName;
  std::string_view englishName;
};


struct GaSettingRow {
  std::string_view key = {};             // "populationSize"
  GaSettingKind kind = GaSettingKind::kNumber;
  std::int32_t (*get)(const GaSettings&) = nullptr;
  void (*set)(GaSettings&, std::int32_t) = nullptr;
  std::string_view option = {};          // solve's option, "--population"
  std::string_view optionHelp = {};      // its help line in English
  // Captions: the study editor's field ("Wielkość populacji"), the short name
  // of chart labels whose capital form heads the study table's column
  // ("populacja"; "Populacja"), the name in a configuration's description
  // ("pula rodzicielska"), the study table's column tip, and the unit written
  // after a value ("‰").
  std::string_view polishCaption = {};
  std::string_view englishCaption = {};
  std::string_view polishShort = {};
  std::string_view englishShort = {};
  std::string_view polishPhrase = {};
  std::string_view englishPhrase = {};
  std::string_view polishTip = {};
  std::string_view englishTip = {};
  std::string_view unit = {};
  std::string_view textHeader = {};      // summarize's text column; "" for a follower (shown with its leader)
  // A follower's value is the leader's + offset; -1: the row leads itself.
  int follows = -1;
  std::int32_t offset = 0;
  // The row whose value this row's rule depends on (the pool's bound, on the
  // population), or -1: when that one is given and this one is not, this
  // row's rule runs on the value in force, as when tabbing through the fields.
  int dependsOn = -1;
  // The value rule of the window's field: `value` typed and the field left,
  // with the settings in force and `jobCount` jobs; corrects as the field does.
  void (*leave)(GaSettings&, std::int32_t value, std::int32_t jobCount) = nullptr;
  // The row's rules (ga_settings_rules.h), checked in row order; nullptr: any value.
  std::optional<GaSettingsBreak> (*broken)(const GaSettings&, std::span<const std::int32_t> jobCounts,
                                           GaSettingsCheck check) = nullptr;
  // kChoice: the values, value i being choices()[i].
  std::span<const SettingChoice> (*choices)() = nullptr;
  // Left out of files, headers and tables while it holds its default, and
  // its default when a file leaves it out.
  bool omittedAtDefault = false;

  bool Follower() const { return follows >= 0; }
};

// The value rules of the rows (the window's fields, ga_settings_rules.h).
void LeavePopulation(GaSettings& settings, std::int32_t value, std::int32_t jobCount);
void LeaveGenerations(GaSettings& settings, std::int32_t value, std::int32_t jobCount);
void LeavePool(GaSettings& settings, std::int32_t value, std::int32_t jobCount);
void LeavePmxFrom(GaSettings& settings, std::int32_t value, std::int32_t jobCount);
void LeavePmxTo(GaSettings& settings, std::int32_t value, std::int32_t jobCount);
void LeaveTournamentSize(GaSettings& settings, std::int32_t value, std::int32_t jobCount);

// The operators of solvers/genetic_operator_table.h as choices.
std::span<const SettingChoice> CrossoverChoices();
std::span<const SettingChoice> MutationChoices();
std::span<const SettingChoice> SelectionChoices();

template <std::int32_t GaOperators::*Member>
constexpr std::int32_t GetOperator(const GaSettings& settings) {
  return settings.operators.*Member;
}

template <std::int32_t GaOperators::*Member>
constexpr void SetOperator(GaSettings& settings, std::int32_t value) {
  settings.operators.*Member = value;
}

// A choice is made from a list, not typed: it is kept as chosen.
template <std::int32_t GaOperators::*Member>
constexpr void LeaveOperator(GaSettings& settings, std::int32_t value, std::int32_t) {
  settings.operators.*Member = value;
}

// A choice outside its list (which no file or option can give, but a
// program could) is refused.
template <std::int32_t GaOperators::*Member, std::span<const SettingChoice> (*Choices)(), GaSettingsBreak::Rule kRule>
std::optional<GaSettingsBreak> ChoiceRowBreak(const GaSettings& settings, std::span<const std::int32_t>,
                                              GaSettingsCheck) {
  return ChoiceBreak(kRule, settings.operators.*Member, static_cast<std::int32_t>(Choices().size()));
}

template <std::int32_t GaSettings::*Member>
constexpr std::int32_t GetMember(const GaSettings& settings) {
  return settings.*Member;
}

template <std::int32_t GaSettings::*Member>
constexpr void SetMember(GaSettings& settings, std::int32_t value) {
  settings.*Member = value;
}

// The value rule of a setting that takes any value as typed.
template <std::int32_t GaSettings::*Member>
constexpr void LeaveAsTyped(GaSettings& settings, std::int32_t value, std::int32_t) {
  settings.*Member = value;
}

// The rows, in the order of the window's fields.
inline constexpr std::array kGaSettingRows{
    GaSettingRow{
        .key = "populationSize",
        .get = GetMember<&GaSettings::populationSize>,
        .set = SetMember<&GaSettings::populationSize>,
        .option = "--population",
        .optionHelp = "Population size, at least 50 [5000]",
        .polishCaption = "Wielkość populacji",
        .englishCaption = "Population size",
        .polishShort = "populacja",
        .englishShort = "population",
        .polishPhrase = "populacja",
        .englishPhrase = "population",
        .polishTip = "Wielkość populacji tej konfiguracji",
        .englishTip = "Population size of this configuration",
        .textHeader = "population",
        .leave = LeavePopulation,
        .broken = PopulationSizeRowBreak,
    },
    GaSettingRow{
        .key = "generationCount",
        .get = GetMember<&GaSettings::generationCount>,
        .set = SetMember<&GaSettings::generationCount>,
        .option = "--generations",
        .optionHelp = "Number of generations, at least 2 [20]",
        .polishCaption = "Liczba pokoleń",
        .englishCaption = "Number of generations",
        .polishShort = "pokolenia",
        .englishShort = "generations",
        .polishPhrase = "pokolenia",
        .englishPhrase = "generations",
        .polishTip = "Liczba pokoleń tej konfiguracji",
        .englishTip = "Number of generations of this configuration",
        .textHeader = "generations",
        .leave = LeaveGenerations,
        .broken = GenerationCountRowBreak,
    },
    GaSettingRow{
        .key = "parentPoolSize",
        .get = GetMember<&GaSettings::parentPoolSize>,
        .set = SetMember<&GaSettings::parentPoolSize>,
        .option = "--pool",
        .optionHelp = "Parent pool, 10 to 0.2 * population [1000]",
        .polishCaption = "Pula rodzicielska",
        .englishCaption = "Parent pool",
        .polishShort = "pula",
        .englishShort = "pool",
        .polishPhrase = "pula rodzicielska",
        .englishPhrase = "parent pool",
        .polishTip = "Wielkość puli rodzicielskiej tej konfiguracji",
        .englishTip = "Parent pool size of this configuration",
        .textHeader = "pool",
        .dependsOn = 0,
        .leave = LeavePool,
        .broken = ParentPoolRowBreak,
    },
    GaSettingRow{
        .key = "pmxFrom",
        .get = GetMember<&GaSettings::pmxFrom>,
        .set = SetMember<&GaSettings::pmxFrom>,
        .option = "--pmx-from",
        .optionHelp = "First crossover point, 0 to n-3; the second follows at +2 [4]",
        .polishCaption = "PMX od",
        .englishCaption = "PMX from",
        .polishShort = "PMX od",
        .englishShort = "PMX from",
        .polishPhrase = "PMX od",
        .englishPhrase = "PMX from",
        .polishTip = "Początek odcinka krzyżowania PMX",
        .englishTip = "Start of the PMX crossover segment",
        .textHeader = "pmx",
        .leave = LeavePmxFrom,
        .broken = CrossoverRowBreak,
    },
    GaSettingRow{
        .key = "pmxTo",
        .get = GetMember<&GaSettings::pmxTo>,
        .set = SetMember<&GaSettings::pmxTo>,
        .option = "--pmx-to",
        .optionHelp = "Second crossover point, 3 to n-1; the first follows at -2 [6]",
        .polishCaption = "PMX do",
        .englishCaption = "PMX to",
        .polishShort = "PMX do",
        .englishShort = "PMX to",
        .polishPhrase = "do",
        .englishPhrase = "to",
        .polishTip = "Koniec odcinka krzyżowania PMX",
        .englishTip = "End of the PMX crossover segment",
        .follows = 3,
        .offset = 2,
        .leave = LeavePmxTo,
    },
    GaSettingRow{
        .key = "mutationPerMille",
        .get = GetMember<&GaSettings::mutationPerMille>,
        .set = SetMember<&GaSettings::mutationPerMille>,
        .option = "--mutation",
        .optionHelp = "Mutation chance per pair, in thousandths [10]",
        .polishCaption = "Mutacja [‰]",
        .englishCaption = "Mutation [‰]",
        .polishShort = "mutacja",
        .englishShort = "mutation",
        .polishPhrase = "mutacja",
        .englishPhrase = "mutation",
        .polishTip = "Prawdopodobieństwo mutacji w promilach",
        .englishTip = "Mutation probability in per mille",
        .unit = "‰",
        .textHeader = "mutation",
        .leave = LeaveAsTyped<&GaSettings::mutationPerMille>,
    },
    GaSettingRow{
        .key = "crossover",
        .kind = GaSettingKind::kChoice,
        .get = GetOperator<&GaOperators::crossover>,
        .set = SetOperator<&GaOperators::crossover>,
        .option = "--crossover",
        .optionHelp = "Crossover: pmx (at --pmx-from), pmx-drawn, ox or cx [pmx]",
        .polishCaption = "Krzyżowanie",
        .englishCaption = "Crossover",
        .polishShort = "krzyżowanie",
        .englishShort = "crossover",
        .polishPhrase = "krzyżowanie",
        .englishPhrase = "crossover",
        .polishTip = "Operator krzyżowania tej konfiguracji",
        .englishTip = "Crossover operator of this configuration",
        .textHeader = "crossover",
        .leave = LeaveOperator<&GaOperators::crossover>,
        .broken = ChoiceRowBreak<&GaOperators::crossover, CrossoverChoices, GaSettingsBreak::Rule::crossoverInTable>,
        .choices = CrossoverChoices,
        .omittedAtDefault = true,
    },
    GaSettingRow{
        .key = "mutationOperator",
        .kind = GaSettingKind::kChoice,
        .get = GetOperator<&GaOperators::mutation>,
        .set = SetOperator<&GaOperators::mutation>,
        .option = "--mutation-operator",
        .optionHelp = "Mutation: pair-swap, insertion or inversion [pair-swap]",
        .polishCaption = "Mutacja",
        .englishCaption = "Mutation",
        .polishShort = "operator mutacji",
        .englishShort = "mutation operator",
        .polishPhrase = "operator mutacji",
        .englishPhrase = "mutation operator",
        .polishTip = "Operator mutacji tej konfiguracji",
        .englishTip = "Mutation operator of this configuration",
        .textHeader = "mutation op",
        .leave = LeaveOperator<&GaOperators::mutation>,
        .broken = ChoiceRowBreak<&GaOperators::mutation, MutationChoices, GaSettingsBreak::Rule::mutationInTable>,
        .choices = MutationChoices,
        .omittedAtDefault = true,
    },
    GaSettingRow{
        .key = "selection",
        .kind = GaSettingKind::kChoice,
        .get = GetOperator<&GaOperators::selection>,
        .set = SetOperator<&GaOperators::selection>,
        .option = "--selection",
        .optionHelp = "Parent selection: ranked-pairs or tournament [ranked-pairs]",
        .polishCaption = "Selekcja",
        .englishCaption = "Selection",
        .polishShort = "selekcja",
        .englishShort = "selection",
        .polishPhrase = "selekcja",
        .englishPhrase = "selection",
        .polishTip = "Selekcja rodziców tej konfiguracji",
        .englishTip = "Parent selection of this configuration",
        .textHeader = "selection",
        .leave = LeaveOperator<&GaOperators::selection>,
        .broken = ChoiceRowBreak<&GaOperators::selection, SelectionChoices, GaSettingsBreak::Rule::selectionInTable>,
        .choices = SelectionChoices,
        .omittedAtDefault = true,
    },
    GaSettingRow{
        .key = "tournamentSize",
        .get = GetMember<&GaSettings::tournamentSize>,
        .set = SetMember<&GaSettings::tournamentSize>,
        .option = "--tournament-size",
        .optionHelp = "k of the tournament selection, at least 1 [2]",
        .polishCaption = "Wielkość turnieju k",
        .englishCaption = "Tournament size k",
        .polishShort = "turniej",
        .englishShort = "tournament",
        .polishPhrase = "turniej k =",
        .englishPhrase = "tournament k =",
        .polishTip = "Liczba kandydatów turnieju (k) tej konfiguracji",
        .englishTip = "Tournament size (k) of this configuration",
        .textHeader = "k",
        .leave = LeaveTournamentSize,
        .broken = TournamentSizeRowBreak,
        .omittedAtDefault = true,
    },
};

inline constexpr std::size_t kGaSettingCount = kGaSettingRows.size();

inline std::span<const GaSettingRow> GaSettingRows() { return kGaSettingRows; }

// The row named `key`, or nullptr.
const GaSettingRow* GaSettingRowOf(std::string_view key);

// The index of `row` in GaSettingRows().
std::size_t GaSettingIndex(const GaSettingRow& row);

// The row that `row` follows, or `row` itself.
const GaSettingRow& LeaderOf(const GaSettingRow& row);

// The rows that follow `leader`.
std::vector<const GaSettingRow*> FollowersOf(const GaSettingRow& leader);

// A value as text ("5000", "ox") and as JSON (5000, "ox").
std::string SettingValueText(const GaSettingRow& row, std::int32_t value);
nlohmann::ordered_json SettingValueJson(const GaSettingRow& row, std::int32_t value);

// A value from its text: a number's as the window's fields read it, a
// choice's by its key. Throws EConvertError ("'8x' is not a valid integer
// value", "'ux' is not one of pmx, pmx-drawn, ox, cx").
std::int32_t SettingValueOfText(const GaSettingRow& row, const std::string& text);

// The index of the choice with `key`, or nothing (also for a number's row).
std::optional<std::int32_t> ChoiceOfKey(const GaSettingRow& row, std::string_view key);

// A choice's keys in a list: "pmx, pmx-drawn, ox, cx".
std::string ChoiceKeysText(const GaSettingRow& row);

// Whether `row` is written for `settings`: always, unless it is
// omittedAtDefault and holds its default.
bool Written(const GaSettingRow& row, const GaSettings& settings);

// The rows a table of `configurations` carries: each row written for at
// least one of them, in the table's order.
std::vector<const GaSettingRow*> WrittenRows(std::span<const GaSettings> configurations);

// The settings with `leader` set to `value` and every row that follows it
// set after it (pmxTo = pmxFrom + 2).
void SetWithFollowers(GaSettings& settings, const GaSettingRow& leader, std::int32_t value);

// Whether `a` and `b` hold the same value of every row.
bool SameSettings(const GaSettings& a, const GaSettings& b);

// The row's texts in `language`.
std::string_view Caption(const GaSettingRow& row, CaptionLanguage language);
std::string_view ShortName(const GaSettingRow& row, CaptionLanguage language);
std::string_view ColumnTip(const GaSettingRow& row, CaptionLanguage language);

// A configuration in words: "populacja 5000, pokolenia 20, pula rodzicielska
// 1000, PMX od 4 do 6, mutacja 10‰" (a follower joins its leader with a space;
// a row omitted at its default is named only when it differs from it).
std::string SettingsDescription(const GaSettings& settings, CaptionLanguage language);

// "Populacja" from "populacja": the first letter (ASCII) as a capital.
std::string Capitalized(std::string_view text);

}  // namespace sched
