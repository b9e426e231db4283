/*
 * Turns a study into the editor's fields and back again. ShowStudy splits a loaded study into what
 * the fields can show and the parts kept aside. StudyFromFields builds a new study from the fields
 * alone. EditedStudy starts from the loaded study and replaces only the parts whose fields differ
 * from what ShowStudy put there. Both builders parse the typed texts with the values_text.h
 * parsers, take the main window's settings when a field yields no values, and end in Checked, so a
 * refused field surfaces as StudyError before any save. RebaseInstanceFiles rewrites relative
 * instance-file paths when a study moves to another folder.
 */
#include "app/study/study_edit.h"

#include "app/instance_ranges.h"
#include "app/study/study_check.h"
#include "app/study/study_error.h"
#include "app/study/values_text.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace sched {

namespace {

namespace fs = std::filesystem;

// Trims spaces and tabs at both ends, then requires the whole rest to be one unsigned decimal from
// 0 to `high`. A blank text, a sign, trailing characters, a value above `high`, or a number past
// the uint64 range (from_chars reports an error) all throw. Example: " 42\t" reads as 42, while "4
// 2" stops at the space and is refused.
std::uint64_t ReadSeedText(std::string_view text, const char* what, std::uint64_t high) {
  const std::size_t first = text.find_first_not_of(" \t");
  text = first == std::string_view::npos ? std::string_view() : text.substr(first);
  // find_last_not_of gives npos on an empty view, and npos + 1 wraps to 0, so a blank text stays
  // empty here.
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > high) {
    throw StudyError(std::string(what) + ": \"" + std::string(text) + "\" is not a whole number from 0 to " +
                     std::to_string(high));
  }
  return value;
}

// When ParseValuesText gives no values, the setting falls back to a one-value list holding the
// main window's value.
IntegerValues ValuesOr(const std::string& text, const char* what, std::int32_t fallback) {
  const std::optional<IntegerValues> values = ParseValuesText(text, what);
  return values ? *values : IntegerValues(std::vector<std::int32_t>{fallback});
}

// Turns pmxTo values into pmxFrom values by subtracting `by` from each element. A range moves both
// ends and keeps its step. Example: the range {from 5, to 9, step 2} with by 2 becomes {3, 7, 2}.
IntegerValues ShiftedDown(const IntegerValues& values, std::int32_t by) {
  if (const auto* range = std::get_if<IntegerRange>(&values)) {
    return IntegerRange{range->from - by, range->to - by, range->step};
  }
  std::vector<std::int32_t> shifted;
  for (const std::int32_t value : std::get<std::vector<std::int32_t>>(values)) {
    // The subtraction is done in 64 bits before narrowing back to 32.
    shifted.push_back(static_cast<std::int32_t>(static_cast<std::int64_t>(value) - by));
  }
  return shifted;
}

// Choice settings are parsed as keys against their GaSettingRow. `key` must name an existing row,
// because the pointer that GaSettingRowOf returns is dereferenced directly.
IntegerValues ChoicesOr(const std::string& text, const char* key, std::int32_t fallback) {
  const std::optional<IntegerValues> values = ParseChoicesText(*GaSettingRowOf(key), text);
  return values ? *values : IntegerValues(std::vector<std::int32_t>{fallback});
}

// Builds the grid the study varies, one member per setting, each from its text or else from the
// fallback's single value.
ConfigurationGrid GridFromTexts(const SettingsTexts& texts, const GaSettings& fallback) {
  ConfigurationGrid grid;
  grid.populationSize = ValuesOr(texts.populationSize, "populationSize", fallback.populationSize);
  grid.generationCount = ValuesOr(texts.generationCount, "generationCount", fallback.generationCount);
  grid.parentPoolSize = ValuesOr(texts.parentPoolSize, "parentPoolSize", fallback.parentPoolSize);
  grid.mutationPerMille = ValuesOr(texts.mutationPerMille, "mutationPerMille", fallback.mutationPerMille);
  const std::optional<IntegerValues> from = ParseValuesText(texts.pmxFrom, "pmxFrom");
  const std::optional<IntegerValues> to = ParseValuesText(texts.pmxTo, "pmxTo");
  // pmxFrom and pmxTo are alternatives, so giving both is refused before either is used.
  if (from && to) throw StudyError("pmxFrom, pmxTo: give one of them, not both (pmxTo is always pmxFrom + 2)");
  // pmxTo is always pmxFrom + 2: the grid varies pmxFrom.
  grid.pmxFrom = to ? ShiftedDown(*to, 2) : from ? *from : IntegerValues(std::vector<std::int32_t>{fallback.pmxFrom});
  grid.crossover = ChoicesOr(texts.crossover, "crossover", fallback.operators.crossover);
  grid.mutationOperator = ChoicesOr(texts.mutationOperator, "mutationOperator", fallback.operators.mutation);
  grid.selection = ChoicesOr(texts.selection, "selection", fallback.operators.selection);
  grid.tournamentSize = ValuesOr(texts.tournamentSize, "tournamentSize", fallback.tournamentSize);
  return grid;
}

