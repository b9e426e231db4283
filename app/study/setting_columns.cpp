/*
 * Chooses the settings a summary shows as columns and formats one configuration's cell for such a
 * column, folding each varied row into its leader so a leader and its followers share one column.
 */
#include "app/study/setting_columns.h"

#include "app/study/varied_settings_label.h"

#include <algorithm>

namespace sched {

std::vector<const GaSettingRow*> SummarySettingColumns(const StudySummary& summary) {
  std::vector<GaSettings> configurations;
  for (const ConfigurationSummary& row : summary.rows) configurations.push_back(row.settings);
  const std::vector<const GaSettingRow*> varied = VariedSettings(configurations);
  std::vector<const GaSettingRow*> columns;
  for (const GaSettingRow* row : varied) {
    const GaSettingRow* leader = &LeaderOf(*row);
    // A leader with no text header gets no column, even when its values vary.
    if (leader->textHeader.empty()) continue;
    // Several varied rows can share one leader; the find keeps one column per leader, placed where
    // its first varied row came.
    if (std::find(columns.begin(), columns.end(), leader) == columns.end()) columns.push_back(leader);
  }
  return columns;
}

std::string SummarySettingCell(const GaSettingRow& leader, const GaSettings& settings) {
  std::string cell = SettingValueText(leader, leader.get(settings));
  for (const GaSettingRow* follower : FollowersOf(leader)) {
    cell.append("-").append(SettingValueText(*follower, follower->get(settings)));
  }
  return cell;
}

}  // namespace sched
