#pragma once
// The JSON object of an instance file:
//
//   {"name": "...", "jobCount": 10, "jobs": [{"a": 380, "b": 0.06}, ...],
//    "ga": {...}, "ranges": {...}}
//
// app/instance_file.h describes the fields. The instance's keys are the
// codec's (app/instance_codec.h), shared with the study's files; "ga" and
// "ranges" are the instance file's own.

#include "app/content_refusal.h"
#include "app/instance_codec.h"
#include "app/instance_file.h"
#include "app/located_json.h"

#include <string>

namespace sched {

// Reads `object`, a value of `json`, as the whole of an instance file: the
// instance's keys by the codec (app/instance_codec.h), then "ga" and
// "ranges"; `what` names it in errors ("an instance file").
InstanceFile ReadInstanceObject(const LocatedJson& json, const JsonValue& object, const RefusalSubject& what,
                                const InstanceObjectFailure& fail);

}  // namespace sched
