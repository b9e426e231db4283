/*
 * Checks the study editor's settings texts field by field and words each refusal in Polish or
 * English. Read and ReadChoices parse one field (numbers or operator keys), fall back to the main
 * window's value when it is empty, and refuse text that does not parse or a repeated value.
 * RefusedSettingsFields then checks each value's range, the pool against the smallest accepted
 * population, and PMX against the smallest job count. Check keeps only the first refusal of a
 * field, so the order of the checks decides which reason is shown. EditorJobCounts and
 * InstanceFileJobCounts gather the job counts the PMX check takes.
 */
#include "app/study/settings_field_check.h"

#include "app/ga_settings_rules.h"
#include "app/settings_refusal_text.h"
#include "app/study/study_error.h"
#include "app/study/study_resolution.h"
#include "app/study/values_text.h"
#include "model/job_instance.h"
#include "solvers/run_settings_check.h"

#include <algorithm>
#include <set>

namespace sched {

namespace {

// One field's values: typed, or the main window's when the field is empty;
// none when its text is refused.
struct FieldValues {
  std::vector<std::int32_t> values;
  // Set on a fallback, so that refusals can add the sentence saying the value came from the main
  // window.
  bool fromMainWindow = false;
};

// A text in the window's language.
std::string Say(CaptionLanguage language, std::string polish, std::string english) {
  // Any language but English gets the Polish text.
  return language == CaptionLanguage::english ? std::move(english) : std::move(polish);
}

std::string FromMainWindow(CaptionLanguage language) {
  return Say(language, " Pole jest puste, więc obowiązuje wartość z okna głównego.",
             " The field is empty, so the main window's value applies.");
}

// Collects refusals, at most one per field: a refusal of a field already refused is dropped, so
// the first failing check on a field is the reason shown.
class Check {
 public:
  void Refuse(SettingsField field, std::string text) {
    if (!Refused(field)) refusals_.push_back({field, std::move(text)});
  }
  bool Refused(SettingsField field) const {
    return std::any_of(refusals_.begin(), refusals_.end(),
                       [field](const SettingsFieldRefusal& refusal) { return refusal.field == field; });
  }
  // It can be called only on an rvalue because it moves the refusals out; the sort follows
  // SettingsField's declaration order, and a stable sort keeps each field's single refusal in
  // place.
  std::vector<SettingsFieldRefusal> InFieldOrder() && {
    std::stable_sort(refusals_.begin(), refusals_.end(),
                     [](const auto& a, const auto& b) { return a.field < b.field; });
    return std::move(refusals_);
  }

