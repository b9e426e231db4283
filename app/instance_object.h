#pragma once
// The JSON object of a job instance, and its one reader, wherever the object
// stands: the whole of an instance file, or an instance that a study file or
// a results file writes out.
//
//   {"name": "...", "jobCount": 10, "jobs": [{"a": 380, "b": 0.06}, ...],
//    "ga": {...}, "ranges": {...}}
//
// app/instance_file.h describes the fields; a study's instance has no "ga"
// and no "ranges". Every number is read from its text as written, rounded
// once to the nearest float, so an instance reads the same in any of these
// places and under any process locale.

#include "app/content_refusal.h"
#include "app/instance_file.h"
#include "app/located_json.h"

#include <functional>
#include <string>

namespace sched {

// Called with the line of a value the reader refuses and what is wrong
// ("job 2: rate \"b\" must be a number, not a text"); it must throw.
using InstanceObjectFailure = std::function<void(int line, const ContentRefusal& refusal)>;

enum class InstanceObjectParts { kWithSettingsAndRanges, kJobsOnly };

// Reads `object`, a value of `json`; `what` names it in errors ("an instance
// file", "instances[0].current"). Checks 6..20 jobs and every number within
// the float range, as instance files always have.
InstanceFile ReadInstanceObject(const LocatedJson& json, const JsonValue& object, InstanceObjectParts parts,
                                const RefusalSubject& what, const InstanceObjectFailure& fail);

// A number value as a float, rounded once from its text.
float ReadFloatValue(const JsonValue& value, const RefusalSubject& what, const InstanceObjectFailure& fail);

}  // namespace sched
