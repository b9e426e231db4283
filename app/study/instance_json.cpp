#include "app/study/instance_json.h"

#include "app/located_json.h"
#include "app/study/study_error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sched {

namespace {

using json = nlohmann::ordered_json;

const json& Member(const json& object, const char* key, const std::string& what) {
  const auto it = object.find(key);
  if (it == object.end()) throw StudyError(what + ": \"" + key + "\" is missing");
  return *it;
}

}  // namespace

json JsonFloat(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = '\0';
  // A float's shortest text read as a double prints back as the same text,
  // and reads back through the double to the same float.
  return std::strtod(text, nullptr);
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
  json baseTimes = json::array();
  json rates = json::array();
  for (int i = 0; i < instance.jobCount; ++i) {
    baseTimes.push_back(JsonFloat(instance.baseTime[i]));
    rates.push_back(JsonFloat(instance.shorteningRate[i]));
  }
  object["baseTime"] = std::move(baseTimes);
  object["shorteningRate"] = std::move(rates);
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

NamedInstance InstanceFromJson(const json& object, const std::string& what) {
  if (!object.is_object()) throw StudyError(what + ": an instance must be a JSON object");
  for (const auto& [key, value] : object.items()) {
    if (key != "name" && key != "jobCount" && key != "baseTime" && key != "shorteningRate") {
      throw StudyError(what + ": unknown key " + JsonQuoted(key));
    }
  }
  NamedInstance named;
  named.instance = DefaultJobInstance();
  if (const auto it = object.find("name"); it != object.end()) {
    if (!it->is_string()) throw StudyError(what + ": \"name\" must be a text");
    named.name = it->get<std::string>();
  }
  const json& count = Member(object, "jobCount", what);
  if (!count.is_number_integer()) throw StudyError(what + ": \"jobCount\" must be a whole number");
  const std::int64_t n = count.get<std::int64_t>();
  if (n < kMinJobs || n > kMaxJobs) {
    throw StudyError(what + ": jobCount " + std::to_string(n) + " lies outside 6 to 20");
  }
  named.instance.jobCount = static_cast<std::int32_t>(n);
  const auto readList = [&](const char* key, std::array<float, kMaxJobs>& into) {
    const json& list = Member(object, key, what);
    if (!list.is_array() || list.size() != static_cast<std::size_t>(n)) {
      throw StudyError(what + ": \"" + key + "\" must be a list of " + std::to_string(n) + " numbers");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      into[i] = ReadJsonFloat(list[i], what + "." + key + "[" + std::to_string(i) + "]");
    }
  };
  readList("baseTime", named.instance.baseTime);
  readList("shorteningRate", named.instance.shorteningRate);
  CheckInstanceValues(named.instance, what);
  return named;
}

}  // namespace sched
