/*
 * Puts refused genetic algorithm settings into words: a run refusal in English, and a broken field
 * rule either as an English one-liner quoting the setting key and the rule, or as a window
 * sentence in Polish or English built from the settings table's captions. Every form reads the
 * same GaSettingsBreak fields (value, limit, corrected, population, jobCount), and a switch on the
 * rule picks the wording. A rule outside the listed cases yields only the prefix or an empty
 * string.
 */
#include "app/settings_refusal_text.h"

namespace sched {

namespace {

// Names the setting, its value and the rule, and adds the corrected value only when one is given;
// e.g. ("tournamentSize", 0, "at least 1", 1) gives tournamentSize 0 breaks the rule "at least 1"
// (the window would make it 1).
std::string Broken(const std::string& setting, std::int32_t value, const std::string& rule,
                   const std::optional<std::int32_t>& corrected) {
  std::string text = setting + " " + std::to_string(value) + " breaks the rule \"" + rule + "\"";
  if (corrected) text += " (the window would make it " + std::to_string(*corrected) + ")";
  return text;
}

// The key of the setting whose operator a choice rule concerns.
std::string_view ChoiceKey(GaSettingsBreak::Rule rule) {
  // Every rule except the crossover and mutation ones maps to "selection"; in this file ChoiceKey
  // is called only for the three choice rules.
  switch (rule) {
    case GaSettingsBreak::Rule::crossoverInTable: return "crossover";
    case GaSettingsBreak::Rule::mutationInTable: return "mutationOperator";
    default: return "selection";
  }
}

}  // namespace

std::string EnglishRefusalText(const SettingsRefusal& refusal) {
  // Every refusal shares this prefix and, like EnglishBreakText, ends without a full stop.
  const std::string prefix = "the genetic algorithm cannot run: ";
  const std::string pool = std::to_string(refusal.pool);
  const std::string population = std::to_string(refusal.population);
  switch (refusal.rule) {
    case SettingsRefusal::Rule::poolNotNegative:
      return prefix + "the parent pool (" + pool + ") cannot be negative";
    // Example: pool 40 and population 100 give "(3 * 40 >= 100)".
    case SettingsRefusal::Rule::threePoolsBelowPopulation:
      return prefix + "three times the parent pool must be less than the population (3 * " + pool +
             " >= " + population + ")";
    case SettingsRefusal::Rule::populationAtLeastTwo:
      return prefix + "the population (" + population + ") must be at least 2";
  }
  return prefix;
}

std::string EnglishBreakText(const GaSettingsBreak& broken) {
  using Rule = GaSettingsBreak::Rule;
  switch (broken.rule) {
    case Rule::populationAtLeast50:
      return Broken("populationSize", broken.value, "at least 50", broken.corrected);
    case Rule::generationsAtLeast2:
      return Broken("generationCount", broken.value, "at least 2", broken.corrected);
    case Rule::poolFrom10ToFifth:
      return Broken("parentPoolSize", broken.value, "from 10 to 0.2 x populationSize", broken.corrected);
    case Rule::poolFrom10ForSomePopulation:
      // No corrected value is quoted here, whatever broken.corrected holds.
      return Broken("parentPoolSize", broken.value, "from 10 to 0.2 x populationSize for some population",
                    std::nullopt);
    case Rule::pmxToIsFromPlus2:
      // Here limit holds the required pmxTo, which is pmxFrom + 2.
      return "pmxTo " + std::to_string(broken.value) + " must be pmxFrom + 2 = " + std::to_string(broken.limit);
    case Rule::pmxFromWithinJobs:
      return Broken("pmxFrom", broken.value, "from 0 to n - 3 for n = " + std::to_string(broken.jobCount) + " jobs",
                    broken.corrected);
    case Rule::crossoverInTable:
    case Rule::mutationInTable:
    case Rule::selectionInTable:
      // For the choice rules, limit is the highest operator number.
      return std::string(ChoiceKey(broken.rule)) + " " + std::to_string(broken.value) + " names no operator (0 to " +
             std::to_string(broken.limit) + ")";
    case Rule::tournamentAtLeast1:
      return Broken("tournamentSize", broken.value, "at least 1", broken.corrected);
  }
  return {};
}

std::string PolishBreakText(const GaSettingsBreak& broken) {
  using Rule = GaSettingsBreak::Rule;
  const std::string value = std::to_string(broken.value);
  const std::string limit = std::to_string(broken.limit);
  switch (broken.rule) {
    case Rule::populationAtLeast50:
      return "Wielkość populacji " + value + " jest za mała: musi wynosić co najmniej 50.";
    case Rule::generationsAtLeast2:
      return "Liczba pokoleń " + value + " jest za mała: musi wynosić co najmniej 2.";
    case Rule::poolFrom10ToFifth:
      // One rule covers both bounds: a value under 10 is too small, and any other value is over
      // the population's bound, which limit holds.
      if (broken.value < 10) return "Pula rodzicielska " + value + " jest za mała: musi wynosić co najmniej 10.";
      return "Pula rodzicielska " + value + " jest za duża: przy wielkości populacji " +
             std::to_string(broken.population) + " może wynosić najwyżej " + limit + " (0,2 · " +
             std::to_string(broken.population) + ").";
    case Rule::poolFrom10ForSomePopulation:
      return "Pula rodzicielska " + value + " jest za mała: musi wynosić co najmniej 10.";
    case Rule::pmxToIsFromPlus2:
      return "PMX do " + value + " musi wynosić PMX od + 2 = " + limit + ".";
    case Rule::pmxFromWithinJobs:
      return "PMX od " + value + " wykracza poza zakres od 0 do " + limit + " (n − 3 dla n = " +
             std::to_string(broken.jobCount) + " zadań).";
    case Rule::crossoverInTable:
    case Rule::mutationInTable:
    case Rule::selectionInTable:
      return std::string(GaSettingRowOf(ChoiceKey(broken.rule))->polishCaption) + ": nie ma operatora numer " + value +
             " (są od 0 do " + limit + ").";
    case Rule::tournamentAtLeast1:
      return "Wielkość turnieju k " + value + " jest za mała: musi wynosić co najmniej 1.";
  }
  return {};
}

namespace {

std::string EnglishCaption(std::string_view key) { return std::string(GaSettingRowOf(key)->englishCaption); }

}  // namespace

std::string WindowBreakText(const GaSettingsBreak& broken, CaptionLanguage language) {
  // Polish goes entirely to PolishBreakText; the rest of this function builds only the English
  // sentence.
  if (language == CaptionLanguage::polish) return PolishBreakText(broken);
  using Rule = GaSettingsBreak::Rule;
  const std::string value = std::to_string(broken.value);
  const std::string limit = std::to_string(broken.limit);
  // Unlike the Polish wording, the minimum comes from broken.limit and is not a number written
  // into the text.
  const auto tooSmall = [&](std::string_view key) {
    return EnglishCaption(key) + " " + value + " is too small: it must be at least " + limit + ".";
  };
  switch (broken.rule) {
    case Rule::populationAtLeast50: return tooSmall("populationSize");
    case Rule::generationsAtLeast2: return tooSmall("generationCount");
    case Rule::poolFrom10ToFifth:
      if (broken.value < 10) {
        return EnglishCaption("parentPoolSize") + " " + value + " is too small: it must be at least 10.";
      }
      // E.g. pool 500 with population 2000 and limit 400 reads "... is too large: with a
      // population size of 2000 it may be at most 400 (0.2 · 2000)."
      return EnglishCaption("parentPoolSize") + " " + value + " is too large: with a population size of " +
             std::to_string(broken.population) + " it may be at most " + limit + " (0.2 · " +
             std::to_string(broken.population) + ").";
    case Rule::poolFrom10ForSomePopulation: return tooSmall("parentPoolSize");
    case Rule::pmxToIsFromPlus2:
      // Both PMX fields are named by their captions, and limit again holds pmxFrom + 2.
      return EnglishCaption("pmxTo") + " " + value + " must be " + EnglishCaption("pmxFrom") + " + 2 = " + limit + ".";
    case Rule::pmxFromWithinJobs:
      return EnglishCaption("pmxFrom") + " " + value + " lies outside the range from 0 to " + limit +
             " (n − 3 for n = " + std::to_string(broken.jobCount) + " jobs).";
    case Rule::crossoverInTable:
    case Rule::mutationInTable:
    case Rule::selectionInTable:
      return EnglishCaption(ChoiceKey(broken.rule)) + ": there is no operator number " + value + " (0 to " + limit +
             ").";
    case Rule::tournamentAtLeast1: return tooSmall("tournamentSize");
  }
  return {};
}

}  // namespace sched
