#pragma once
// A job instance written out in a study file or a results file, in the form
// of an instance file without "ga" and "ranges":
//   {"name": "...", "jobCount": 10, "jobs": [{"a": 380, "b": 0.06}, ...]}
// with exactly jobCount jobs ("name" is left out when empty). Rates are
// written as rates, not in the hundredths the window's fields show. Floats
// are written in their shortest form that reads back to the same float
// (0.06, not 0.0599999986588955). The instance files' reader reads it back
// (app/instance_object.h, through the study file's reader).

#include "model/job_instance.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sched {

// The JSON number that prints as the float's shortest form.
nlohmann::ordered_json JsonFloat(float value);

// A JSON number as a float, rounded to nearest through the double the JSON
// library read (the floats of run records, which the program writes in
// their shortest form, come back exactly). Throws StudyError naming `what`
// for a non-number or a value beyond the float range.
float ReadJsonFloat(const nlohmann::ordered_json& value, const std::string& what);

struct NamedInstance {
  std::string name;
  JobInstance instance;
};

nlohmann::ordered_json InstanceToJson(const std::string& name, const JobInstance& instance);

// Checks an instance from any source as the reader checks one it read: 6 to
// 20 jobs, every value finite. Throws StudyError naming `what`.
void CheckInstanceValues(const JobInstance& instance, const std::string& what);

}  // namespace sched
