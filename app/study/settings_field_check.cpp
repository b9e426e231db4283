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
  bool fromMainWindow = false;
};

const std::string kFromMainWindow = " Pole jest puste, więc obowiązuje wartość z okna głównego.";

class Check {
 public:
  void Refuse(SettingsField field, std::string text) {
    if (!Refused(field)) refusals_.push_back({field, std::move(text)});
  }
  bool Refused(SettingsField field) const {
    return std::any_of(refusals_.begin(), refusals_.end(),
                       [field](const SettingsFieldRefusal& refusal) { return refusal.field == field; });
  }
  std::vector<SettingsFieldRefusal> InFieldOrder() && {
    std::stable_sort(refusals_.begin(), refusals_.end(),
                     [](const auto& a, const auto& b) { return a.field < b.field; });
    return std::move(refusals_);
  }

 private:
  std::vector<SettingsFieldRefusal> refusals_;
};

FieldValues Read(const std::string& text, std::int32_t mainWindow, SettingsField field, Check& check) {
  FieldValues read;
  try {
    const std::optional<IntegerValues> values = ParseValuesText(text, "values");
    if (!values) return {{mainWindow}, true};
    read.values = ExpandValues(*values, "values");
  } catch (const StudyError&) {
    check.Refuse(field, "„" + text +
                            "” nie jest listą liczb całkowitych („500, 750, 1000”) ani zakresem od:do:krok "
                            "(„0:50:25”, od nie większe niż do, krok co najmniej 1).");
    return {};
  }
  std::set<std::int32_t> seen;
  for (const std::int32_t value : read.values) {
    if (!seen.insert(value).second) {
      check.Refuse(field, "Wartość " + std::to_string(value) + " występuje dwa razy: konfiguracje by się powtórzyły.");
      break;
    }
  }
  return read;
}

std::string Origin(const FieldValues& values) { return values.fromMainWindow ? kFromMainWindow : std::string(); }

}  // namespace

std::vector<SettingsFieldRefusal> RefusedSettingsFields(const SettingsTexts& texts, const GaSettings& mainWindow,
                                                        const std::vector<std::int32_t>& jobCounts,
                                                        bool recordGenerations) {
  using F = SettingsField;
  Check check;
  const FieldValues populations = Read(texts.populationSize, mainWindow.populationSize, F::populationSize, check);
  const FieldValues generations = Read(texts.generationCount, mainWindow.generationCount, F::generationCount, check);
  const FieldValues pools = Read(texts.parentPoolSize, mainWindow.parentPoolSize, F::parentPoolSize, check);
  const FieldValues froms = Read(texts.pmxFrom, mainWindow.pmxFrom, F::pmxFrom, check);
  const FieldValues tos = Read(texts.pmxTo, mainWindow.pmxTo, F::pmxTo, check);
  Read(texts.mutationPerMille, mainWindow.mutationPerMille, F::mutationPerMille, check);

  std::optional<std::int32_t> smallestPopulation;
  for (const std::int32_t population : populations.values) {
    if (const auto broken = PopulationSizeBreak(population)) {
      check.Refuse(F::populationSize, PolishBreakText(*broken) + Origin(populations));
    } else if (!smallestPopulation || population < *smallestPopulation) {
      smallestPopulation = population;
    }
  }
  for (const std::int32_t generationCount : generations.values) {
    if (const auto broken = GenerationCountBreak(generationCount)) {
      check.Refuse(F::generationCount, PolishBreakText(*broken) + Origin(generations));
    } else if (recordGenerations && generationCount > kMaxRecordedGenerations) {
      check.Refuse(F::generationCount, "Liczba pokoleń " + std::to_string(generationCount) +
                                           " jest za duża, gdy zapisywany jest przebieg pokoleń: najwyżej " +
                                           std::to_string(kMaxRecordedGenerations) + "." + Origin(generations));
    }
  }
  // The pool's bound grows with the population: a pool that the smallest
  // population takes, every population takes.
  if (smallestPopulation) {
    for (const std::int32_t pool : pools.values) {
      GaSettings run;
      run.populationSize = *smallestPopulation;
      run.parentPoolSize = pool;
      std::string text;
      if (const auto broken = ParentPoolBreak(pool, *smallestPopulation)) {
        text = PolishBreakText(*broken);
      } else if (const auto refusal = FindSettingsRefusal(run)) {
        text = PolishRefusalText(*refusal);  // the run's own check stays the last word
      } else {
        continue;
      }
      if (pools.fromMainWindow) text += kFromMainWindow;
      if (populations.fromMainWindow && pool >= 10) {
        text += " Wielkość populacji " + std::to_string(*smallestPopulation) +
                " pochodzi z okna głównego (jej pole jest puste).";
      }
      check.Refuse(F::parentPoolSize, text);
    }
  }

  const bool fromTyped = !texts.pmxFrom.empty() && texts.pmxFrom.find_first_not_of(" \t") != std::string::npos;
  const bool toTyped = !texts.pmxTo.empty() && texts.pmxTo.find_first_not_of(" \t") != std::string::npos;
  if (fromTyped && toTyped) {
    check.Refuse(F::pmxTo, "Podaj „PMX od” albo „PMX do”, nie oba: PMX do wynosi zawsze PMX od + 2.");
  } else if (!jobCounts.empty()) {
    const std::int32_t n = *std::min_element(jobCounts.begin(), jobCounts.end());
    if (toTyped) {
      for (const std::int32_t to : tos.values) {
        if (PmxFromBreak(static_cast<std::int32_t>(static_cast<std::int64_t>(to) - 2), n)) {
          check.Refuse(F::pmxTo, "PMX do " + std::to_string(to) + " wykracza poza zakres od 2 do " +
                                     std::to_string(n - 1) + " (n − 1 dla n = " + std::to_string(n) + " zadań).");
        }
      }
    } else {
      for (const std::int32_t from : froms.values) {
        if (const auto broken = PmxFromBreak(from, n)) check.Refuse(F::pmxFrom, PolishBreakText(*broken) + Origin(froms));
      }
    }
  }
  return std::move(check).InFieldOrder();
}

