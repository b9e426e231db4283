#pragma once
// Which of the genetic algorithm's settings differ between a study's
// configurations, for everything that names configurations by them: the
// charts' labels here, and summarize's text columns.
//
// The names of a study's configurations in its charts: the settings that
// differ, each with its short name (ga_settings_table.h) and value, e.g.
// "pula 500, mutacja 25‰" (in English "pool 500, mutation 25‰"). Settings all
// configurations share say nothing about which line is which and are left
// out. When no setting differs the name is "konfiguracja N"; two
// configurations with the same settings get their number after the name.

#include "app/ga_settings_table.h"
#include "solvers/ga_settings.h"

#include <span>
#include <string>
#include <vector>

namespace sched {

// The rows of the settings table whose values differ between
// `configurations`, in the table's order.
std::vector<const GaSettingRow*> VariedSettings(std::span<const GaSettings> configurations);

// One name per configuration, in the order given; texts in UTF-8.
std::vector<std::string> VariedSettingsLabels(std::span<const GaSettings> configurations,
                                              CaptionLanguage language = CaptionLanguage::polish);

}  // namespace sched
