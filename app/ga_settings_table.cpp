/*
 * Lookups and conversions over the settings table kGaSettingRows: finding a row by key, resolving
 * which row follows which, turning values into file text or JSON and back, deciding which rows are
 * written, and wording a configuration. The operator tables are turned into choice lists once, on
 * first use, and kept in function-local statics, so the spans returned stay valid. The Leave
 * functions are the rows' value rules: each passes a typed value through ga_settings_rules.h. The
 * pool's and the crossover's rules read the settings already in force, so the order in which
 * fields are left changes their result.
 */
#include "app/ga_settings_table.h"

#include "app/conversions.h"
#include "model/errors.h"
#include "solvers/genetic_operator_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sched {

namespace {

// Keeps the operator rows' order, so choice i is operator row i; this is why a kChoice value is
// the operator table's row index.
template <class Operator>
std::vector<SettingChoice> ChoicesOf(std::span<const OperatorRow<Operator>> rows) {
  std::vector<SettingChoice> choices;
  for (const OperatorRow<Operator>& row : rows) choices.push_back({row.key, row.polishName, row.englishName});
  return choices;
}

}  // namespace

std::span<const SettingChoice> CrossoverChoices() {
  // Built once on the first call; the span returned refers to this static vector for the rest of
  // the run.
  static const std::vector<SettingChoice> choices = ChoicesOf(CrossoverRows());
  return choices;
}

std::span<const SettingChoice> MutationChoices() {
  static const std::vector<SettingChoice> choices = ChoicesOf(MutationRows());
  return choices;
}

std::span<const SettingChoice> SelectionChoices() {
  static const std::vector<SettingChoice> choices = ChoicesOf(ParentSelectionRows());
  return choices;
}

