#pragma once
// The genetic algorithm's settings from a file go through the rules of the
// window's parameter fields, and a value the window would correct is refused
// rather than corrected, so a file never means other settings than it says.
// Instance files and study configurations share these rules.
//
// The rules, in the order of the window's fields:
//   populationSize   at least 50                       ("los")
//   generationCount  at least 2                        ("lpokolen")
//   parentPoolSize   10 .. populationSize * 0.2,       ("prodzicielska")
//                    with kEachField for the largest population
//   pmxFrom          0 .. n - 3 for every job count n, ("pmx1")
//                    pmxTo = pmxFrom + 2
//   mutationPerMille any integer                       ("pmutacji")
//   crossover, mutationOperator, selection: a row of its operator table
//   tournamentSize   at least 1 (the Opcje dialog's field: below 1 becomes 2)
// The value rules below are the numbers of the window's fields: each takes
// the value typed and returns the value the field keeps. The window's field
// rules (field_rules.h) add the texts; the checks here and the command line
// call the value rules alone, so they cannot drift apart.
//
// The pool's upper bound depends on the population: the window keeps the
// pool when the population changes, so a window's state, and the instance
// file saved from it, may hold a pool above it (a run then refuses to
// start). Instance files therefore check each field on its own
// (kEachField); a study, whose configurations must run, checks the bound too.
//
// A broken rule is data (GaSettingsBreak); settings_refusal_text.h words it
// in English for files and the command line, in Polish for the window.

#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sched {

// Population size left: below 50 becomes 5000.
std::int32_t PopulationSizeValue(std::int32_t population);
// Generation count left: below 2 becomes 20.
std::int32_t GenerationCountValue(std::int32_t generationCount);
// Parent pool left: kept when 10 <= pool <= population * 0.2 (the product in
// extended precision, 0.2 being the double nearest it); otherwise that
// product truncated toward zero (which may equal the pool refused: 9 for a
// population of 45, so a refusal is told by ParentPoolTaken, not by the value).
bool ParentPoolTaken(std::int32_t pool, std::int32_t population);
std::int32_t ParentPoolValue(std::int32_t pool, std::int32_t population);

struct CrossoverPair {
  std::int32_t from;
  std::int32_t to;
  bool operator==(const CrossoverPair&) const = default;
};
// The pair a refused point or a new job count restores: n/2 - 1, n/2 + 1.
CrossoverPair CrossoverReset(std::int32_t jobCount);
// Crossover start left: taken when 0 <= from <= n - 3 and from differs from
// the pair's end in force; the pair is then (from, from + 2), otherwise
// CrossoverReset.
bool CrossoverStartTaken(std::int32_t from, std::int32_t toInForce, std::int32_t jobCount);
CrossoverPair CrossoverStartValue(std::int32_t from, std::int32_t toInForce, std::int32_t jobCount);
// Crossover end left: taken when 3 <= to <= n - 1 and to differs from the
// pair's start in force; the pair is then (to - 2, to), otherwise
// CrossoverReset.
bool CrossoverEndTaken(std::int32_t to, std::int32_t fromInForce, std::int32_t jobCount);
CrossoverPair CrossoverEndValue(std::int32_t to, std::int32_t fromInForce, std::int32_t jobCount);

enum class GaSettingsCheck { kEachField, kWholeRun };

struct GaSettingsBreak {
  enum class Rule {
    populationAtLeast50,          // value: the population
    generationsAtLeast2,          // value: the generation count
    poolFrom10ToFifth,            // value: the pool; population; limit: 0.2 x population as the window truncates it
    poolFrom10ForSomePopulation,  // value: the pool (kEachField)
    pmxToIsFromPlus2,             // value: pmxTo; limit: pmxFrom + 2
    pmxFromWithinJobs,            // value: pmxFrom; jobCount; limit: n - 3
    crossoverInTable,             // value: the row index; limit: the table's last row
    mutationInTable,              // the same
    selectionInTable,             // the same
    tournamentAtLeast1,           // value: k
  };
  Rule rule;
  std::int32_t value = 0;
  std::int32_t population = 0;
  std::int32_t jobCount = 0;
  std::int64_t limit = 0;
  std::optional<std::int32_t> corrected;  // what the window would make of the value
  bool operator==(const GaSettingsBreak&) const = default;
};

// The rules one at a time (the pool's with its bound by the population).
std::optional<GaSettingsBreak> PopulationSizeBreak(std::int32_t population);
std::optional<GaSettingsBreak> GenerationCountBreak(std::int32_t generationCount);
std::optional<GaSettingsBreak> ParentPoolBreak(std::int32_t pool, std::int32_t population);
std::optional<GaSettingsBreak> PmxFromBreak(std::int32_t pmxFrom, std::int32_t jobCount);
std::optional<GaSettingsBreak> TournamentSizeBreak(std::int32_t k);
// An operator's row index against its table of `count` rows.
std::optional<GaSettingsBreak> ChoiceBreak(GaSettingsBreak::Rule rule, std::int32_t index, std::int32_t count);

// Tournament size left: below 1 becomes 2.
std::int32_t TournamentSizeValue(std::int32_t k);

// The first rule `settings` breaks, in the order above, or nothing.
std::optional<GaSettingsBreak> FindGaSettingsBreak(const GaSettings& settings,
                                                   std::span<const std::int32_t> jobCounts, GaSettingsCheck check);

// The same in English, as "populationSize -5 breaks the rule "at least 50"
// (the window would make it 5000)", or nothing.
std::optional<std::string> BrokenGaSettingsRule(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                GaSettingsCheck check);

// The rules of one setting of the table (ga_settings_table.h), in the order
// of FindGaSettingsBreak; each returns the first broken or nothing.
std::optional<GaSettingsBreak> PopulationSizeRowBreak(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                      GaSettingsCheck check);
std::optional<GaSettingsBreak> GenerationCountRowBreak(const GaSettings& settings,
                                                       std::span<const std::int32_t> jobCounts, GaSettingsCheck check);
std::optional<GaSettingsBreak> ParentPoolRowBreak(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                  GaSettingsCheck check);
std::optional<GaSettingsBreak> TournamentSizeRowBreak(const GaSettings& settings,
                                                      std::span<const std::int32_t> jobCounts, GaSettingsCheck check);
// pmxTo = pmxFrom + 2 first, then pmxFrom against every job count.
std::optional<GaSettingsBreak> CrossoverRowBreak(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                 GaSettingsCheck check);

}  // namespace sched
