/*
 * Holds the GA settings rules that both the window's fields and file checks share. The value
 * functions give the kept value, the Taken functions say whether a value stands, and the Break
 * functions describe a refused value. The row functions adapt these to the GaSettingRow table's
 * signature. FindGaSettingsBreak walks that table in order and returns the first break, and
 * BrokenGaSettingsRule turns it into English text.
 */
#include "app/ga_settings_rules.h"

#include "app/ga_settings_table.h"
#include "app/settings_refusal_text.h"
#include "model/extended_precision.h"

#include <limits>

namespace sched {

namespace {

using Rule = GaSettingsBreak::Rule;

// The double nearest 0.2, used in an extended product; its small excess over
// the decimal is part of the pool's rule.
constexpr Extended kPoolFactor = static_cast<Extended>(0.2);

}  // namespace

// Values of 49, 0 or negatives become 5000, and 50 is kept.
std::int32_t PopulationSizeValue(std::int32_t population) { return population >= 50 ? population : 5000; }

// For example, 1 becomes 20 and 2 is kept.
std::int32_t GenerationCountValue(std::int32_t generationCount) { return generationCount >= 2 ? generationCount : 20; }

namespace {

// The pool's upper bound, population x 0.2 in extended precision.
Extended PoolLimit(std::int32_t population) {
  // A library loaded by the window may have changed the x87 unit's state.
  EnsureExtendedPrecisionFpu();
  // The population is widened before the multiply, so the product is never rounded to double. With
  // population 100 it lands slightly above 20.
  return static_cast<Extended>(population) * kPoolFactor;
}

}  // namespace

bool ParentPoolTaken(std::int32_t pool, std::int32_t population) {
  // A population below 50 gives a limit below 10, so no pool is taken. For example, population 40
  // gives a limit of about 8.
  return pool >= 10 && static_cast<Extended>(pool) <= PoolLimit(population);
}

// The bound is truncated toward zero: population 123 gives about 24.6, which is kept as 24.
std::int32_t ParentPoolValue(std::int32_t pool, std::int32_t population) {
  if (ParentPoolTaken(pool, population)) return pool;
  // |limit| < 2^31 * 0.2, so the truncated bound always fits.
  return static_cast<std::int32_t>(PoolLimit(population));
}

// Uses integer division, so 10 jobs give 4, 6 and 7 jobs give 2, 4.
CrossoverPair CrossoverReset(std::int32_t jobCount) { return {jobCount / 2 - 1, jobCount / 2 + 1}; }

// For 10 jobs, starts 0..7 are taken, except one equal to the end in force.
bool CrossoverStartTaken(std::int32_t from, std::int32_t toInForce, std::int32_t jobCount) {
  return !(from == toInForce || from > jobCount - 3 || from < 0);
}

CrossoverPair CrossoverStartValue(std::int32_t from, std::int32_t toInForce, std::int32_t jobCount) {
  if (!CrossoverStartTaken(from, toInForce, jobCount)) return CrossoverReset(jobCount);
  // An accepted start always fixes the end two places later.
  return {from, from + 2};
}

bool CrossoverEndTaken(std::int32_t to, std::int32_t fromInForce, std::int32_t jobCount) {
  // For 10 jobs, ends 3..9 are taken, except one equal to the start in force.
  return !(to == fromInForce || to < 3 || to > jobCount - 1);
}

CrossoverPair CrossoverEndValue(std::int32_t to, std::int32_t fromInForce, std::int32_t jobCount) {
  if (!CrossoverEndTaken(to, fromInForce, jobCount)) return CrossoverReset(jobCount);
  // For example, an end of 5 gives the pair 3, 5.
  return {to - 2, to};
}

std::optional<GaSettingsBreak> PopulationSizeBreak(std::int32_t population) {
  const std::int32_t kept = PopulationSizeValue(population);
  // A break is reported only when the field's correction would change the value, so the file check
  // and the field refuse the same values.
  if (kept == population) return std::nullopt;
  return GaSettingsBreak{Rule::populationAtLeast50, population, population, 0, 50, kept};
}

std::optional<GaSettingsBreak> GenerationCountBreak(std::int32_t generationCount) {
  const std::int32_t kept = GenerationCountValue(generationCount);
  if (kept == generationCount) return std::nullopt;
  // Refusal follows GenerationCountValue, so 1 or less breaks and the correction offered is 20.
  return GaSettingsBreak{Rule::generationsAtLeast2, generationCount, 0, 0, 2, kept};
}

std::optional<GaSettingsBreak> ParentPoolBreak(std::int32_t pool, std::int32_t population) {
  // The same test is made against the given population, so a file refuses what the field would
  // correct.
  if (ParentPoolTaken(pool, population)) return std::nullopt;
  const std::int32_t kept = ParentPoolValue(pool, population);
  // The window's correction is the bound itself: 0.2 x population, truncated.
  return GaSettingsBreak{Rule::poolFrom10ToFifth, pool, population, 0, kept, kept};
}

std::optional<GaSettingsBreak> PmxFromBreak(std::int32_t pmxFrom, std::int32_t jobCount) {
  // The field also refuses a pmxFrom equal to the pair's end in force; a file
  // has no value in force, so that one is set out of reach.
  if (CrossoverStartTaken(pmxFrom, -1, jobCount)) return std::nullopt;
  // The correction offered is the field's reset pair for this job count.
  const CrossoverPair kept = CrossoverReset(jobCount);
  // The jobCount - 3 bound is computed in 64 bits, so no job count can overflow it.
  return GaSettingsBreak{Rule::pmxFromWithinJobs, pmxFrom, 0, jobCount, static_cast<std::int64_t>(jobCount) - 3,
                         kept.from};
}

std::optional<GaSettingsBreak> PopulationSizeRowBreak(const GaSettings& settings, std::span<const std::int32_t>,
                                                      GaSettingsCheck) {
  return PopulationSizeBreak(settings.populationSize);
}

std::optional<GaSettingsBreak> GenerationCountRowBreak(const GaSettings& settings, std::span<const std::int32_t>,
                                                       GaSettingsCheck) {
  return GenerationCountBreak(settings.generationCount);
}

std::optional<GaSettingsBreak> ParentPoolRowBreak(const GaSettings& settings, std::span<const std::int32_t>,
                                                  GaSettingsCheck check) {
  if (check == GaSettingsCheck::kWholeRun) return ParentPoolBreak(settings.parentPoolSize, settings.populationSize);
  // Checked against the largest population: refused is a pool that the
  // window would correct whatever the population.
  if (ParentPoolBreak(settings.parentPoolSize, std::numeric_limits<std::int32_t>::max())) {
    // With the largest int32 population the limit is about 429,496,729.4, so only a pool below 10
    // reaches here.
    return GaSettingsBreak{Rule::poolFrom10ForSomePopulation, settings.parentPoolSize, 0, 0, 10, std::nullopt};
  }
  return std::nullopt;
}

// A size below 1 becomes the default-constructed GaSettings' tournamentSize.
std::int32_t TournamentSizeValue(std::int32_t k) { return k < 1 ? GaSettings{}.tournamentSize : k; }

std::optional<GaSettingsBreak> TournamentSizeBreak(std::int32_t k) {
  if (k >= 1) return std::nullopt;
  return GaSettingsBreak{Rule::tournamentAtLeast1, k, 0, 0, 1, TournamentSizeValue(k)};
}

std::optional<GaSettingsBreak> ChoiceBreak(Rule rule, std::int32_t index, std::int32_t count) {
  // When count is 0, every index is refused, and the bound count - 1 = -1 is computed in 64 bits.
  if (index >= 0 && index < count) return std::nullopt;
  return GaSettingsBreak{rule, index, 0, 0, static_cast<std::int64_t>(count) - 1, std::nullopt};
}

std::optional<GaSettingsBreak> TournamentSizeRowBreak(const GaSettings& settings, std::span<const std::int32_t>,
                                                      GaSettingsCheck) {
  return TournamentSizeBreak(settings.tournamentSize);
}

std::optional<GaSettingsBreak> CrossoverRowBreak(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                 GaSettingsCheck) {
  // Computed in 64 bits, so a pmxFrom of INT32_MAX cannot overflow, and pmxTo must equal this
  // exactly.
  const std::int64_t pmxTo = static_cast<std::int64_t>(settings.pmxFrom) + 2;
  if (settings.pmxTo != pmxTo) return GaSettingsBreak{Rule::pmxToIsFromPlus2, settings.pmxTo, 0, 0, pmxTo, std::nullopt};
  // Job counts are tried in the given order and the first refusing one is returned. An empty span
  // checks only the pmxTo relation above.
  for (const std::int32_t n : jobCounts) {
    if (auto broken = PmxFromBreak(settings.pmxFrom, n)) return broken;
  }
  return std::nullopt;
}

std::optional<GaSettingsBreak> FindGaSettingsBreak(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                   GaSettingsCheck check) {
  for (const GaSettingRow& row : GaSettingRows()) {
    // Rows without a check are skipped. When several rules fail, the row order decides which one
    // is reported.
    if (row.broken == nullptr) continue;
    if (auto broken = row.broken(settings, jobCounts, check)) return broken;
  }
  return std::nullopt;
}

std::optional<std::string> BrokenGaSettingsRule(const GaSettings& settings, std::span<const std::int32_t> jobCounts,
                                                GaSettingsCheck check) {
  const std::optional<GaSettingsBreak> broken = FindGaSettingsBreak(settings, jobCounts, check);
  if (!broken) return std::nullopt;
  // Only the first break found is worded.
  return EnglishBreakText(*broken);
}

}  // namespace sched
