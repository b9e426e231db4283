#pragma once
// The first line of every results file: the resolved study, with its
// configurations and the values of its instances, so that a results file
// is summarised without the study file, and so that a file is resumed, or
// merged with other shards, only with results of the very same study.
//
//   {"format":"shortsched-study-results","version":2,"study":{"name":...,
//    "seed":1,"replicates":10,"methods":[...],"configurations":[{...}],
//    "instances":[{"current":{"name":...,"jobCount":...,"jobs":[{"a":...,"b":...},...]}}]}}

#include "app/study/study_resolution.h"

#include <string>
#include <string_view>

namespace sched {

// The line without its newline; the same study always gives the same text.
std::string StudyHeaderLine(const ResolvedStudy& study);

// Throws StudyError when the line is no header of this format.
ResolvedStudy ParseStudyHeader(std::string_view line);

}  // namespace sched
