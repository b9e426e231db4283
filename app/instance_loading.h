#pragma once
// An instance file taken into the program's state, and the program's state
// kept as an instance file. Loading does what the window's own commands do
// with the same values: the jobs' fields show their values the way "losuj"
// writes them, and the job count goes through the job count field's rule,
// which also resets the crossover pair for that count (a count above the
// window's 20, from a file the command line reads, is taken as it is with the
// same reset); settings kept in the
// file then replace the genetic algorithm's settings and their fields' texts.

#include "app/field_rules.h"
#include "app/instance_file.h"
#include "app/instance_ranges.h"
#include "model/job_instance.h"
#include "solvers/ga_settings.h"

#include <string>
#include <string_view>

namespace sched {

// Sets jobs 0 .. jobsListed-1 from the file (the other jobs keep their
// values) and the instance's kind with its release times, d and D, then
// jobCount by the job count rule, then the settings and the
// ranges the file holds. Returns the field texts in the order the window
// writes them: "b1", "a1", "b2", "a2", ..., "MaskEdit1", the job count
// rule's writes, then "los", "lpokolen", "prodzicielska", "pmx1", "pmx2",
// "pmutacji" when the file holds settings. The caller then completes the job
// count rule as after the field is left (ResetJobOrders, the job fields'
// enabled states). Cannot fail: the file has been checked when it was read.
FieldWrites LoadInstanceRule(const InstanceFile& file, JobInstance& instance, GaSettings& settings,
                             InstanceRanges& ranges, char32_t separator = DecimalSeparator());

// Refuses a file whose instance has more jobs than the window takes
// (InstanceFileError naming `fileName`).
void CheckWindowJobCount(const InstanceFile& file, std::string_view fileName);

// The state as a file: the first jobCount jobs, the settings and the ranges.
InstanceFile InstanceFileOfState(std::string name, const JobInstance& instance, const GaSettings& settings,
                                 const InstanceRanges& ranges);

}  // namespace sched
