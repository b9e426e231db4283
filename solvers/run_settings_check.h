#pragma once
// Settings with which a genetic algorithm run cannot start: the cycles or the
// display would index outside the population.
//
// The refusal is data: which rule is broken and the numbers it concerns, so
// that each front end words it (the window in Polish, through the message of
// the error it throws; the command line and study files in English).

#include "model/errors.h"
#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sched {

struct SettingsRefusal {
  enum class Rule {
    poolNotNegative,          // parentPoolSize >= 0
    threePoolsBelowPopulation,  // 3 * parentPoolSize < populationSize
    populationAtLeastTwo,     // populationSize >= 2
  };
  Rule rule;
  std::int32_t pool;
  std::int32_t population;
  bool operator==(const SettingsRefusal&) const = default;
};

// The first rule the settings break, in the order above; none when a run can start.
std::optional<SettingsRefusal> FindSettingsRefusal(const GaSettings& settings);

// The window's message for a refusal, in Polish.
std::string PolishRefusalText(const SettingsRefusal& refusal);

// A SettingsError that carries its refusal; its message is the window's.
class RunSettingsError : public SettingsError {
 public:
  explicit RunSettingsError(const SettingsRefusal& refusal)
      : SettingsError(PolishRefusalText(refusal)), refusal_(refusal) {}
  const SettingsRefusal& Refusal() const noexcept { return refusal_; }

 private:
  SettingsRefusal refusal_;
};

// Throws RunSettingsError for the first rule the settings break.
void CheckRunSettings(const GaSettings& settings);

}  // namespace sched
