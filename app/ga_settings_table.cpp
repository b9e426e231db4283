#include "app/ga_settings_table.h"

#include <array>
#include <stdexcept>

namespace sched {

const GaSettingRow* GaSettingRowOf(std::string_view key) {
  for (const GaSettingRow& row : kGaSettingRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

std::size_t GaSettingIndex(const GaSettingRow& row) { return static_cast<std::size_t>(&row - kGaSettingRows.data()); }

const GaSettingRow& LeaderOf(const GaSettingRow& row) {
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

std::string SettingValueText(const GaSettingRow&, std::int32_t value) { return std::to_string(value); }

nlohmann::ordered_json SettingValueJson(const GaSettingRow&, std::int32_t value) { return value; }

void SetWithFollowers(GaSettings& settings, const GaSettingRow& leader, std::int32_t value) {
  leader.set(settings, value);
  for (const GaSettingRow* follower : FollowersOf(leader)) {
    follower->set(settings, static_cast<std::int32_t>(static_cast<std::int64_t>(value) + follower->offset));
  }
}

bool SameSettings(const GaSettings& a, const GaSettings& b) {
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
  s.parentPoolSize = ParentPoolValue(value, s.populationSize);
}

void LeavePmxFrom(GaSettings& s, std::int32_t value, std::int32_t jobCount) {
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
    if (!text.empty()) text += row.Follower() ? " " : ", ";
    text.append(language == CaptionLanguage::english ? row.englishPhrase : row.polishPhrase).append(" ");
    text += SettingValueText(row, row.get(settings));
    text += row.unit;
  }
  return text;
}

std::string Capitalized(std::string_view text) {
  std::string capital(text);
  if (!capital.empty() && capital[0] >= 'a' && capital[0] <= 'z') capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
  return capital;
}

}  // namespace sched
