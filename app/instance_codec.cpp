/*
 * Reads and writes a job instance as JSON. JsonValueReader pairs a located JSON tree with a
 * failure callback, so a check that refuses a value reports that value's line and throws.
 * ReadInstanceJson drives the reader over the root object, its jobs and the bounded-shortening
 * keys to build an InstanceData and its kind. InstanceJson turns an InstanceData back into an
 * ordered object, passing floats through JsonFloat, and InstanceFileMembers lays that object out
 * through FileValue.
 */
#include "app/instance_codec.h"

#include "app/float_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace sched {

namespace {

using Kind = JsonValue::Kind;
using Refusal = ContentRefusal::Kind;
using json = nlohmann::ordered_json;

ValueType TypeOf(Kind kind) {
  switch (kind) {
    case Kind::kNull: return ValueType::null;
    case Kind::kBoolean: return ValueType::boolean;
    case Kind::kInteger:
    case Kind::kReal: return ValueType::number;
    case Kind::kString: return ValueType::text;
    case Kind::kObject: return ValueType::object;
    case Kind::kArray: return ValueType::list;
  }
  return ValueType::null;
}

ContentRefusal WrongType(const RefusalSubject& subject, ValueType expected, const JsonValue& found) {
  return {.kind = Refusal::wrongType, .subject = subject, .expected = expected, .found = TypeOf(found.kind)};
}

// A value of an instance file's member, laid out as the file has it.
std::string FileValue(const json& value, bool topLevel) {
  switch (value.type()) {
    // A real is narrowed to float and printed in its shortest form, so JsonFloat(380) appears as
    // 380 rather than the library's 380.0; integers, booleans and null go through dump().
    case json::value_t::number_float: return ShortestFloatText(static_cast<float>(value.get<double>()));
    case json::value_t::string: return value.dump(-1, ' ', false, json::error_handler_t::replace);
    case json::value_t::object: {
      std::string text = "{";
      for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin()) text += ", ";
        text += json(member.key()).dump() + ": " + FileValue(member.value(), false);
      }
      return text + "}";
    }
    case json::value_t::array: {
      // Only a member of the file itself spreads its list over lines, four spaces per element with
      // the bracket closing at two; nested lists and objects stay on one line.
      if (!topLevel) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) text += (i > 0 ? ", " : "") + FileValue(value[i], false);
        return text + "]";
      }
      std::string text = "[\n";
      for (std::size_t i = 0; i < value.size(); ++i) {
        text += "    " + FileValue(value[i], false) + (i + 1 < value.size() ? ",\n" : "\n");
      }
      return text + "  ]";
    }
    default: return value.dump();
  }
}

}  // namespace

// Reports through the callback, which must throw; the logic_error keeps the [[noreturn]] promise
// should a callback return.
void JsonValueReader::Fail(const JsonValue& at, const ContentRefusal& refusal) const {
  fail_(at.line, refusal);
  throw std::logic_error("an instance reader's failure returned: " + EnglishText(refusal));
}

void JsonValueReader::CheckObject(const JsonValue& value, const RefusalSubject& what,
                                  std::span<const std::string_view> allowed) const {
  if (value.kind != Kind::kObject) Fail(value, WrongType(what, ValueType::object, value));
  // Keys are checked in the object's own order, so the first stray key is the one refused, with
  // the allowed keys attached.
  for (const JsonMember& member : json_.Members(value)) {
    if (std::find(allowed.begin(), allowed.end(), member.key) == allowed.end()) {
      Fail(*Member(value, member.key), {.kind = Refusal::unknownField,
                                        .subject = what,
                                        .value = member.key,
                                        .known = std::vector<std::string>(allowed.begin(), allowed.end())});
    }
  }
}

const JsonValue& JsonValueReader::Required(const JsonValue& object, const std::string& key,
                                           const RefusalSubject& what) const {
  const JsonValue* member = Member(object, key);
  if (member == nullptr) Fail(object, {.kind = Refusal::missingKey, .subject = what, .value = key});
  return *member;
}

float JsonValueReader::Float(const JsonValue& value, const RefusalSubject& what) const {
  return ReadFloatValue(value, what, fail_);
}

