#pragma once
// A short name for a set of jobs, so that a reader can tell results of
// different jobs apart in a view and in a results file: "n10-3fa2c1", the
// job count and six hexadecimal digits of a hash (32-bit FNV-1a, folded to
// 24 bits) of the bits of every base time and rate in use, and for a variant
// kind of the kind, the release times in use and d and D as the kind reads
// them (a base instance's fingerprint reads its jobs alone). Jobs that are the
// same for SameJobs (shown_result_list.h) have the same fingerprint; the
// entries beyond the job count take no part.

#include "model/job_instance.h"

#include <string>

namespace sched {

std::string JobsFingerprint(const JobInstance& jobs);

}  // namespace sched
