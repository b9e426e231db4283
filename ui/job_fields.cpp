/*
 * Keeps pointers to every job's a and b fields and switches each pair's enabled state to match the
 * current job count.
 */
#include "ui/job_fields.h"

#include "model/job_instance.h"

namespace sched {

std::array<LabeledEdit*, kJobFieldCount> jobFieldTable{};

void EnableJobFields() {
  const int n = jobInstance.jobCount;
  for (int i = kMaxJobs - 1; i >= n; --i) {
    jobFieldTable[i]->setEnabled(false);
    jobFieldTable[i + kMaxJobs]->setEnabled(false);
  }
  for (int i = 0; i < n; ++i) {
    jobFieldTable[i]->setEnabled(true);
    jobFieldTable[i + kMaxJobs]->setEnabled(true);
  }
}

}  // namespace sched
