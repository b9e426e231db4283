// The charts' names of a study's configurations: only the settings that
// differ, by their Polish short names.

#include "app/study/varied_settings_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sched {
namespace {

GaSettings With(std::int32_t population, std::int32_t pool, std::int32_t mutation, std::int32_t pmxTo = 6) {
  GaSettings s;
  s.populationSize = population;
  s.parentPoolSize = pool;
  s.mutationPerMille = mutation;
  s.pmxTo = pmxTo;
  return s;
}

TEST(VariedSettingsLabels, NameOnlyTheSettingsThatDiffer) {
  struct Case {
    const char* what;
    std::vector<GaSettings> configurations;
    std::vector<std::string> labels;
  };
  // With population 5000 shared by all three it is left out, while pool and mutation differ
  // somewhere, so every label names both, even where a configuration shares one of them with
  // another. When configurations are identical the index is added in brackets to tell them apart.
  // If nothing differs, or there is only one configuration, the index alone names it.
  const Case cases[] = {
      {"pool and mutation",
       {With(5000, 500, 25), With(5000, 500, 0), With(5000, 250, 25)},
       {"pula 500, mutacja 25‰", "pula 500, mutacja 0‰", "pula 250, mutacja 25‰"}},
      {"population alone", {With(100, 20, 10), With(150, 20, 10)}, {"populacja 100", "populacja 150"}},
      {"end of the crossover", {With(100, 20, 10, 5), With(100, 20, 10, 7)}, {"PMX do 5", "PMX do 7"}},
      {"one configuration", {With(100, 20, 10)}, {"konfiguracja 0"}},
      {"nothing differs", {With(100, 20, 10), With(100, 20, 10)}, {"konfiguracja 0", "konfiguracja 1"}},
      {"equal among others",
       {With(100, 20, 10), With(100, 20, 10), With(100, 40, 10)},
       {"pula 20 (konfiguracja 0)", "pula 20 (konfiguracja 1)", "pula 40"}},
      {"none", {}, {}},
  };
  // The case's `what` text is printed on failure, so it shows which case broke.
  for (const Case& c : cases) {
    EXPECT_EQ(VariedSettingsLabels(c.configurations), c.labels) << c.what;
  }
}

TEST(VariedSettingsLabels, EverySettingHasItsName) {
  // Each of the six settings is raised by one, so each differs between the two configurations.
  GaSettings other;
  other.populationSize += 1;
  other.generationCount += 1;
  other.parentPoolSize += 1;
  other.pmxFrom += 1;
  other.pmxTo += 1;
  other.mutationPerMille += 1;
  const std::vector<GaSettings> configurations = {GaSettings{}, other};
  // A fresh default: the same values as configurations[0], whose label must list all six in this
  // fixed order.
  const GaSettings d;
  EXPECT_EQ(VariedSettingsLabels(configurations)[0],
            "populacja " + std::to_string(d.populationSize) + ", pokolenia " + std::to_string(d.generationCount) +
                ", pula " + std::to_string(d.parentPoolSize) + ", PMX od " + std::to_string(d.pmxFrom) +
                ", PMX do " + std::to_string(d.pmxTo) + ", mutacja " + std::to_string(d.mutationPerMille) + "‰");
}

}  // namespace
}  // namespace sched
