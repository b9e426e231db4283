#include "app/instance_object.h"

#include "app/float_text.h"
#include "app/ga_settings_rules.h"
#include "app/instance_file_parts.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>

namespace sched {

namespace {

using Kind = JsonValue::Kind;

std::string KindName(Kind kind) {
  switch (kind) {
    case Kind::kNull: return "null";
    case Kind::kBoolean: return "true or false";
    case Kind::kInteger:
    case Kind::kReal: return "a number";
    case Kind::kString: return "a text";
    case Kind::kObject: return "an object {...}";
    case Kind::kArray: return "a list [...]";
  }
  return "?";
}

// Reads the values of one JSON text, each error naming its line.
class Reader {
 public:
  Reader(const LocatedJson& json, const InstanceObjectFailure& fail) : json_(json), fail_(fail) {}

  [[noreturn]] void Fail(const JsonValue& at, const std::string& what) const {
    fail_(at.line, what);
    throw std::logic_error("an instance reader's failure returned: " + what);
  }

  // An object whose keys are all among `allowed`.
  void CheckObject(const JsonValue& value, const std::string& what,
                   std::initializer_list<std::string_view> allowed) const {
    if (value.kind != Kind::kObject) Fail(value, what + " must be an object {...}, not " + KindName(value.kind));
    for (const JsonMember& member : json_.Members(value)) {
      if (std::find(allowed.begin(), allowed.end(), member.key) == allowed.end()) {
        std::string names;
        for (const std::string_view name : allowed) names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        Fail(*Member(value, member.key),
             "unknown field " + JsonQuoted(member.key) + " in " + what + " (known: " + names + ")");
      }
    }
  }

  // The member `key` of an object, or nullptr.
  const JsonValue* Member(const JsonValue& object, const std::string& key) const {
    return json_.Member(object, key);
  }

  const JsonValue& Required(const JsonValue& object, const std::string& key, const std::string& what) const {
    const JsonValue* member = Member(object, key);
    if (member == nullptr) Fail(object, "the field \"" + key + "\" is missing from " + what);
    return *member;
  }

  const JsonValue& Element(const JsonValue& array, std::size_t index) const {
    return json_.Element(array, index);
  }

  float Float(const JsonValue& value, const std::string& what) const { return ReadFloatValue(value, what, fail_); }

  std::int32_t Int32(const JsonValue& value, const std::string& what) const {
    if (value.kind == Kind::kReal) Fail(value, what + " must be a whole number, not " + value.text);
    if (value.kind != Kind::kInteger) Fail(value, what + " must be a whole number, not " + KindName(value.kind));
    if (!value.integer || *value.integer < std::numeric_limits<std::int32_t>::min() ||
        *value.integer > std::numeric_limits<std::int32_t>::max()) {
      Fail(value, what + " " + value.text + " lies beyond the 32-bit range -2147483648..2147483647");
    }
    return static_cast<std::int32_t>(*value.integer);
  }

