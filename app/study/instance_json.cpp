#include "app/study/instance_json.h"

#include "app/located_json.h"
#include "app/study/study_error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sched {

using json = nlohmann::ordered_json;

json JsonFloat(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  // A float's shortest text read as a double prints back as the same text,
  // and reads back through the double to the same float.
  double number = 0;
  std::from_chars(text, end, number);
  return number;
}

float ReadJsonFloat(const json& value, const std::string& what) {
  if (!value.is_number()) throw StudyError(what + ": " + value.dump() + " is not a number");
  const double number = value.get<double>();
  const float stored = static_cast<float>(number);
  if (!std::isfinite(number) || std::isinf(stored)) {
    throw StudyError(what + ": " + value.dump() + " lies beyond the float range");
  }
  return stored;
}

json InstanceToJson(const std::string& name, const JobInstance& instance) {
  json object = json::object();
  if (!name.empty()) object["name"] = name;
  object["jobCount"] = instance.jobCount;
  json jobs = json::array();
  for (int i = 0; i < instance.jobCount; ++i) {
    jobs.push_back(json{{"a", JsonFloat(instance.baseTime[i])}, {"b", JsonFloat(instance.shorteningRate[i])}});
  }
  object["jobs"] = std::move(jobs);
  return object;
}

void CheckInstanceValues(const JobInstance& instance, const std::string& what) {
  if (instance.jobCount < kMinJobs || instance.jobCount > kMaxJobs) {
    throw StudyError(what + ": jobCount " + std::to_string(instance.jobCount) + " lies outside 6 to 20");
  }
  for (int i = 0; i < instance.jobCount; ++i) {
    if (!std::isfinite(instance.baseTime[i]) || !std::isfinite(instance.shorteningRate[i])) {
      throw StudyError(what + ": job " + std::to_string(i) + " has a value that is not a finite number");
    }
  }
}

}  // namespace sched
