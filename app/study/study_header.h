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

#include <cstdint>
#include <string>
#include <string_view>

namespace sched {

// The line without its newline; the same study always gives the same text.
std::string StudyHeaderLine(const ResolvedStudy& study);

// Throws StudyError when the line is no header of this format.
ResolvedStudy ParseStudyHeader(std::string_view line);

// The study's fingerprint, which every run line of its results carries
// (run_record.h), so that a line copied from another study's file is told
// apart even when its run, coordinates and seed are the same: the 64-bit
// FNV-1a hash of the header line's bytes (without the newline; offset basis
// 14695981039346656037, prime 1099511628211). The header line is canonical,
// so two studies share a fingerprint only when their resolved forms are the
// same or by a 1-in-2^64 chance.
std::uint64_t StudyFingerprint(std::string_view headerLine);

}  // namespace sched
