#pragma once
// The study's instances by name, and the floats of its run records. An
// instance is written and read by the instance files' codec
// (app/instance_codec.h: "current" of a study file, the instances of a
// results header).

#include "app/instance_codec.h"
#include "model/job_instance.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sched {

// A JSON number as a float, rounded to nearest through the double the JSON
// library read (the floats of run records, which the program writes in
// their shortest form, come back exactly). Throws StudyError naming `what`
// for a non-number or a value beyond the float range.
float ReadJsonFloat(const nlohmann::ordered_json& value, const std::string& what);

struct NamedInstance {
  std::string name;
  JobInstance instance;
};

// Checks an instance from any source as the reader checks one it read: 6 to
// 30 jobs (kMaxInstanceJobs), every value finite. Throws StudyError naming `what`.
void CheckInstanceValues(const JobInstance& instance, const std::string& what);

}  // namespace sched
