#pragma once
// The study editor's settings fields checked as the person types, before
// anything is saved: each field whose values the study would refuse, with
// the reason in the window's language (Polish unless English is asked for;
// the settings' names are the settings table's captions), for the window to
// show beside the field.
//
// The checks are those of a study's configurations (configuration_rules.h)
// taken field by field, so that the blame falls on the field to change:
// - a text that is neither a list nor a range, and a value listed twice,
//   on its own field;
// - population and generation count on their own; a generation count above
//   what a run may record, while generations are recorded;
// - the pool against the smallest population the grid gives it (the bound
//   grows with the population), then the run's own check;
// - PMX against the smallest job count of the study's instances, on the
//   field that was typed (pmxTo is pmxFrom + 2, so 2 .. n - 1); both typed
//   is refused on "PMX do";
// - an operator's word that names none of its operators, and an operator
//   listed twice; the tournament's k below 1.
// An empty field takes the main window's value; a refusal of such a value
// says so. Mutation takes any integer.

#include "app/ga_settings_table.h"
#include "app/study/study_edit.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

enum class SettingsField {
  populationSize,
  generationCount,
  parentPoolSize,
  pmxFrom,
  pmxTo,
  mutationPerMille,
  crossover,
  mutationOperator,
  selection,
  tournamentSize,
};
inline constexpr std::size_t kSettingsFieldCount = 10;

// The settings table's row (ga_settings_table.h) of each field, in the
// order of the fields.
inline constexpr std::array<std::string_view, kSettingsFieldCount> kSettingsFieldKeys{
    "populationSize", "generationCount", "parentPoolSize",   "pmxFrom",   "pmxTo",
    "mutationPerMille", "crossover",     "mutationOperator", "selection", "tournamentSize"};

// The value an empty field takes, as the field would show it: "5000", "pmx".
std::string MainWindowFieldText(SettingsField field, const GaSettings& mainWindow);

struct SettingsFieldRefusal {
  SettingsField field;
  std::string text;  // whole sentences in the language asked for
  bool operator==(const SettingsFieldRefusal&) const = default;
};

// At most one refusal per field, in the order of the fields. `jobCounts`:
// the job counts of the study's instances as far as the editor knows them
// (EditorJobCounts); none known, PMX is not checked.
std::vector<SettingsFieldRefusal> RefusedSettingsFields(const SettingsTexts& texts, const GaSettings& mainWindow,
                                                        const std::vector<std::int32_t>& jobCounts,
                                                        bool recordGenerations,
                                                        CaptionLanguage language = CaptionLanguage::polish);

// The job counts of the instances the study in the editor would have: the
// random entry of the fields (a count outside 6 to 20 left out), the main
// window's instance when the box adds it, and, of a loaded study, the kept
// instances written into the file and kept random entries. Instance files
// are not read here (see InstanceFileJobCounts).
std::vector<std::int32_t> EditorJobCounts(const EditorFields& fields, std::int32_t mainWindowJobCount,
                                          const StudyDefinition* loaded, const StudyInEditor* shown);

// The job counts of a study's instance files as the study names them
// (relative paths from `studyFolder`), for the editor to read once when it
// shows the study. A file that cannot be read is left out: ResolveStudy
// reports it before a run.
std::vector<std::int32_t> InstanceFileJobCounts(const std::vector<std::string>& files,
                                                const std::filesystem::path& studyFolder);

}  // namespace sched
