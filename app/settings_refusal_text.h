#pragma once
// Refused genetic algorithm settings in words: a refusal of the run's own
// check (solvers/run_settings_check.h, whose Polish wording lives beside it)
// and a broken rule of the window's parameter fields (ga_settings_rules.h).
// English for the command line and study files; Polish for the windows.

#include "app/ga_settings_rules.h"
#include "app/ga_settings_table.h"
#include "solvers/run_settings_check.h"

#include <string>

namespace sched {

// "the genetic algorithm cannot run: three times the parent pool must be less
// than the population (3 * 40 >= 100)", with no full stop at the end.
std::string EnglishRefusalText(const SettingsRefusal& refusal);

// "parentPoolSize 500 breaks the rule "from 10 to 0.2 x populationSize" (the
// window would make it 400)", with no full stop at the end.
std::string EnglishBreakText(const GaSettingsBreak& broken);

// "Pula rodzicielska 500 jest za duża: przy wielkości populacji 2000 może
// wynosić najwyżej 400 (0,2 · 2000).", a whole sentence.
std::string PolishBreakText(const GaSettingsBreak& broken);

// The windows' sentence in their language: PolishBreakText, or in English
// with the settings table's English captions ("Parent pool 500 is too large:
// with a population size of 2000 it may be at most 400 (0.2 · 2000).").
std::string WindowBreakText(const GaSettingsBreak& broken, CaptionLanguage language);

}  // namespace sched
