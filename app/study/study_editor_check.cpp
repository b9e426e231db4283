/*
 * Decides for the study window whether the settings fields count, checks them against every job
 * count the study would hold, and builds the study either as an edit of the loaded one or as a new
 * one.
 */
#include "app/study/study_editor_check.h"

namespace sched {

bool SettingsFromFields(const EditorBasis& basis, const EditorFields& now) {
  const std::optional<StudyInEditor>& shown = basis.shown;
  // The fields are ignored only while a loaded list of several configurations is kept, which holds
  // exactly when the settings texts are as shown. Any edit turns the fields into a grid, as in
  // EditedStudy.
  return !(shown && shown->kept.listedConfigurations > 0 && now.settings == shown->fields.settings);
}

std::vector<SettingsFieldRefusal> RefusedEditorSettings(const EditorBasis& basis, const EditorFields& now,
                                                        const MainWindowValues& mainWindow) {
  if (!SettingsFromFields(basis, now)) return {};
  std::vector<std::int32_t> jobCounts =
      EditorJobCounts(now, mainWindow.instance.jobCount, basis.loaded ? &*basis.loaded : nullptr,
                      basis.shown ? &*basis.shown : nullptr);
  jobCounts.insert(jobCounts.end(), basis.fileJobCounts.begin(), basis.fileJobCounts.end());
  return RefusedSettingsFields(now.settings, mainWindow.settings, jobCounts, now.recordGenerations);
}

StudyDefinition EditorStudy(const EditorBasis& basis, const EditorFields& now, const MainWindowValues& mainWindow) {
  if (basis.loaded && basis.shown) return EditedStudy(*basis.loaded, *basis.shown, now, mainWindow);
  return StudyFromFields(now, mainWindow);
}

}  // namespace sched
