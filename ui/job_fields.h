#pragma once
// The table of the forty job fields: entry i is the a field of job i
// (a1 .. a20), entry i + 20 the b field of job i (b1 .. b20). Filled when the
// window is shown; the job-count rule and the random instance reach the
// fields through it.

#include "app/job_field_table.h"
#include "ui/toolkit/field.h"

#include <array>

namespace sched {

extern std::array<LabeledEdit*, kJobFieldCount> jobFieldTable;

// With n = jobInstance.jobCount: disables the fields of jobs 19 down to n,
// then enables those of jobs 0 to n - 1. A disabled field keeps its text.
void EnableJobFields();

}  // namespace sched