std::int32_t JsonValueReader::Int32(const JsonValue& value, const RefusalSubject& what) const {
  // A real is refused as not whole before the type check, so a value such as 10.5 gets notWhole
  // rather than wrongType.
  if (value.kind == Kind::kReal) Fail(value, {.kind = Refusal::notWhole, .subject = what, .value = value.text});
  if (value.kind != Kind::kInteger) Fail(value, WrongType(what, ValueType::wholeNumber, value));
  // An integer with no parsed value, or one outside int32, is refused as beyondInt32 with its
  // original text.
  if (!value.integer || *value.integer < std::numeric_limits<std::int32_t>::min() ||
      *value.integer > std::numeric_limits<std::int32_t>::max()) {
    Fail(value, {.kind = Refusal::beyondInt32, .subject = what, .value = value.text});
  }
  return static_cast<std::int32_t>(*value.integer);
}

float ReadFloatValue(const JsonValue& value, const RefusalSubject& what, const InstanceObjectFailure& fail) {
  if (value.kind != Kind::kInteger && value.kind != Kind::kReal) {
    // Each check ends the read only because the callback throws, as InstanceObjectFailure
    // requires.
    fail(value.line, WrongType(what, ValueType::number, value));
  }
  const FloatRead read = ReadFloatText(value.text);
  // Out of range is tested before the general error so that an overlarge number is told apart from
  // text that is no number.
  if (read.error == FloatTextError::kOutOfRange) {
    fail(value.line, {.kind = Refusal::beyondFloat, .subject = what, .value = value.text});
  }
  if (read.error) fail(value.line, {.kind = Refusal::notAFloat, .subject = what, .value = value.text});
  return read.value;
}

InstanceData ReadInstanceJson(const JsonValueReader& reader, const JsonValue& root, const RefusalSubject& whole,
                              std::span<const std::string_view> otherKeys) {
  // The allowed keys run the instance's, then the caller's, then bounded shortening's; an
  // unknownField refusal lists them in that order.
  std::vector<std::string_view> allowed(kInstanceKeys.begin(), kInstanceKeys.end());
  allowed.insert(allowed.end(), otherKeys.begin(), otherKeys.end());
  allowed.insert(allowed.end(), kBoundedShorteningKeys.begin(), kBoundedShorteningKeys.end());
  reader.CheckObject(root, whole, allowed);

  InstanceData data;
  if (const JsonValue* name = reader.Member(root, "name")) {
    if (name->kind != Kind::kString) reader.Fail(*name, WrongType(KeySubject("\"name\""), ValueType::text, *name));
    data.name = name->text;
  }

  const JsonValue& jobCount = reader.Required(root, "jobCount", whole);
  const std::int32_t n = reader.Int32(jobCount, KeySubject("\"jobCount\""));
  // The range is checked on the int32 value; a jobCount below kMinJobs or above kMaxInstanceJobs
  // is refused with both limits.
  if (n < kMinJobs || n > kMaxInstanceJobs) {
    reader.Fail(jobCount, {.kind = Refusal::outsideRange,
                           .subject = KeySubject("\"jobCount\""),
                           .value = std::to_string(n),
                           .low = kMinJobs,
                           .high = kMaxInstanceJobs});
  }
  data.instance.jobCount = n;

  const JsonValue& jobs = reader.Required(root, "jobs", whole);
  if (jobs.kind != Kind::kArray) reader.Fail(jobs, WrongType(KeySubject("\"jobs\""), ValueType::list, jobs));
  const auto listed = static_cast<std::int64_t>(jobs.size);
  // For example, jobCount 10 with 8 jobs listed gives fewerJobsListed with low 10 and high 8; with
  // the next check, the job loop stays within kMaxInstanceJobs entries.
  if (listed < n) reader.Fail(jobs, {.kind = Refusal::fewerJobsListed, .low = n, .high = listed});
  if (listed > kMaxInstanceJobs) {
    reader.Fail(jobs, {.kind = Refusal::moreJobsListed, .low = listed, .high = kMaxInstanceJobs});
  }
  // Every listed job is read and kept, including those past jobCount.
  data.jobsListed = static_cast<int>(jobs.size);
  // Release times are on every job or on none: with one job that has "r",
  // the first job without it is refused.
  bool released = false;
  // The first pass only decides whether release times are in use, stopping at the first object job
  // with "r"; a job that is not an object is passed over here and refused by CheckObject below.
  for (std::size_t i = 0; i < jobs.size && !released; ++i) {
    const JsonValue& job = reader.Element(jobs, i);
    released = job.kind == Kind::kObject && reader.Member(job, "r") != nullptr;
  }
  static constexpr std::array<std::string_view, 3> kJobKeys{"a", "b", "r"};
  for (std::size_t i = 0; i < jobs.size; ++i) {
    const JsonValue& job = reader.Element(jobs, i);
    const int number = static_cast<int>(i) + 1;
    const RefusalSubject what = JobSubject(number);
    // A job with an unknown key is refused before its fields are read; refusals number jobs from
    // 1.
    reader.CheckObject(job, what, kJobKeys);
    data.instance.baseTime[i] = reader.Float(reader.Required(job, "a", what), JobSubject(number, 'a'));
    data.instance.shorteningRate[i] = reader.Float(reader.Required(job, "b", what), JobSubject(number, 'b'));
    const JsonValue* release = reader.Member(job, "r");
    // If job 3 has "r" but job 1 does not, released is true and job 1 is refused as missing "r".
    if (released && release == nullptr) reader.Fail(job, {.kind = Refusal::missingKey, .subject = what, .value = "r"});
    if (released) data.instance.releaseTime[i] = reader.Float(*release, JobSubject(number, 'r'));
  }

  // Either key may be absent; an absent key keeps the instance's default, and a present value must
  // not be below zero.
  const JsonValue* start = reader.Member(root, "shorteningStart");
  const JsonValue* end = reader.Member(root, "shorteningEnd");
  if (start != nullptr) {
    const RefusalSubject what = KeySubject("\"shorteningStart\"");
    data.instance.shorteningStart = reader.Float(*start, what);
    if (data.instance.shorteningStart < 0) reader.Fail(*start, {.kind = Refusal::belowZero, .subject = what, .value = start->text});
  }
  if (end != nullptr) {
    const RefusalSubject what = KeySubject("\"shorteningEnd\"");
    data.instance.shorteningEnd = reader.Float(*end, what);
    if (data.instance.shorteningEnd < 0) reader.Fail(*end, {.kind = Refusal::belowZero, .subject = what, .value = end->text});
  }
  // The order check also runs with only one key given, against the other's default; the refusal
  // points at D's line when D was given, otherwise at d's.
  if (data.instance.shorteningStart > data.instance.shorteningEnd) {
    reader.Fail(end != nullptr ? *end : *start, {.kind = Refusal::shorteningStartAboveEnd});
  }
  // The kind follows from which keys are present, not from their values: a written d of 0 still
  // makes the instance bounded.
  const bool bounded = start != nullptr || end != nullptr;
  data.instance.kind = released && bounded ? InstanceKind::releaseAndBounded
                       : released          ? InstanceKind::releaseTimes
                       : bounded           ? InstanceKind::boundedShortening
                                           : InstanceKind::base;
  return data;
}

