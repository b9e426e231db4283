/*
 * Moves instance files into and out of the program's state. LoadInstanceRule copies the listed
 * jobs, the kind and the shortening window into the instance, gathers the field texts the window
 * would show, sends the job count through JobCountRule, or past the window's maximum sets it
 * directly with the crossover reset, and then lets stored settings and ranges replace the current
 * ones. CheckWindowJobCount refuses a file whose count the window cannot hold. InstanceFileOfState
 * builds the reverse, a file of the first jobCount jobs with the settings and ranges.
 */
#include "app/instance_loading.h"

#include "app/conversions.h"
#include "app/ga_settings_rules.h"
#include "app/instance_file_parts.h"
#include "app/job_field_table.h"
#include "app/result_text.h"

namespace sched {

FieldWrites LoadInstanceRule(const InstanceFile& file, JobInstance& instance, GaSettings& settings,
                             InstanceRanges& ranges, char32_t separator) {
  FieldWrites writes;
  instance.kind = file.instance.kind;
  instance.shorteningStart = file.instance.shorteningStart;
  instance.shorteningEnd = file.instance.shorteningEnd;
  for (int i = 0; i < file.jobsListed; ++i) {
    instance.baseTime[i] = file.instance.baseTime[i];
    instance.shorteningRate[i] = file.instance.shorteningRate[i];
    instance.releaseTime[i] = file.instance.releaseTime[i];
    // Jobs at index kMaxJobs and above still take their values but have no window field, so no
    // text is queued for them.
    if (i >= kMaxJobs) continue;  // beyond the window's fields
    // The b field (table entry i + kMaxJobs) is queued before the a field (entry i), giving the
    // order b1, a1, b2, a2.
    writes.push_back({JobFieldId(i + kMaxJobs), RateFieldText(instance.shorteningRate[i], separator)});
    writes.push_back({JobFieldId(i), FormatNumber(instance.baseTime[i], separator)});
  }

  const std::string count = IntToStr(file.instance.jobCount);
  writes.push_back({FieldId::MaskEdit1, count});
  if (file.instance.jobCount <= kMaxJobs) {
    // The rule's own writes follow MaskEdit1, and it resets the crossover pair for the new count
    // in settings.
    for (FieldText& write : JobCountRule(count, instance, settings)) writes.push_back(std::move(write));
  } else {
    // More jobs than the window's field takes (files and the command line
    // only): the count as it is, with the crossover pair it restores.
    instance.jobCount = file.instance.jobCount;
    const CrossoverPair pair = CrossoverReset(instance.jobCount);
    settings.pmxFrom = pair.from;
    settings.pmxTo = pair.to;
  }

  // Stored settings replace the whole struct after the count step, so the file's pmx pair wins
  // over the pair the count step just reset.
  if (file.settings) {
    settings = *file.settings;
    writes.push_back({FieldId::los, IntToStr(settings.populationSize)});
    writes.push_back({FieldId::lpokolen, IntToStr(settings.generationCount)});
    writes.push_back({FieldId::prodzicielska, IntToStr(settings.parentPoolSize)});
    writes.push_back({FieldId::pmx1, IntToStr(settings.pmxFrom)});
    writes.push_back({FieldId::pmx2, IntToStr(settings.pmxTo)});
    writes.push_back({FieldId::pmutacji, IntToStr(settings.mutationPerMille)});
  }
  // Ranges have no window field, so they add no writes.
  if (file.ranges) ranges = *file.ranges;
  return writes;
}

void CheckWindowJobCount(const InstanceFile& file, std::string_view fileName) {
  if (file.instance.jobCount <= kMaxJobs) return;
  instance_file::Fail(fileName, 0, {.kind = ContentRefusal::Kind::windowJobCount,
                                    .value = std::to_string(file.instance.jobCount),
                                    .low = kMinJobs,
                                    .high = kMaxJobs});
}

InstanceFile InstanceFileOfState(std::string name, const JobInstance& instance, const GaSettings& settings,
                                 const InstanceRanges& ranges) {
  InstanceFile file;
  file.name = std::move(name);
  file.instance.jobCount = instance.jobCount;
  file.instance.kind = instance.kind;
  file.instance.shorteningStart = instance.shorteningStart;
  file.instance.shorteningEnd = instance.shorteningEnd;
  // jobsListed equals jobCount, so loading this file back copies exactly these jobs.
  file.jobsListed = instance.jobCount;
  for (int i = 0; i < instance.jobCount; ++i) {
    file.instance.baseTime[i] = instance.baseTime[i];
    file.instance.shorteningRate[i] = instance.shorteningRate[i];
    file.instance.releaseTime[i] = instance.releaseTime[i];
  }
  file.settings = settings;
  file.ranges = ranges;
  return file;
}

}  // namespace sched