// Writes the grid back as field texts in the order of SettingsTexts. The pmxTo text is left empty
// because the grid holds only pmxFrom, so GridFromTexts reads pmxFrom again on the way back.
SettingsTexts TextsOf(const ConfigurationGrid& grid) {
  return {ValuesText(grid.populationSize),
          ValuesText(grid.generationCount),
          ValuesText(grid.parentPoolSize),
          ValuesText(grid.pmxFrom),
          std::string(),
          ValuesText(grid.mutationPerMille),
          ChoicesText(*GaSettingRowOf("crossover"), grid.crossover),
          ChoicesText(*GaSettingRowOf("mutationOperator"), grid.mutationOperator),
          ChoicesText(*GaSettingRowOf("selection"), grid.selection),
          ValuesText(grid.tournamentSize)};
}

// A single configuration shown as one-value texts, in the same field order, with pmxTo again
// empty.
SettingsTexts TextsOf(const GaSettings& s) {
  return {std::to_string(s.populationSize),
          std::to_string(s.generationCount),
          std::to_string(s.parentPoolSize),
          std::to_string(s.pmxFrom),
          std::string(),
          std::to_string(s.mutationPerMille),
          SettingValueText(*GaSettingRowOf("crossover"), s.operators.crossover),
          SettingValueText(*GaSettingRowOf("mutationOperator"), s.operators.mutation),
          SettingValueText(*GaSettingRowOf("selection"), s.operators.selection),
          std::to_string(s.tournamentSize)};
}

// Compares only the random-instance fields. This lets EditedStudy keep a loaded random entry
// exactly as loaded when none of these fields changed, even if other fields did.
bool SameRandomFields(const EditorFields& a, const EditorFields& b) {
  return a.randomCount == b.randomCount && a.randomJobCounts == b.randomJobCounts &&
         a.randomPreset == b.randomPreset && a.randomSeed == b.randomSeed && a.randomFamily == b.randomFamily;
}

// Parses the random fields into an entry drawn from a preset. jobCounts must yield values, the
// preset must index kInstancePresets counting from 1, and the seed must fit 32 bits. The preset's
// ranges are copied in, so the entry carries both its preset number and its ranges.
RandomInstances RandomFromFields(const EditorFields& fields) {
  RandomInstances random;
  const std::optional<IntegerValues> counts = ParseValuesText(fields.randomJobCounts, "jobCounts");
  if (!counts) throw StudyError("jobCounts: give the job counts of the random instances");
  random.jobCounts = *counts;
  random.count = fields.randomCount;
  // Example: randomPreset 3 takes kInstancePresets[2]; 0 throws, as does any number above the
  // table's size.
  if (fields.randomPreset < 1 || fields.randomPreset > static_cast<int>(kInstancePresets.size())) {
    throw StudyError("preset: " + std::to_string(fields.randomPreset) + " lies outside 1 to 4");
  }
  random.preset = fields.randomPreset;
  random.ranges = kInstancePresets[static_cast<std::size_t>(fields.randomPreset - 1)].ranges;
  random.seed = static_cast<std::uint32_t>(
      ReadSeedText(fields.randomSeed, "random seed", std::numeric_limits<std::uint32_t>::max()));
  random.family = FamilyOfTexts(fields.randomFamily);
  return random;
}

