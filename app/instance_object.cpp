#include "app/instance_object.h"

#include "app/float_text.h"
#include "app/ga_settings_rules.h"
#include "app/ga_settings_table.h"
#include "app/instance_file_parts.h"
#include "app/settings_refusal_text.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

namespace sched {

namespace {

using Kind = JsonValue::Kind;
using Refusal = ContentRefusal::Kind;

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

// A Polish sentence of the settings' rules as the end of a refusal:
// "Pula rodzicielska 500 jest za duża: ..." without its full stop, its first
// word in lower case unless it is a name in capitals ("PMX").
std::string Continuing(std::string sentence) {
  if (sentence.ends_with('.')) sentence.pop_back();
  if (sentence.size() > 1 && sentence[0] >= 'A' && sentence[0] <= 'Z' && sentence[1] >= 'a' && sentence[1] <= 'z') {
    sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
  }
  return sentence;
}

// Reads the values of one JSON text, each error naming its line.
class Reader {
 public:
  Reader(const LocatedJson& json, const InstanceObjectFailure& fail) : json_(json), fail_(fail) {}

  [[noreturn]] void Fail(const JsonValue& at, const ContentRefusal& refusal) const {
    fail_(at.line, refusal);
    throw std::logic_error("an instance reader's failure returned: " + EnglishText(refusal));
  }

  // An object whose keys are all among `allowed`.
  void CheckObject(const JsonValue& value, const RefusalSubject& what,
                   std::initializer_list<std::string_view> allowed) const {
    CheckObject(value, what, std::span<const std::string_view>(allowed.begin(), allowed.size()));
  }
  void CheckObject(const JsonValue& value, const RefusalSubject& what, std::span<const std::string_view> allowed) const {
    if (value.kind != Kind::kObject) Fail(value, WrongType(what, ValueType::object, value));
    for (const JsonMember& member : json_.Members(value)) {
      if (std::find(allowed.begin(), allowed.end(), member.key) == allowed.end()) {
        RefusalSubject names;
        for (const std::string_view name : allowed) {
          names.english += (names.english.empty() ? "\"" : ", \"") + std::string(name) + "\"";
          names.polish += (names.polish.empty() ? "„" : ", „") + std::string(name) + "”";
        }
        Fail(*Member(value, member.key),
             {.kind = Refusal::unknownField, .subject = what, .value = member.key, .extra = names});
      }
    }
  }

  // The member `key` of an object, or nullptr.
  const JsonValue* Member(const JsonValue& object, const std::string& key) const {
    return json_.Member(object, key);
  }

  const JsonValue& Required(const JsonValue& object, const std::string& key, const RefusalSubject& what) const {
    const JsonValue* member = Member(object, key);
    if (member == nullptr) Fail(object, {.kind = Refusal::missingKey, .subject = what, .value = key});
    return *member;
  }

  const JsonValue& Element(const JsonValue& array, std::size_t index) const {
    return json_.Element(array, index);
  }

  float Float(const JsonValue& value, const RefusalSubject& what) const { return ReadFloatValue(value, what, fail_); }

  std::int32_t Int32(const JsonValue& value, const RefusalSubject& what) const {
    if (value.kind == Kind::kReal) Fail(value, {.kind = Refusal::notWhole, .subject = what, .value = value.text});
    if (value.kind != Kind::kInteger) Fail(value, WrongType(what, ValueType::wholeNumber, value));
    if (!value.integer || *value.integer < std::numeric_limits<std::int32_t>::min() ||
        *value.integer > std::numeric_limits<std::int32_t>::max()) {
      Fail(value, {.kind = Refusal::beyondInt32, .subject = what, .value = value.text});
    }
    return static_cast<std::int32_t>(*value.integer);
  }

