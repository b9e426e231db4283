#pragma once
// The one JSON codec of a job instance, wherever an instance is written:
// the whole of an instance file, and the instances that a study file or a
// results header writes out.
//
//   {"name": "ten default jobs", "jobCount": 10,
//    "jobs": [{"a": 380, "b": 0.06}, ...]}
//
// "name" is optional (left out when empty); "jobCount" is 6..30; "jobs"
// lists jobCount..30 jobs, "a" a base time and "b" a shortening rate as a
// rate (not in the hundredths the window's fields show).
//
// The variant kinds (model/job_instance.h) add optional keys, so that a base
// instance reads and writes exactly as it always has:
//   - "r" on every job: its release time (on every listed job or on none);
//   - "shorteningStart" d and "shorteningEnd" D, either or both: the common
//     window of bounded shortening; d defaults to 0, D to infinity (left out
//     when infinite); 0 <= d <= D.
//   {"jobCount": 6, "shorteningStart": 500, "shorteningEnd": 2000,
//    "jobs": [{"a": 380, "b": 0.06, "r": 0}, ...]}
// The kind follows from the keys: "r" gives release times, d or D bounded
// shortening, both give both.
//
// Every number goes through here once each way: a number read is rounded
// once from its text, as written, to the nearest float (ReadFloatText), and a
// float written gets the shortest text that reads back to it
// (ShortestFloatText), so saving and loading keep every value bit for bit,
// under any process locale. A key of the instance (a job's release time, a
// common due date) is added here, in InstanceData, kInstanceKeys,
// ReadInstanceJson and InstanceJson; the instance file and the study's files
// then read and write it alike.

#include "app/content_refusal.h"
#include "app/located_json.h"
#include "model/job_instance.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace sched {

// The instance's part of the JSON object.
struct InstanceData {
  std::string name;
  // jobCount and the jobs listed (entries from jobsListed on are 0).
  JobInstance instance{.jobCount = 0, .baseTime = {}, .shorteningRate = {}};
  int jobsListed = 0;  // jobCount .. 20
};

// The instance's keys, in the order they are written (the bounded kinds
// write d and D between "jobCount" and "jobs").
inline constexpr std::array<std::string_view, 3> kInstanceKeys{"name", "jobCount", "jobs"};
// The keys of bounded shortening, known after the caller's own keys.
inline constexpr std::array<std::string_view, 2> kBoundedShorteningKeys{"shorteningStart", "shorteningEnd"};

// Called with the line of a value a reader refuses and what is wrong
// ("job 2: rate \"b\" must be a number, not a text"); it must throw.
using InstanceObjectFailure = std::function<void(int line, const ContentRefusal& refusal)>;

// Reads the values of one JSON text, each refusal naming the value's line.
class JsonValueReader {
 public:
  JsonValueReader(const LocatedJson& json, const InstanceObjectFailure& fail) : json_(json), fail_(fail) {}

  [[noreturn]] void Fail(const JsonValue& at, const ContentRefusal& refusal) const;

  // An object whose keys are all among `allowed`.
  void CheckObject(const JsonValue& value, const RefusalSubject& what, std::span<const std::string_view> allowed) const;
  void CheckObject(const JsonValue& value, const RefusalSubject& what,
                   std::initializer_list<std::string_view> allowed) const {
    CheckObject(value, what, std::span<const std::string_view>(allowed.begin(), allowed.size()));
  }
  // The member `key` of an object, or nullptr.
  const JsonValue* Member(const JsonValue& object, std::string_view key) const { return json_.Member(object, key); }
  const JsonValue& Required(const JsonValue& object, const std::string& key, const RefusalSubject& what) const;
  const JsonValue& Element(const JsonValue& array, std::size_t index) const { return json_.Element(array, index); }

  float Float(const JsonValue& value, const RefusalSubject& what) const;
  std::int32_t Int32(const JsonValue& value, const RefusalSubject& what) const;

 private:
  const LocatedJson& json_;
  const InstanceObjectFailure& fail_;
};

// Reads the instance's keys of `object` and refuses a key that is neither
// one of them nor one of `otherKeys` (which the caller reads). Checks 6..30
// jobs, jobCount..30 jobs listed, every number within the float range, and
// the variant keys' rules above.
// `what` names the object in errors ("an instance file").
InstanceData ReadInstanceJson(const JsonValueReader& reader, const JsonValue& object, const RefusalSubject& what,
                              std::span<const std::string_view> otherKeys = {});

// A number value as a float, rounded once from its text.
float ReadFloatValue(const JsonValue& value, const RefusalSubject& what, const InstanceObjectFailure& fail);

// The instance as a JSON object, its keys in the order above: the first
// jobsListed jobs (at least jobCount), "name" only when there is one.
nlohmann::ordered_json InstanceJson(const InstanceData& data);

// The JSON number that prints as the float's shortest form ("0.06", and
// "380.0" for a whole value, as the JSON library prints a real).
nlohmann::ordered_json JsonFloat(float value);

// The members of an instance's JSON object as an instance file lays them
// out: one member a line, indented by two, a list one element a line:
//   "jobCount": 10,
//   "jobs": [
//     {"a": 380, "b": 0.06},
//     ...
//   ]
// Floats in their shortest text ("380", not "380.0"). No line break after
// the last member.
std::string InstanceFileMembers(const nlohmann::ordered_json& object);

}  // namespace sched
