#include "app/instance_codec.h"

#include "app/float_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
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

void JsonValueReader::Fail(const JsonValue& at, const ContentRefusal& refusal) const {
  fail_(at.line, refusal);
  throw std::logic_error("an instance reader's failure returned: " + EnglishText(refusal));
}

void JsonValueReader::CheckObject(const JsonValue& value, const RefusalSubject& what,
                                  std::span<const std::string_view> allowed) const {
  if (value.kind != Kind::kObject) Fail(value, WrongType(what, ValueType::object, value));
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
  if (value.kind == Kind::kReal) Fail(value, {.kind = Refusal::notWhole, .subject = what, .value = value.text});
  if (value.kind != Kind::kInteger) Fail(value, WrongType(what, ValueType::wholeNumber, value));
  if (!value.integer || *value.integer < std::numeric_limits<std::int32_t>::min() ||
      *value.integer > std::numeric_limits<std::int32_t>::max()) {
    Fail(value, {.kind = Refusal::beyondInt32, .subject = what, .value = value.text});
  }
  return static_cast<std::int32_t>(*value.integer);
}

float ReadFloatValue(const JsonValue& value, const RefusalSubject& what, const InstanceObjectFailure& fail) {
  if (value.kind != Kind::kInteger && value.kind != Kind::kReal) {
    fail(value.line, WrongType(what, ValueType::number, value));
  }
  const FloatRead read = ReadFloatText(value.text);
  if (read.error == FloatTextError::kOutOfRange) {
    fail(value.line, {.kind = Refusal::beyondFloat, .subject = what, .value = value.text});
  }
  if (read.error) fail(value.line, {.kind = Refusal::notAFloat, .subject = what, .value = value.text});
  return read.value;
}

InstanceData ReadInstanceJson(const JsonValueReader& reader, const JsonValue& root, const RefusalSubject& whole,
                              std::span<const std::string_view> otherKeys) {
  std::vector<std::string_view> allowed(kInstanceKeys.begin(), kInstanceKeys.end());
  allowed.insert(allowed.end(), otherKeys.begin(), otherKeys.end());
  reader.CheckObject(root, whole, allowed);

  InstanceData data;
  if (const JsonValue* name = reader.Member(root, "name")) {
    if (name->kind != Kind::kString) reader.Fail(*name, WrongType(KeySubject("\"name\""), ValueType::text, *name));
    data.name = name->text;
  }

  const JsonValue& jobCount = reader.Required(root, "jobCount", whole);
  const std::int32_t n = reader.Int32(jobCount, KeySubject("\"jobCount\""));
  if (n < kMinJobs || n > kMaxJobs) {
    reader.Fail(jobCount, {.kind = Refusal::outsideRange,
                           .subject = KeySubject("\"jobCount\""),
                           .value = std::to_string(n),
                           .low = kMinJobs,
                           .high = kMaxJobs});
  }
  data.instance.jobCount = n;

  const JsonValue& jobs = reader.Required(root, "jobs", whole);
  if (jobs.kind != Kind::kArray) reader.Fail(jobs, WrongType(KeySubject("\"jobs\""), ValueType::list, jobs));
  const auto listed = static_cast<std::int64_t>(jobs.size);
  if (listed < n) reader.Fail(jobs, {.kind = Refusal::fewerJobsListed, .low = n, .high = listed});
  if (listed > kMaxJobs) reader.Fail(jobs, {.kind = Refusal::moreJobsListed, .low = listed, .high = kMaxJobs});
  data.jobsListed = static_cast<int>(jobs.size);
  static constexpr std::array<std::string_view, 2> kJobKeys{"a", "b"};
  for (std::size_t i = 0; i < jobs.size; ++i) {
    const JsonValue& job = reader.Element(jobs, i);
    const int number = static_cast<int>(i) + 1;
    const RefusalSubject what = JobSubject(number);
    reader.CheckObject(job, what, kJobKeys);
    data.instance.baseTime[i] = reader.Float(reader.Required(job, "a", what), JobSubject(number, 'a'));
    data.instance.shorteningRate[i] = reader.Float(reader.Required(job, "b", what), JobSubject(number, 'b'));
  }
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
  const int listed = std::max(data.jobsListed, instance.jobCount);
  json object = json::object();
  if (!data.name.empty()) object["name"] = data.name;
  object["jobCount"] = instance.jobCount;
  json jobs = json::array();
  for (int i = 0; i < listed; ++i) {
    jobs.push_back(json{{"a", JsonFloat(instance.baseTime[i])}, {"b", JsonFloat(instance.shorteningRate[i])}});
  }
  object["jobs"] = std::move(jobs);
  return object;
}

std::string InstanceFileMembers(const json& object) {
  std::string text;
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (member != object.begin()) text += ",\n";
    text += "  " + json(member.key()).dump() + ": " + FileValue(member.value(), true);
  }
  return text;
}

}  // namespace sched
