/*
 * Reads a JSON number into a float, and checks an instance's job count and the values of its jobs,
 * throwing StudyError with `what` in the message.
 */
#include "app/study/instance_json.h"

#include "app/located_json.h"
#include "app/study/study_error.h"

#include <cmath>
#include <limits>

namespace sched {

using json = nlohmann::ordered_json;

float ReadJsonFloat(const json& value, const std::string& what) {
  if (!value.is_number()) throw StudyError(what + ": " + value.dump() + " is not a number");
  const double number = value.get<double>();
  const float stored = static_cast<float>(number);
  // Both tests are needed: the double must be finite, and it must also stay finite as a float,
  // which a value such as 1e39 does not.
  if (!std::isfinite(number) || std::isinf(stored)) {
    throw StudyError(what + ": " + value.dump() + " lies beyond the float range");
  }
  return stored;
}

void CheckInstanceValues(const JobInstance& instance, const std::string& what) {
  if (instance.jobCount < kMinJobs || instance.jobCount > kMaxInstanceJobs) {
    throw StudyError(what + ": jobCount " + std::to_string(instance.jobCount) + " lies outside 6 to " +
                     std::to_string(kMaxInstanceJobs));
  }
  // Only the first jobCount jobs, and only their base times and rates, are checked.
  for (int i = 0; i < instance.jobCount; ++i) {
    if (!std::isfinite(instance.baseTime[i]) || !std::isfinite(instance.shorteningRate[i])) {
      throw StudyError(what + ": job " + std::to_string(i) + " has a value that is not a finite number");
    }
  }
}

}  // namespace sched