json JsonFloat(float value) {
  // A float's shortest text read as a double prints back as the same text,
  // and reads back through the double to the same float.
  const std::string text = ShortestFloatText(value);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

json InstanceJson(const InstanceData& data) {
  const JobInstance& instance = data.instance;
  // At least jobCount jobs are written even when jobsListed is smaller, as in an InstanceData
  // built in code with jobsListed 0.
  const int listed = std::max(data.jobsListed, instance.jobCount);
  json object = json::object();
  if (!data.name.empty()) object["name"] = data.name;
  object["jobCount"] = instance.jobCount;
  // d is written for every bounded instance, even when it is 0; D is written only when finite, so
  // an infinite D reads back through its default.
  if (HasBoundedShortening(instance.kind)) {
    object["shorteningStart"] = JsonFloat(instance.shorteningStart);
    if (std::isfinite(instance.shorteningEnd)) object["shorteningEnd"] = JsonFloat(instance.shorteningEnd);
  }
  const bool released = HasReleaseTimes(instance.kind);
  json jobs = json::array();
  for (int i = 0; i < listed; ++i) {
    json job{{"a", JsonFloat(instance.baseTime[i])}, {"b", JsonFloat(instance.shorteningRate[i])}};
    if (released) job["r"] = JsonFloat(instance.releaseTime[i]);
    jobs.push_back(std::move(job));
  }
  object["jobs"] = std::move(jobs);
  return object;
}

// Each member goes on its own line, indented by two, with its key escaped by dump and its value
// laid out at top level; members are joined by a comma and a line break.
std::string InstanceFileMembers(const json& object) {
  std::string text;
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (member != object.begin()) text += ",\n";
    text += "  " + json(member.key()).dump() + ": " + FileValue(member.value(), true);
  }
  return text;
}

}  // namespace sched