// The main window's instance as a study file holds it: its jobCount jobs,
// the others as a new instance has them; a variant keeps its kind, its
// jobs' release times and its shortening window.
InlineInstance CurrentInstance(const MainWindowValues& mainWindow) {
  // The copy goes onto a default instance, so jobs past jobCount and the parts the kind does not
  // use keep their defaults. The loop also stops at kJobCapacity.
  const JobInstance& current = mainWindow.instance;
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = current.jobCount;
  instance.kind = current.kind;
  for (int i = 0; i < instance.jobCount && i < kJobCapacity; ++i) {
    instance.baseTime[i] = current.baseTime[i];
    instance.shorteningRate[i] = current.shorteningRate[i];
    // Release times are copied only for kinds that have them; otherwise the default's stay.
    if (HasReleaseTimes(current.kind)) instance.releaseTime[i] = current.releaseTime[i];
  }
  if (HasBoundedShortening(current.kind)) {
    instance.shorteningStart = current.shorteningStart;
    instance.shorteningEnd = current.shorteningEnd;
  }
  return InlineInstance{kCurrentInstanceName, instance};
}

// A field that the study file would refuse is refused now (study_check.h),
// so that a saved study reads back as equal.
StudyDefinition Checked(StudyDefinition study) {
  // An empty instance list gets its own message before CheckStudyValues looks at the rest.
  if (study.instances.empty()) throw StudyError("instances: choose the current instance or random ones");
  CheckStudyValues(study);
  return study;
}

// Normalises a folder for comparison: empty means the working directory, and the path is made
// absolute and lexically normal. A trailing separator is then dropped. Example: "/data/studies/"
// has an empty filename and a relative part, so it becomes "/data/studies"; the root "/" has no
// relative part and stays as it is.
fs::path Folder(const fs::path& folder) {
  fs::path normal = fs::absolute(folder.empty() ? fs::path(".") : folder).lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

}  // namespace

// True when nothing was set aside, so the window has nothing to report as kept.
bool KeptParts::Empty() const {
  return name.empty() && listedConfigurations == 0 && inlineInstances.empty() && instanceFiles.empty() &&
         randomEntries.empty();
}

// A grid or a one-entry list fills the settings texts. A longer list leaves the texts at their
// defaults, and only its size is kept.
StudyInEditor ShowStudy(const StudyDefinition& study) {
  StudyInEditor shown;
  EditorFields& fields = shown.fields;
  shown.kept.name = study.name;
  if (const auto* grid = std::get_if<ConfigurationGrid>(&study.configurations)) {
    fields.settings = TextsOf(*grid);
  } else if (const auto& list = std::get<std::vector<GaSettings>>(study.configurations); list.size() == 1) {
    fields.settings = TextsOf(list.front());
  } else {
    shown.kept.listedConfigurations = list.size();
  }
  // Both instance boxes start cleared. A loaded inline instance is kept rather than shown through
  // the current-instance box, so ticking the box later adds a new entry.
  fields.useCurrentInstance = false;
  fields.useRandomInstances = false;
  for (std::size_t i = 0; i < study.instances.size(); ++i) {
    const InstanceSource& source = study.instances[i];
    if (const auto* random = std::get_if<RandomInstances>(&source)) {
      // Only the first random entry that names a preset is shown; later ones, and entries with
      // their own ranges, are kept. randomEntry records the entry's index so EditedStudy can put
      // the edited entry back in the same place.
      if (!shown.randomEntry && random->preset) {
        shown.randomEntry = i;
        fields.useRandomInstances = true;
        fields.randomCount = random->count;
        fields.randomJobCounts = ValuesText(random->jobCounts);
        fields.randomPreset = *random->preset;
        fields.randomSeed = std::to_string(random->seed);
        fields.randomFamily = TextsOfFamily(random->family);
      } else {
        shown.kept.randomEntries.push_back(*random);
      }
    } else if (const auto* file = std::get_if<InstanceFileSource>(&source)) {
      shown.kept.instanceFiles.push_back(file->path);
    } else {
      shown.kept.inlineInstances.push_back(std::get<InlineInstance>(source).name);
    }
  }
  fields.replicates = study.replicates;
  fields.seed = std::to_string(study.seed);
  fields.methods = study.methods;
  fields.recordGenerations = study.recordGenerations;
  return shown;
}

