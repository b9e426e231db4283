#pragma once
// The study window's editor without the window: what its fields show of a
// study, what of the study they cannot show, and the study a save writes.
//
// The fields show
// - the settings of a grid, or of a list of one configuration: the five
//   numbers and pmxTo, the operators (crossover, mutation, selection) as
//   lists of their keys, "pmx, ox", and the tournament's k;
// - one random entry, the first one drawn from a preset, with its family
//   (kind, release spread, shortening window, correlated b; family_fields.h);
// - the replicates, the seed, the methods and whether generations are
//   recorded.
// They cannot show the name, a list of several configurations, instances
// written into the file, instance files, and the other random entries: those
// are kept as they were loaded, and listed so that the window can say so.
// The box "current instance" adds the main window's instance when ticked.
//
// A save writes the loaded study with only the parts whose fields changed
// replaced, each in its place in the list of instances. Nothing loaded, the
// fields alone make the study, and an empty settings field takes the main
// window's value.

#include "app/study/family_fields.h"
#include "app/study/study_definition.h"
#include "model/job_instance.h"
#include "solvers/ga_settings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sched {

// The settings fields as typed: a list "500, 750" or a range "0:50:25", an
// operator's a list of its keys "pmx, ox, cx" (values_text.h); empty: the
// main window's value. pmxTo is an alternative to pmxFrom.
struct SettingsTexts {
  std::string populationSize;
  std::string generationCount;
  std::string parentPoolSize;
  std::string pmxFrom;
  std::string pmxTo;
  std::string mutationPerMille;
  std::string crossover;
  std::string mutationOperator;
  std::string selection;
  std::string tournamentSize;
  bool operator==(const SettingsTexts&) const = default;
};

// Every field of the editor, as the window reads them.
struct EditorFields {
  SettingsTexts settings;
  bool useCurrentInstance = false;
  bool useRandomInstances = true;
  std::int32_t randomCount = 5;
  std::string randomJobCounts = "10";
  int randomPreset = 1;  // 1 .. 4, the presets of "losuj"
  std::string randomSeed = "1";
  FamilyTexts randomFamily;
  std::int32_t replicates = 10;
  std::string seed = "1";
  StudyMethods methods;
  bool recordGenerations = true;
  bool operator==(const EditorFields&) const = default;
};

// What the main window lends the editor: the settings of fields left empty
// and the instance that the box "current instance" adds.
struct MainWindowValues {
  GaSettings settings;
  JobInstance instance;
};

// The parts of a study that the fields cannot show.
struct KeptParts {
  std::string name;                          // empty: none
  std::size_t listedConfigurations = 0;      // a list of several; 0: none
  std::vector<std::string> inlineInstances;  // their names, "" for an unnamed one
  std::vector<std::string> instanceFiles;    // the paths as the file gives them
  std::vector<RandomInstances> randomEntries;
  bool Empty() const;
};

// A study as the editor shows it.
struct StudyInEditor {
  EditorFields fields;
  std::optional<std::size_t> randomEntry;  // the instance entry the random fields show
  KeptParts kept;
};

StudyInEditor ShowStudy(const StudyDefinition& study);

// The name the box "current instance" gives the main window's instance.
inline constexpr const char* kCurrentInstanceName = "bieżące";

// A new study from the fields. Throws StudyError for a field that the study
// file would refuse, or when no instance is chosen.
StudyDefinition StudyFromFields(const EditorFields& fields, const MainWindowValues& mainWindow);

// `loaded` with the edits: `shown` is what the editor showed of it, with its
// fields as the window read them back after showing them, and `now` what
// the fields hold now. A part whose fields are as shown stays as loaded.
// Throws as StudyFromFields.
StudyDefinition EditedStudy(const StudyDefinition& loaded, const StudyInEditor& shown, const EditorFields& now,
                            const MainWindowValues& mainWindow);

// The study with each relative "file" path, taken from folder `from`,
// rewritten relative to folder `to`, so that it names the same file from
// there; absolute paths stay as they are.
StudyDefinition RebaseInstanceFiles(StudyDefinition study, const std::filesystem::path& from,
                                    const std::filesystem::path& to);

}  // namespace sched
