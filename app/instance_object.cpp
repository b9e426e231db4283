/*
 * Reads the JSON of an instance file into an InstanceFile. The instance's own keys go through
 * ReadInstanceJson, which is told that "ga" and "ranges" also belong to the object. Those two
 * optional objects are then read here: each is checked for unknown keys, converted and validated,
 * and every refusal is raised through the JsonValueReader at the value at fault. ParseJson is the
 * entry point for raw text: it parses the text into a LocatedJson, turns a syntax error into a
 * refusal naming the file, and hands the root to ReadInstanceObject.
 */
#include "app/instance_object.h"

#include "app/float_text.h"
#include "app/ga_settings_rules.h"
#include "app/ga_settings_table.h"
#include "app/instance_file_parts.h"
#include "app/settings_refusal_text.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

namespace sched {

namespace {

using Kind = JsonValue::Kind;
using Refusal = ContentRefusal::Kind;

// A Polish sentence of the settings' rules as the end of a refusal:
// "Pula rodzicielska 500 jest za duża: ..." without its full stop, its first
// word in lower case unless it is a name in capitals ("PMX").
std::string Continuing(std::string sentence) {
  if (sentence.ends_with('.')) sentence.pop_back();
  // Only an ASCII capital followed by an ASCII lower-case letter is lowered, so "Pula ..." becomes
  // "pula ..." while "PMX ..." stays; a multi-byte capital such as "Ł" is left as it is.
  if (sentence.size() > 1 && sentence[0] >= 'A' && sentence[0] <= 'Z' && sentence[1] >= 'a' && sentence[1] <= 'z') {
    sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
  }
  return sentence;
}

// A choosing setting's value: the key of one of its choices.
std::int32_t ReadChoice(const JsonValueReader& reader, const GaSettingRow& row, const JsonValue& value,
                        const RefusalSubject& what) {
  if (value.kind == Kind::kString) {
    // Only a string equal to one of the row's choice keys gives that choice's index; numbers and
    // unknown keys fall through to the refusal.
    if (const std::optional<std::int32_t> index = ChoiceOfKey(row, value.text)) return *index;
  }
  // A string is quoted in the message so that "5" and 5 read differently; other kinds show their
  // text as it stands.
  const std::string given = value.kind == Kind::kString ? "\"" + value.text + "\"" : value.text;
  reader.Fail(value, {.kind = Refusal::settingsRule,
                      .subject = what,
                      .extra = {given + " is not one of " + ChoiceKeysText(row),
                                given + " nie jest żadnym z: " + ChoiceKeysText(row)}});
}

}  // namespace

InstanceFile ReadInstanceObject(const LocatedJson& json, const JsonValue& root, const RefusalSubject& whole,
                                const InstanceObjectFailure& fail) {
  const JsonValueReader reader(json, fail);
  static constexpr std::array<std::string_view, 2> kFileKeys{"ga", "ranges"};
  InstanceFile file;
  // Only the InstanceData part of file is assigned here; settings and ranges stay empty until read
  // below.
  static_cast<InstanceData&>(file) = ReadInstanceJson(reader, root, whole, kFileKeys);
  const std::int32_t n = file.instance.jobCount;

  if (const JsonValue* gaValue = reader.Member(root, "ga")) {
    const JsonValue& ga = *gaValue;
    const RefusalSubject what = KeySubject("\"ga\"");
    std::vector<std::string_view> keys;
    for (const GaSettingRow& row : GaSettingRows()) keys.push_back(row.key);
    reader.CheckObject(ga, what, keys);
    GaSettings settings;
    for (const GaSettingRow& row : GaSettingRows()) {
      const std::string key(row.key);
      // A row marked omittedAtDefault may be absent and then keeps GaSettings' default; every
      // other row must be present.
      const JsonValue* value = row.omittedAtDefault ? reader.Member(ga, key) : &reader.Required(ga, key, what);
      if (value == nullptr) continue;  // the default
      const RefusalSubject subject = KeySubject("\"" + key + "\"");
      // Choice settings are read by key and stored as the choice's index; all others are read as
      // 32-bit integers.
      row.set(settings, row.kind == GaSettingKind::kChoice ? ReadChoice(reader, row, *value, subject)
                                                           : reader.Int32(*value, subject));
    }
    // The window's field rules, each field on its own (ga_settings_rules.h).
    if (const auto broken = FindGaSettingsBreak(settings, std::span<const std::int32_t>(&n, 1), GaSettingsCheck::kEachField)) {
      // The settings are checked against this file's own job count n, and the first broken field
      // rule refuses the whole "ga" object, its Polish text shaped to continue the refusal
      // sentence.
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
    // Zero is refused as well as negatives, since base times are drawn from 0 up to just below
    // this value.
    if (value.baseTimeRange <= 0) {
      reader.Fail(baseTimeRange, {.kind = Refusal::notAboveZero, .subject = KeySubject("\"baseTimeRange\"")});
    }
    const JsonValue& rateRange = reader.Required(ranges, "rateRange", what);
    value.rateRange = reader.Float(rateRange, KeySubject("\"rateRange\""));
    // The negated comparison also refuses NaN, for which rateRange > 0 is false.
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
  // An immediately invoked lambda lets json stay const, and a syntax error is reported with its
  // own line and refusal under the file's name.
  const LocatedJson json = [&] {
    try {
      return LocatedJson(text);
    } catch (const JsonSyntaxError& error) {
      Fail(fileName, error.line(), error.Refusal());
    }
  }();
  return ReadInstanceObject(json, json.Root(), RefusalSubject{.kind = RefusalSubject::Kind::instanceFile}, fail);
}

}  // namespace instance_file

}  // namespace sched