// Linear search with exact key comparison; an unknown key gives nullptr, which callers must check.
const GaSettingRow* GaSettingRowOf(std::string_view key) {
  for (const GaSettingRow& row : kGaSettingRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

// Pointer difference, so `row` must be an element of kGaSettingRows itself, not a copy.
std::size_t GaSettingIndex(const GaSettingRow& row) { return static_cast<std::size_t>(&row - kGaSettingRows.data()); }

const GaSettingRow& LeaderOf(const GaSettingRow& row) {
  // `follows` is a table index: pmxTo follows 3, so its leader is pmxFrom.
  return row.Follower() ? kGaSettingRows[static_cast<std::size_t>(row.follows)] : row;
}

std::vector<const GaSettingRow*> FollowersOf(const GaSettingRow& leader) {
  std::vector<const GaSettingRow*> followers;
  const int index = static_cast<int>(GaSettingIndex(leader));
  for (const GaSettingRow& row : kGaSettingRows) {
    if (row.follows == index) followers.push_back(&row);
  }
  return followers;
}

std::string SettingValueText(const GaSettingRow& row, std::int32_t value) {
  if (row.kind == GaSettingKind::kChoice) {
    const std::span<const SettingChoice> choices = row.choices();
    // A value outside the choice table is written as its number instead of failing.
    if (value >= 0 && static_cast<std::size_t>(value) < choices.size()) {
      return std::string(choices[static_cast<std::size_t>(value)].key);
    }
  }
  return std::to_string(value);
}

nlohmann::ordered_json SettingValueJson(const GaSettingRow& row, std::int32_t value) {
  // Choices become JSON strings ("ox"); numbers stay JSON integers.
  if (row.kind == GaSettingKind::kChoice) return SettingValueText(row, value);
  return value;
}

std::optional<std::int32_t> ChoiceOfKey(const GaSettingRow& row, std::string_view key) {
  // A number's row never matches, so SettingValueOfText throws its list error only for choosing
  // rows.
  if (row.kind != GaSettingKind::kChoice) return std::nullopt;
  const std::span<const SettingChoice> choices = row.choices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].key == key) return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

std::string ChoiceKeysText(const GaSettingRow& row) {
  std::string text;
  if (row.kind != GaSettingKind::kChoice) return text;
  // The separator goes before every key but the first: keys pmx and ox give "pmx, ox".
  for (const SettingChoice& choice : row.choices()) text.append(text.empty() ? "" : ", ").append(choice.key);
  return text;
}

std::int32_t SettingValueOfText(const GaSettingRow& row, const std::string& text) {
  // Number rows parse through StrToInt, whose error passes through unchanged.
  if (row.kind == GaSettingKind::kNumber) return StrToInt(text);
  if (const std::optional<std::int32_t> index = ChoiceOfKey(row, text)) return *index;
  throw EConvertError(text, " is not one of " + ChoiceKeysText(row));
}

bool Written(const GaSettingRow& row, const GaSettings& settings) {
  // The default is whatever a default-constructed GaSettings holds.
  return !row.omittedAtDefault || row.get(settings) != row.get(GaSettings{});
}

std::vector<const GaSettingRow*> WrittenRows(std::span<const GaSettings> configurations) {
  std::vector<const GaSettingRow*> rows;
  for (const GaSettingRow& row : kGaSettingRows) {
    // With no configurations, only the rows never omitted are kept; otherwise a row is kept when
    // any configuration writes it.
    if (std::any_of(configurations.begin(), configurations.end(), [&](const GaSettings& s) { return Written(row, s); }) ||
        (configurations.empty() && !row.omittedAtDefault)) {
      rows.push_back(&row);
    }
  }
  return rows;
}

void SetWithFollowers(GaSettings& settings, const GaSettingRow& leader, std::int32_t value) {
  leader.set(settings, value);
  for (const GaSettingRow* follower : FollowersOf(leader)) {
    // Leader first, then each follower at value + offset: pmxFrom 4 sets pmxTo 6.
    follower->set(settings, static_cast<std::int32_t>(static_cast<std::int64_t>(value) + follower->offset));
  }
}

bool SameSettings(const GaSettings& a, const GaSettings& b) {
  // Compares through each row's getter, so only members that have a row count.
  for (const GaSettingRow& row : kGaSettingRows) {
    if (row.get(a) != row.get(b)) return false;
  }
  return true;
}

void LeavePopulation(GaSettings& s, std::int32_t value, std::int32_t) { s.populationSize = PopulationSizeValue(value); }

void LeaveGenerations(GaSettings& s, std::int32_t value, std::int32_t) {
  s.generationCount = GenerationCountValue(value);
}

void LeavePool(GaSettings& s, std::int32_t value, std::int32_t) {
  // Bound by the population already in `s`: pool 1000 is kept against 5000, but becomes 800
  // against 4000.
  s.parentPoolSize = ParentPoolValue(value, s.populationSize);
}

void LeaveTournamentSize(GaSettings& s, std::int32_t value, std::int32_t) {
  s.tournamentSize = TournamentSizeValue(value);
}

void LeavePmxFrom(GaSettings& s, std::int32_t value, std::int32_t jobCount) {
  // Both ends are written because a refused start resets the pair: with 10 jobs, 4 gives (4, 6), 9
  // gives (4, 6) too.
  const CrossoverPair pair = CrossoverStartValue(value, s.pmxTo, jobCount);
  s.pmxFrom = pair.from;
  s.pmxTo = pair.to;
}

void LeavePmxTo(GaSettings& s, std::int32_t value, std::int32_t jobCount) {
  const CrossoverPair pair = CrossoverEndValue(value, s.pmxFrom, jobCount);
  s.pmxFrom = pair.from;
  s.pmxTo = pair.to;
}

std::string_view Caption(const GaSettingRow& row, CaptionLanguage language) {
  // Any language but english gets the Polish text.
  return language == CaptionLanguage::english ? row.englishCaption : row.polishCaption;
}

std::string_view ShortName(const GaSettingRow& row, CaptionLanguage language) {
  return language == CaptionLanguage::english ? row.englishShort : row.polishShort;
}

std::string_view ColumnTip(const GaSettingRow& row, CaptionLanguage language) {
  return language == CaptionLanguage::english ? row.englishTip : row.polishTip;
}

std::string SettingsDescription(const GaSettings& settings, CaptionLanguage language) {
  std::string text;
  for (const GaSettingRow& row : kGaSettingRows) {
    if (!Written(row, settings)) continue;
    // A follower joins with a space, giving "PMX od 4 do 6"; the unit follows the value with no
    // space ("10‰").
    if (!text.empty()) text += row.Follower() ? " " : ", ";
    text.append(language == CaptionLanguage::english ? row.englishPhrase : row.polishPhrase).append(" ");
    text += SettingValueText(row, row.get(settings));
    text += row.unit;
  }
  return text;
}

std::string Capitalized(std::string_view text) {
  std::string capital(text);
  // Only ASCII a to z is raised; a text starting with a multibyte UTF-8 letter comes back
  // unchanged.
  if (!capital.empty() && capital[0] >= 'a' && capital[0] <= 'z') capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
  return capital;
}

}  // namespace sched