 private:
  const LocatedJson& json_;
  const InstanceObjectFailure& fail_;
};

}  // namespace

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

InstanceFile ReadInstanceObject(const LocatedJson& json, const JsonValue& root, InstanceObjectParts parts,
                                const RefusalSubject& whole, const InstanceObjectFailure& fail) {
  const Reader reader(json, fail);
  InstanceFile file;
  if (parts == InstanceObjectParts::kWithSettingsAndRanges) {
    reader.CheckObject(root, whole, {"name", "jobCount", "jobs", "ga", "ranges"});
  } else {
    reader.CheckObject(root, whole, {"name", "jobCount", "jobs"});
  }

  if (const JsonValue* name = reader.Member(root, "name")) {
    if (name->kind != Kind::kString) reader.Fail(*name, WrongType(KeySubject("\"name\""), ValueType::text, *name));
    file.name = name->text;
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
  file.instance.jobCount = n;

  const JsonValue& jobs = reader.Required(root, "jobs", whole);
  if (jobs.kind != Kind::kArray) reader.Fail(jobs, WrongType(KeySubject("\"jobs\""), ValueType::list, jobs));
  const auto listed = static_cast<std::int64_t>(jobs.size);
  if (listed < n) reader.Fail(jobs, {.kind = Refusal::fewerJobsListed, .low = n, .high = listed});
  if (listed > kMaxJobs) reader.Fail(jobs, {.kind = Refusal::moreJobsListed, .low = listed, .high = kMaxJobs});
  file.jobsListed = static_cast<int>(jobs.size);
  for (std::size_t i = 0; i < jobs.size; ++i) {
    const JsonValue& job = reader.Element(jobs, i);
    const int number = static_cast<int>(i) + 1;
    const RefusalSubject what = JobSubject(number);
    reader.CheckObject(job, what, {"a", "b"});
    file.instance.baseTime[i] = reader.Float(reader.Required(job, "a", what), JobSubject(number, 'a'));
    file.instance.shorteningRate[i] = reader.Float(reader.Required(job, "b", what), JobSubject(number, 'b'));
  }

  if (const JsonValue* gaValue = reader.Member(root, "ga")) {
    const JsonValue& ga = *gaValue;
    const RefusalSubject what = KeySubject("\"ga\"");
    std::vector<std::string_view> keys;
    for (const GaSettingRow& row : GaSettingRows()) keys.push_back(row.key);
    reader.CheckObject(ga, what, keys);
    GaSettings settings;
    for (const GaSettingRow& row : GaSettingRows()) {
      const std::string key(row.key);
      row.set(settings, reader.Int32(reader.Required(ga, key, what), KeySubject("\"" + key + "\"")));
    }
    // The window's field rules, each field on its own (ga_settings_rules.h).
    if (const auto broken = FindGaSettingsBreak(settings, std::span<const std::int32_t>(&n, 1), GaSettingsCheck::kEachField)) {
      reader.Fail(ga, {.kind = Refusal::settingsRule,
                       .subject = what,
                       .extra = {EnglishBreakText(*broken), Continuing(PolishBreakText(*broken))}});
    }
    file.settings = settings;
  }

  if (const JsonValue* rangesValue = reader.Member(root, "ranges")) {
    const JsonValue& ranges = *rangesValue;
    const RefusalSubject what = KeySubject("\"ranges\"");
    reader.CheckObject(ranges, what, {"baseTimeRange", "rateRange"});
    InstanceRanges value;
    const JsonValue& baseTimeRange = reader.Required(ranges, "baseTimeRange", what);
    value.baseTimeRange = reader.Int32(baseTimeRange, KeySubject("\"baseTimeRange\""));
    if (value.baseTimeRange <= 0) {
      reader.Fail(baseTimeRange, {.kind = Refusal::notAboveZero, .subject = KeySubject("\"baseTimeRange\"")});
    }
    const JsonValue& rateRange = reader.Required(ranges, "rateRange", what);
    value.rateRange = reader.Float(rateRange, KeySubject("\"rateRange\""));
    if (!(value.rateRange > 0)) {
      reader.Fail(rateRange, {.kind = Refusal::notAboveZero, .subject = KeySubject("\"rateRange\"")});
    }
    file.ranges = value;
  }
  return file;
}

namespace instance_file {

InstanceFile ParseJson(std::string_view text, std::string_view fileName) {
  const auto fail = [fileName](int line, const ContentRefusal& refusal) { Fail(fileName, line, refusal); };
  const LocatedJson json = [&] {
    try {
      return LocatedJson(text);
    } catch (const JsonSyntaxError& error) {
      Fail(fileName, error.line(), error.Refusal());
    }
  }();
  return ReadInstanceObject(json, json.Root(), InstanceObjectParts::kWithSettingsAndRanges,
                            RefusalSubject{"an instance file", ""}, fail);
}

}  // namespace instance_file

}  // namespace sched
