#pragma once
// The study window's editor checked without the window: the one place that
// says which settings fields are refused and which study the fields make.
//
// The editor edits either a new study or the one it loaded (`EditorBasis`:
// the study as loaded, what the editor showed of it, and the job counts of
// its instance files, read once when it was shown). The settings fields make
// the study's configurations unless a loaded list of several, which they
// cannot show, is kept unchanged: then they are not checked either.

#include "app/study/settings_field_check.h"
#include "app/study/study_definition.h"
#include "app/study/study_edit.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sched {

struct EditorBasis {
  std::optional<StudyDefinition> loaded;  // none: a new study
  std::optional<StudyInEditor> shown;     // what the editor showed of `loaded`
  std::vector<std::int32_t> fileJobCounts;
};

// Whether the settings fields make the study's configurations.
bool SettingsFromFields(const EditorBasis& basis, const EditorFields& now);

// The settings fields' refusals (settings_field_check.h), against the job
// counts of every instance the study would have.
std::vector<SettingsFieldRefusal> RefusedEditorSettings(const EditorBasis& basis, const EditorFields& now,
                                                        const MainWindowValues& mainWindow);

// The study the fields make: the loaded one with the edits, or a new one.
// Throws StudyError for a value the study file would refuse.
StudyDefinition EditorStudy(const EditorBasis& basis, const EditorFields& now, const MainWindowValues& mainWindow);

}  // namespace sched