 private:
  std::vector<SettingsFieldRefusal> refusals_;
};

FieldValues Read(const std::string& text, std::int32_t mainWindow, SettingsField field, Check& check,
                 CaptionLanguage language) {
  FieldValues read;
  try {
    const std::optional<IntegerValues> values = ParseValuesText(text, "values");
    // When the parse yields no values, the main window's value becomes the field's only value.
    if (!values) return {{mainWindow}, true};
    read.values = ExpandValues(*values, "values");
  } catch (const StudyError&) {
    check.Refuse(field, Say(language,
                            "„" + text +
                                "” nie jest listą liczb całkowitych („500, 750, 1000”) ani zakresem od:do:krok "
                                "(„0:50:25”, od nie większe niż do, krok co najmniej 1).",
                            "“" + text +
                                "” is neither a list of whole numbers (“500, 750, 1000”) nor a range from:to:step "
                                "(“0:50:25”, from not above to, step at least 1)."));
    // A field that does not parse yields no values, so its per-value checks do not run; a refused
    // population field gives no smallest population, and the pool check is then skipped.
    return {};
  }
  std::set<std::int32_t> seen;
  for (const std::int32_t value : read.values) {
    // Only the first repeat is reported: in "5, 7, 5" the second 5. The values are still returned
    // and checked further, but any later refusal of this field is dropped.
    if (!seen.insert(value).second) {
      check.Refuse(field, Say(language,
                              "Wartość " + std::to_string(value) + " występuje dwa razy: konfiguracje by się powtórzyły.",
                              "The value " + std::to_string(value) + " appears twice: configurations would repeat."));
      break;
    }
  }
  return read;
}

// One operator field's values: its keys typed, or the main window's
// operator when the field is empty; none when a word is none of its keys.
FieldValues ReadChoices(const std::string& text, std::int32_t mainWindow, SettingsField field, Check& check,
                        CaptionLanguage language) {
  // The field's enum value indexes kSettingsFieldKeys, so the enum and the key array must keep the
  // same order.
  const GaSettingRow& row = *GaSettingRowOf(kSettingsFieldKeys[static_cast<std::size_t>(field)]);
  FieldValues read;
  try {
    const std::optional<IntegerValues> values = ParseChoicesText(row, text);
    if (!values) return {{mainWindow}, true};
    read.values = ExpandValues(*values, "values");
  } catch (const StudyError&) {
    check.Refuse(field, Say(language,
                            "„" + text + "” nie jest listą operatorów: wpisz spośród " + ChoiceKeysText(row) +
                                ", oddzielając je przecinkami.",
                            "“" + text + "” is not a list of operators: type some of " + ChoiceKeysText(row) +
                                ", separated by commas."));
    return {};
  }
  std::set<std::int32_t> seen;
  for (const std::int32_t value : read.values) {
    if (!seen.insert(value).second) {
      // The repeated value is shown as its operator key, not as its number.
      const std::string key = SettingValueText(row, value);
      check.Refuse(field, Say(language, "Operator " + key + " występuje dwa razy: konfiguracje by się powtórzyły.",
                              "The operator " + key + " appears twice: configurations would repeat."));
      break;
    }
  }
  return read;
}

std::string Origin(const FieldValues& values, CaptionLanguage language) {
  return values.fromMainWindow ? FromMainWindow(language) : std::string();
}

}  // namespace

std::vector<SettingsFieldRefusal> RefusedSettingsFields(const SettingsTexts& texts, const GaSettings& mainWindow,
                                                        const std::vector<std::int32_t>& jobCounts,
                                                        bool recordGenerations, CaptionLanguage language) {
  using F = SettingsField;
  Check check;
  // Every field is read before any range check, so a parse or repeat refusal comes before a range
  // refusal of the same field.
  const FieldValues populations = Read(texts.populationSize, mainWindow.populationSize, F::populationSize, check, language);
  const FieldValues generations = Read(texts.generationCount, mainWindow.generationCount, F::generationCount, check, language);
  const FieldValues pools = Read(texts.parentPoolSize, mainWindow.parentPoolSize, F::parentPoolSize, check, language);
  const FieldValues froms = Read(texts.pmxFrom, mainWindow.pmxFrom, F::pmxFrom, check, language);
  const FieldValues tos = Read(texts.pmxTo, mainWindow.pmxTo, F::pmxTo, check, language);
  // Mutation and the three operator fields need no check beyond parsing and repeats, so their
  // values are not kept.
  Read(texts.mutationPerMille, mainWindow.mutationPerMille, F::mutationPerMille, check, language);
  ReadChoices(texts.crossover, mainWindow.operators.crossover, F::crossover, check, language);
  ReadChoices(texts.mutationOperator, mainWindow.operators.mutation, F::mutationOperator, check, language);
  ReadChoices(texts.selection, mainWindow.operators.selection, F::selection, check, language);
  const FieldValues tournaments = Read(texts.tournamentSize, mainWindow.tournamentSize, F::tournamentSize, check, language);
  // Each tournament size is checked, and the first one that breaks the rule gives the field's
  // reason.
  for (const std::int32_t k : tournaments.values) {
    if (const auto broken = TournamentSizeBreak(k)) {
      check.Refuse(F::tournamentSize, WindowBreakText(*broken, language) + Origin(tournaments, language));
    }
  }

  // Only populations that pass their own check count toward the smallest; with none, the pool is
  // not checked.
  std::optional<std::int32_t> smallestPopulation;
  for (const std::int32_t population : populations.values) {
    if (const auto broken = PopulationSizeBreak(population)) {
      check.Refuse(F::populationSize, WindowBreakText(*broken, language) + Origin(populations, language));
    } else if (!smallestPopulation || population < *smallestPopulation) {
      smallestPopulation = population;
    }
  }
  for (const std::int32_t generationCount : generations.values) {
    if (const auto broken = GenerationCountBreak(generationCount)) {
      check.Refuse(F::generationCount, WindowBreakText(*broken, language) + Origin(generations, language));
    } else if (recordGenerations && generationCount > kMaxRecordedGenerations) {
      check.Refuse(F::generationCount,
                   Say(language,
                       "Liczba pokoleń " + std::to_string(generationCount) +
                           " jest za duża, gdy zapisywany jest przebieg pokoleń: najwyżej " +
                           std::to_string(kMaxRecordedGenerations) + ".",
                       "Number of generations " + std::to_string(generationCount) +
                           " is too large while the generations are recorded: at most " +
                           std::to_string(kMaxRecordedGenerations) + ".") +
                       Origin(generations, language));
    }
  }
  // The pool's bound grows with the population: a pool that the smallest
  // population takes, every population takes.
  if (smallestPopulation) {
    // Each pool is checked against the smallest accepted population: with populations 100 and 50,
    // every pool is checked against 50.
    for (const std::int32_t pool : pools.values) {
      // A default GaSettings with only the population and the pool set is the run
      // FindSettingsRefusal judges.
      GaSettings run;
      run.populationSize = *smallestPopulation;
      run.parentPoolSize = pool;
      std::string text;
      if (const auto broken = ParentPoolBreak(pool, *smallestPopulation)) {
        text = WindowBreakText(*broken, language);
      } else if (const auto refusal = FindSettingsRefusal(run)) {
        // The run's own check stays the last word.
        text = Say(language, PolishRefusalText(*refusal), Capitalized(EnglishRefusalText(*refusal)) + ".");
      } else {
        continue;
      }
      if (pools.fromMainWindow) text += FromMainWindow(language);
      // The sentence naming the population's origin is added only when the population came from
      // the main window and the pool is at least 10.
      if (populations.fromMainWindow && pool >= 10) {
        text += Say(language,
                    " Wielkość populacji " + std::to_string(*smallestPopulation) +
                        " pochodzi z okna głównego (jej pole jest puste).",
                    " The population size " + std::to_string(*smallestPopulation) +
                        " comes from the main window (its field is empty).");
      }
      check.Refuse(F::parentPoolSize, text);
    }
  }

  // A field counts as typed only when it holds something other than spaces and tabs. This decides
  // the refusal for giving both fields, and which field PMX is checked on.
  const bool fromTyped = !texts.pmxFrom.empty() && texts.pmxFrom.find_first_not_of(" \t") != std::string::npos;
  const bool toTyped = !texts.pmxTo.empty() && texts.pmxTo.find_first_not_of(" \t") != std::string::npos;
  if (fromTyped && toTyped) {
    check.Refuse(F::pmxTo, Say(language, "Podaj „PMX od” albo „PMX do”, nie oba: PMX do wynosi zawsze PMX od + 2.",
                               "Give “PMX from” or “PMX to”, not both: PMX to is always PMX from + 2."));
  } else if (!jobCounts.empty()) {
    // PMX is checked against the smallest job count among the study's instances; with no job count
    // known, PMX is not checked.
    const std::int32_t n = *std::min_element(jobCounts.begin(), jobCounts.end());
    if (toTyped) {
      for (const std::int32_t to : tos.values) {
        // pmxTo is checked as the pmxFrom it implies, to - 2. The message gives the allowed pmxTo
        // as 2 to n - 1, so for n = 8 it says 2 to 7.
        if (PmxFromBreak(static_cast<std::int32_t>(static_cast<std::int64_t>(to) - 2), n)) {
          check.Refuse(F::pmxTo, Say(language,
                                     "PMX do " + std::to_string(to) + " wykracza poza zakres od 2 do " +
                                         std::to_string(n - 1) + " (n − 1 dla n = " + std::to_string(n) + " zadań).",
                                     "PMX to " + std::to_string(to) + " lies outside the range from 2 to " +
                                         std::to_string(n - 1) + " (n − 1 for n = " + std::to_string(n) + " jobs)."));
        }
      }
    } else {
      // Reached when only PMX from is typed or neither field is; when neither is, froms holds the
      // main window's value, and Origin says so.
      for (const std::int32_t from : froms.values) {
        if (const auto broken = PmxFromBreak(from, n)) check.Refuse(F::pmxFrom, WindowBreakText(*broken, language) + Origin(froms, language));
      }
    }
  }
  // std::move is needed because InFieldOrder is rvalue-qualified.
  return std::move(check).InFieldOrder();
}

std::string MainWindowFieldText(SettingsField field, const GaSettings& mainWindow) {
  const GaSettingRow& row = *GaSettingRowOf(kSettingsFieldKeys[static_cast<std::size_t>(field)]);
  return SettingValueText(row, row.get(mainWindow));
}

std::vector<std::int32_t> EditorJobCounts(const EditorFields& fields, std::int32_t mainWindowJobCount,
                                          const StudyDefinition* loaded, const StudyInEditor* shown) {
  std::set<std::int32_t> counts;
  // Counts outside kMinJobs..kMaxInstanceJobs are left out, and a list that cannot be expanded
  // adds nothing.
  const auto add = [&counts](const IntegerValues& values) {
    try {
      for (const std::int32_t n : ExpandValues(values, "jobCounts")) {
        if (n >= kMinJobs && n <= kMaxInstanceJobs) counts.insert(n);
      }
    } catch (const StudyError&) {
      // Refused when the study is made; no job count to check against.
    }
  };
  if (fields.useRandomInstances) {
    try {
      // Random job-count text that does not parse adds nothing.
      if (const auto values = ParseValuesText(fields.randomJobCounts, "jobCounts")) add(*values);
    } catch (const StudyError&) {
    }
  }
  if (fields.useCurrentInstance) counts.insert(mainWindowJobCount);
  if (loaded != nullptr && shown != nullptr) {
    for (std::size_t i = 0; i < loaded->instances.size(); ++i) {
      // The entry the editor shows in its random fields is skipped, so only the fields' text
      // counts for it.
      if (i == shown->randomEntry) continue;
      const InstanceSource& source = loaded->instances[i];
      // Only random entries and inline instances add counts here; other kinds of source add none.
      if (const auto* random = std::get_if<RandomInstances>(&source)) {
        add(random->jobCounts);
      } else if (const auto* inline_ = std::get_if<InlineInstance>(&source)) {
        counts.insert(inline_->instance.jobCount);
      }
    }
  }
  // The set leaves the counts distinct and in increasing order.
  return {counts.begin(), counts.end()};
}

std::vector<std::int32_t> InstanceFileJobCounts(const std::vector<std::string>& files,
                                                const std::filesystem::path& studyFolder) {
  std::set<std::int32_t> counts;
  for (const std::string& file : files) {
    const std::filesystem::path path =
        std::filesystem::path(file).is_absolute() ? std::filesystem::path(file) : studyFolder / file;
    try {
      // A file whose reading throws any Exception is left out.
      counts.insert(ReadInstanceJsonFile(path).instance.jobCount);
    } catch (const Exception&) {
      // Reported when the study is resolved.
    }
  }
  return {counts.begin(), counts.end()};
}

}  // namespace sched