std::vector<std::int32_t> EditorJobCounts(const EditorFields& fields, std::int32_t mainWindowJobCount,
                                          const StudyDefinition* loaded, const StudyInEditor* shown) {
  std::set<std::int32_t> counts;
  const auto add = [&counts](const IntegerValues& values) {
    try {
      for (const std::int32_t n : ExpandValues(values, "jobCounts")) {
        if (n >= kMinJobs && n <= kMaxJobs) counts.insert(n);
      }
    } catch (const StudyError&) {
      // Refused when the study is made; no job count to check against.
    }
  };
  if (fields.useRandomInstances) {
    try {
      if (const auto values = ParseValuesText(fields.randomJobCounts, "jobCounts")) add(*values);
    } catch (const StudyError&) {
    }
  }
  if (fields.useCurrentInstance) counts.insert(mainWindowJobCount);
  if (loaded != nullptr && shown != nullptr) {
    for (std::size_t i = 0; i < loaded->instances.size(); ++i) {
      if (i == shown->randomEntry) continue;
      const InstanceSource& source = loaded->instances[i];
      if (const auto* random = std::get_if<RandomInstances>(&source)) {
        add(random->jobCounts);
      } else if (const auto* inline_ = std::get_if<InlineInstance>(&source)) {
        counts.insert(inline_->instance.jobCount);
      }
    }
  }
  return {counts.begin(), counts.end()};
}

std::vector<std::int32_t> InstanceFileJobCounts(const std::vector<std::string>& files,
                                                const std::filesystem::path& studyFolder) {
  std::set<std::int32_t> counts;
  for (const std::string& file : files) {
    const std::filesystem::path path =
        std::filesystem::path(file).is_absolute() ? std::filesystem::path(file) : studyFolder / file;
    try {
      counts.insert(ReadInstanceJsonFile(path).instance.jobCount);
    } catch (const Exception&) {
      // Reported when the study is resolved.
    }
  }
  return {counts.begin(), counts.end()};
}

}  // namespace sched