// The settings always become a grid, the current instance comes before the random entry, and no
// name is set.
StudyDefinition StudyFromFields(const EditorFields& fields, const MainWindowValues& mainWindow) {
  StudyDefinition study;
  study.configurations = GridFromTexts(fields.settings, mainWindow.settings);
  if (fields.useCurrentInstance) study.instances.emplace_back(CurrentInstance(mainWindow));
  if (fields.useRandomInstances) study.instances.emplace_back(RandomFromFields(fields));
  study.replicates = fields.replicates;
  // The study seed may use all 64 bits, unlike the 32-bit random-instance seed.
  study.seed = ReadSeedText(fields.seed, "seed", std::numeric_limits<std::uint64_t>::max());
  study.methods = fields.methods;
  study.recordGenerations = fields.recordGenerations;
  return Checked(std::move(study));
}

StudyDefinition EditedStudy(const StudyDefinition& loaded, const StudyInEditor& shown, const EditorFields& now,
                            const MainWindowValues& mainWindow) {
  // Each part is compared with the fields as ShowStudy set them and the window read them back. An
  // untouched part therefore keeps its loaded form: for example, a list of several configurations
  // stays a list unless a settings text changed, and then it becomes a grid.
  const EditorFields& before = shown.fields;
  StudyDefinition study = loaded;
  if (now.settings != before.settings) {
    study.configurations = GridFromTexts(now.settings, mainWindow.settings);
  }

  // Rebuilds the instances in loaded order. Every entry except the shown random one is copied
  // back; the shown one is kept, replaced from the fields, or dropped when its box is now cleared.
  study.instances.clear();
  for (std::size_t i = 0; i < loaded.instances.size(); ++i) {
    if (i != shown.randomEntry) {
      study.instances.push_back(loaded.instances[i]);
    } else if (now.useRandomInstances) {
      study.instances.push_back(SameRandomFields(now, before) ? loaded.instances[i]
                                                              : InstanceSource(RandomFromFields(now)));
    }
  }
  // New entries go after the loaded ones. The current instance is added only when its box was
  // ticked during this edit, and a random entry only when the loaded study had none shown.
  // Unticking the current-instance box removes nothing.
  if (now.useCurrentInstance && !before.useCurrentInstance) study.instances.emplace_back(CurrentInstance(mainWindow));
  if (now.useRandomInstances && !shown.randomEntry) study.instances.emplace_back(RandomFromFields(now));

  if (now.replicates != before.replicates) study.replicates = now.replicates;
  // The seed is compared as text, so retyping it with extra spaces counts as a change and is
  // parsed again.
  if (now.seed != before.seed) study.seed = ReadSeedText(now.seed, "seed", std::numeric_limits<std::uint64_t>::max());
  if (now.methods != before.methods) study.methods = now.methods;
  if (now.recordGenerations != before.recordGenerations) study.recordGenerations = now.recordGenerations;
  return Checked(std::move(study));
}

// Both folders go through Folder, so "a/" and "a" compare equal and nothing is rewritten.
StudyDefinition RebaseInstanceFiles(StudyDefinition study, const fs::path& from, const fs::path& to) {
  const fs::path fromFolder = Folder(from);
  const fs::path toFolder = Folder(to);
  if (fromFolder == toFolder) return study;
  for (InstanceSource& source : study.instances) {
    auto* file = std::get_if<InstanceFileSource>(&source);
    // Absolute paths name the same file from any folder, and the other sources have no path.
    if (file == nullptr || fs::path(file->path).is_absolute()) continue;
    // Example: moving from "/s/old" to "/s/new", the path "inst/a.json" targets
    // "/s/old/inst/a.json" and becomes "../old/inst/a.json".
    const fs::path target = (fromFolder / file->path).lexically_normal();
    const fs::path relative = target.lexically_relative(toFolder);
    // lexically_relative gives an empty path when no relative route exists, such as across
    // different roots, and then the absolute target is written instead. generic_string uses
    // forward slashes.
    file->path = relative.empty() ? target.generic_string() : relative.generic_string();
  }
  return study;
}

}  // namespace sched