 private:
  const LocatedJson& json_;
  const InstanceObjectFailure& fail_;
};

}  // namespace

float ReadFloatValue(const JsonValue& value, const std::string& what, const InstanceObjectFailure& fail) {
  if (value.kind != Kind::kInteger && value.kind != Kind::kReal) {
    fail(value.line, what + " must be a number, not " + KindName(value.kind));
  }
  const FloatRead read = ReadFloatText(value.text);
  if (read.error == FloatTextError::kOutOfRange) {
    fail(value.line, what + " " + value.text + " lies beyond the range of a 32-bit float");
  }
  if (read.error) fail(value.line, what + " " + value.text + " is no number");
  return read.value;
}

InstanceFile ReadInstanceObject(const LocatedJson& json, const JsonValue& root, InstanceObjectParts parts,
                                const std::string& whole, const InstanceObjectFailure& fail) {
  const Reader reader(json, fail);
  InstanceFile file;
  if (parts == InstanceObjectParts::kWithSettingsAndRanges) {
    reader.CheckObject(root, whole, {"name", "jobCount", "jobs", "ga", "ranges"});
  } else {
    reader.CheckObject(root, whole, {"name", "jobCount", "jobs"});
  }

  if (const JsonValue* name = reader.Member(root, "name")) {
    if (name->kind != Kind::kString) reader.Fail(*name, "\"name\" must be a text, not " + KindName(name->kind));
    file.name = name->text;
  }

  const JsonValue& jobCount = reader.Required(root, "jobCount", whole);
  const std::int32_t n = reader.Int32(jobCount, "\"jobCount\"");
  if (n < kMinJobs || n > kMaxJobs) {
    reader.Fail(jobCount, "\"jobCount\" " + std::to_string(n) + " lies outside " + std::to_string(kMinJobs) + ".." +
                              std::to_string(kMaxJobs));
  }
  file.instance.jobCount = n;

  const JsonValue& jobs = reader.Required(root, "jobs", whole);
  if (jobs.kind != Kind::kArray) reader.Fail(jobs, "\"jobs\" must be a list [...], not " + KindName(jobs.kind));
  if (jobs.size < static_cast<std::size_t>(n)) {
    reader.Fail(jobs, "\"jobCount\" is " + std::to_string(n) + " but \"jobs\" lists only " +
                          std::to_string(jobs.size) + " jobs");
  }
  if (jobs.size > static_cast<std::size_t>(kMaxJobs)) {
    reader.Fail(jobs, "\"jobs\" lists " + std::to_string(jobs.size) + " jobs, more than " +
                          std::to_string(kMaxJobs));
  }
  file.jobsListed = static_cast<int>(jobs.size);
  for (std::size_t i = 0; i < jobs.size; ++i) {
    const JsonValue& job = reader.Element(jobs, i);
    const std::string what = "job " + std::to_string(i + 1);
    reader.CheckObject(job, what, {"a", "b"});
    file.instance.baseTime[i] = reader.Float(reader.Required(job, "a", what), what + ": base time \"a\"");
    file.instance.shorteningRate[i] = reader.Float(reader.Required(job, "b", what), what + ": rate \"b\"");
  }

  if (const JsonValue* gaValue = reader.Member(root, "ga")) {
    const JsonValue& ga = *gaValue;
    const std::string what = "\"ga\"";
    reader.CheckObject(ga, what,
                       {"populationSize", "generationCount", "parentPoolSize", "pmxFrom", "pmxTo", "mutationPerMille"});
    GaSettings settings;
    const auto field = [&](const char* key) {
      std::string quoted = "\"";
      quoted.append(key).append("\"");
      return reader.Int32(reader.Required(ga, key, what), quoted);
    };
    settings.populationSize = field("populationSize");
    settings.generationCount = field("generationCount");
    settings.parentPoolSize = field("parentPoolSize");
    settings.pmxFrom = field("pmxFrom");
    settings.pmxTo = field("pmxTo");
    settings.mutationPerMille = field("mutationPerMille");
    // The window's field rules, each field on its own (ga_settings_rules.h).
    if (const auto broken = BrokenGaSettingsRule(settings, {n}, GaSettingsCheck::kEachField)) {
      reader.Fail(ga, what + ": " + *broken);
    }
    file.settings = settings;
  }

  if (const JsonValue* rangesValue = reader.Member(root, "ranges")) {
    const JsonValue& ranges = *rangesValue;
    const std::string what = "\"ranges\"";
    reader.CheckObject(ranges, what, {"baseTimeRange", "rateRange"});
    InstanceRanges value;
    const JsonValue& baseTimeRange = reader.Required(ranges, "baseTimeRange", what);
    value.baseTimeRange = reader.Int32(baseTimeRange, "\"baseTimeRange\"");
    if (value.baseTimeRange <= 0) reader.Fail(baseTimeRange, "\"baseTimeRange\" must be greater than 0");
    const JsonValue& rateRange = reader.Required(ranges, "rateRange", what);
    value.rateRange = reader.Float(rateRange, "\"rateRange\"");
    if (!(value.rateRange > 0)) reader.Fail(rateRange, "\"rateRange\" must be greater than 0");
    file.ranges = value;
  }
  return file;
}

namespace instance_file {

InstanceFile ParseJson(std::string_view text, std::string_view fileName) {
  const auto fail = [fileName](int line, const std::string& what) { Fail(fileName, line, what); };
  const LocatedJson json = [&] {
    try {
      return LocatedJson(text);
    } catch (const JsonSyntaxError& error) {
      Fail(fileName, error.line(), error.what());
    }
  }();
  return ReadInstanceObject(json, json.Root(), InstanceObjectParts::kWithSettingsAndRanges, "an instance file", fail);
}

}  // namespace instance_file

}  // namespace sched
