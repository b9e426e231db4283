#pragma once
// The settings a summary shows as columns: each leading row of the settings
// table with a text header whose value, or a follower's, differs between the
// configurations; a cell holds the leader's value and its followers'
// ("4-6"). summarize's text, LaTeX and Markdown tables and the HTML report
// share them.

#include "app/ga_settings_table.h"
#include "app/study/study_summary.h"

#include <string>
#include <vector>

namespace sched {

std::vector<const GaSettingRow*> SummarySettingColumns(const StudySummary& summary);

std::string SummarySettingCell(const GaSettingRow& leader, const GaSettings& settings);

}  // namespace sched
