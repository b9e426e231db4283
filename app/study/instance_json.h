#pragma once
// A job instance as a JSON object, the form a study file embeds and reads:
//   {"name": "...", "jobCount": 10,
//    "baseTime": [380, 320, ...], "shorteningRate": [0.06, 0.02, ...]}
// with exactly jobCount values in each list ("name" may be left out). Rates
// are written as rates, not in the hundredths the window's fields show.
// Floats are written in their shortest form that reads back to the same
// float (0.06, not 0.0599999986588955).
//
// Reading checks 6 to 20 jobs and every value a number within the float
// range. Like an instance that "losuj" drew, an instance may hold values the
// job fields would not take (a base time of 0): the computations then report
// their own errors, which a study records with the run.

#include "model/job_instance.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sched {

// The JSON number that prints as the float's shortest form.
nlohmann::ordered_json JsonFloat(float value);

// A JSON number as a float, rounded to nearest. Throws StudyError naming
// `what` for a non-number or a value beyond the float range.
float ReadJsonFloat(const nlohmann::ordered_json& value, const std::string& what);

struct NamedInstance {
  std::string name;
  JobInstance instance;
};

nlohmann::ordered_json InstanceToJson(const std::string& name, const JobInstance& instance);

// Throws StudyError naming `what` (for example "instances[2]") and the field.
NamedInstance InstanceFromJson(const nlohmann::ordered_json& object, const std::string& what);

// Checks an instance from any source as InstanceFromJson checks one it read.
void CheckInstanceValues(const JobInstance& instance, const std::string& what);

}  // namespace sched
