/*
 * Reads and writes the study file's JSON. StudyFromJson walks the object with one reader per part;
 * each reader refuses unknown keys and wrong types with a StudyError naming the key path, such as
 * "instances[2].random.seed", and the matching writers produce the same shape. Every reader runs
 * inside Located, which ties an untied StudyError to the JSON value being read, as a ValueError.
 * ParseStudy then asks the StrictJson for that value's line and rethrows a StudyTextError.
 * ReadStudyFile prefixes the path, giving "FILE:N: what is wrong", and both file functions rewrap
 * FileError as StudyError.
 */
#include "app/study/study_file.h"

#include "app/bounded_file.h"
#include "app/instance_codec.h"
#include "app/instance_kind_text.h"
#include "app/ga_settings_table.h"
#include "app/instance_object.h"
#include "app/instance_ranges.h"
#include "app/study/instance_json.h"
#include "app/study/study_check.h"
#include "app/study/strict_json.h"
#include "app/study/study_error.h"
#include "app/text_file.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <memory>
#include <sstream>

namespace sched {

namespace {

using json = nlohmann::ordered_json;

// 16 MiB, the byte limit passed to ReadBoundedFile when a study file is read.
constexpr std::uintmax_t kMaxStudyFileBytes = 16u << 20;

// A refusal of one value of the study's JSON, so that ParseStudy can name
// the value's line.
class ValueError : public StudyError {
 public:
  // Holds a pointer into the parsed JSON, so an At() call is only meaningful while that JSON
  // lives; ParseStudy catches the error while its StrictJson still exists.
  ValueError(const json& at, const std::string& what) : StudyError(what), at_(&at) {}
  ValueError(const json& at, const ContentRefusal& refusal) : StudyError(refusal), at_(&at) {}
  // The same refusal, tied to `at`.
  static ValueError Of(const json& at, const StudyError& error) {
    // Keeps the refusal as data when there is one; otherwise it keeps only the message.
    return error.Refusal() != nullptr ? ValueError(at, *error.Refusal()) : ValueError(at, error.what());
  }
  const json& At() const { return *at_; }

 private:
  const json* at_;
};

// What `read` returns; a StudyError it throws that is not yet tied to a
// value is tied to `value`.
template <class Read>
auto Located(const json& value, Read&& read) -> decltype(read()) {
  // The innermost Located wins. A ValueError already tied to a deeper value, or a StudyTextError
  // that already has a line, passes through unchanged, and only a plain StudyError is tied to
  // `value`. The catch order matters because both of those are StudyErrors too.
  try {
    return read();
  } catch (const ValueError&) {
    throw;
  } catch (const StudyTextError&) {
    throw;
  } catch (const StudyError& error) {
    throw ValueError::Of(value, error);
  }
}

// Each key is checked against `known` by a linear scan. The first unknown key is refused, tied to
// its own value so the message points at that value's line.
void RefuseUnknownKeys(const json& object, const std::string& what, std::initializer_list<std::string_view> known) {
  for (const auto& item : object.items()) {
    bool found = false;
    for (const std::string_view key : known) found = found || item.key() == key;
    if (!found) throw ValueError(item.value(), {.kind = ContentRefusal::Kind::unknownKey, .at = what, .value = item.key()});
  }
}

void RequireObject(const json& value, const std::string& what) {
  if (!value.is_object()) throw ValueError(value, {.kind = ContentRefusal::Kind::notAnObject, .at = what});
}

std::string Entry(const std::string& what, std::size_t i) { return what + "[" + std::to_string(i) + "]"; }

// Reads a JSON integer in [low, high]. An unsigned number above high is flagged before any signed
// conversion and reported as out of range. Example: 5000000000 for a 32-bit field is refused with
// its dumped text, and 2.5 is refused as not whole.
std::int64_t ReadInteger(const json& value, const std::string& what, std::int64_t low, std::int64_t high) {
  return Located(value, [&]() -> std::int64_t {
    if (!value.is_number_integer()) {
      throw StudyError({.kind = ContentRefusal::Kind::notWholeValue, .at = what, .value = value.dump()});
    }
    const bool aboveAll = value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high);
    const std::int64_t number = aboveAll ? high : value.get<std::int64_t>();
    if (aboveAll || number < low || number > high) {
      throw StudyError(
          {.kind = ContentRefusal::Kind::outsideStudyRange, .at = what, .value = value.dump(), .low = low, .high = high});
    }
    return number;
  });
}

std::int32_t ReadInt32(const json& value, const std::string& what) {
  return static_cast<std::int32_t>(ReadInteger(value, what, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

// Accepts any non-negative integer up to the uint64 maximum; a negative number or a non-integer is
// refused.
std::uint64_t ReadSeed(const json& value, const std::string& what) {
  return Located(value, [&]() -> std::uint64_t {
    if (!value.is_number_integer() || (value.is_number_integer() && !value.is_number_unsigned() &&
                                       value.get<std::int64_t>() < 0)) {
      throw StudyError({.kind = ContentRefusal::Kind::seedNotWhole, .at = what, .value = value.dump()});
    }
    return value.get<std::uint64_t>();
  });
}

// Three forms are accepted: a non-empty array of integers, a range object {from, to, step?}, or a
// bare integer taken as a one-value list. Example: [500, 750] gives two values,
// {"from":0,"to":50,"step":25} gives a range, and 10 gives the list {10}.
IntegerValues ReadValues(const json& value, const std::string& what) {
  return Located(value, [&]() -> IntegerValues {
    if (value.is_array()) {
      std::vector<std::int32_t> list;
      for (std::size_t i = 0; i < value.size(); ++i) list.push_back(ReadInt32(value[i], Entry(what, i)));
      if (list.empty()) throw StudyError({.kind = ContentRefusal::Kind::emptyValueList, .at = what});
      return list;
    }
    if (value.is_object()) {
      RefuseUnknownKeys(value, what, {"from", "to", "step"});
      IntegerRange range;
      const auto member = [&](const char* key) -> const json& {
        const auto it = value.find(key);
        if (it == value.end()) throw StudyError(what + ": the range's \"" + key + "\" is missing");
        return *it;
      };
      range.from = ReadInt32(member("from"), what + ".from");
      range.to = ReadInt32(member("to"), what + ".to");
      // step is optional; without it the range keeps IntegerRange's default step.
      if (value.contains("step")) range.step = ReadInt32(value["step"], what + ".step");
      ExpandValues(range, what);  // refuses an empty range or a bad step now, with the key's name
      return range;
    }
    return std::vector<std::int32_t>{ReadInt32(value, what)};
  });
}

// A choosing setting's value: one of its keys.
std::int32_t ReadChoice(const GaSettingRow& row, const json& value, const std::string& what) {
  // A choice must be a string naming one of the row's keys. Any other JSON, a number included, is
  // refused with the list of keys.
  return Located(value, [&]() -> std::int32_t {
    if (value.is_string()) {
      if (const std::optional<std::int32_t> index = ChoiceOfKey(row, value.get<std::string>())) return *index;
    }
    throw StudyError(what + ": " + value.dump() + " is not one of " + ChoiceKeysText(row));
  });
}

// A setting's one value: a whole number, or a choice's key.
std::int32_t ReadSetting(const GaSettingRow& row, const json& value, const std::string& what) {
  return row.kind == GaSettingKind::kChoice ? ReadChoice(row, value, what) : ReadInt32(value, what);
}

// A setting's values in a grid: a number's as ReadValues, a choice's as a key
// or a list of keys.
IntegerValues ReadSettingValues(const GaSettingRow& row, const json& value, const std::string& what) {
  // Numeric rows reuse ReadValues, so only numbers may be given as ranges. Choices take a key or a
  // non-empty array of keys.
  if (row.kind != GaSettingKind::kChoice) return ReadValues(value, what);
  return Located(value, [&]() -> IntegerValues {
    if (!value.is_array()) return std::vector<std::int32_t>{ReadChoice(row, value, what)};
    std::vector<std::int32_t> list;
    for (std::size_t i = 0; i < value.size(); ++i) list.push_back(ReadChoice(row, value[i], Entry(what, i)));
    if (list.empty()) throw StudyError({.kind = ContentRefusal::Kind::emptyValueList, .at = what});
    return list;
  });
}

// A one-value list is written as a bare number and a range always with its step, which are forms
// ReadValues reads back.
json ValuesToJson(const IntegerValues& values) {
  if (const auto* list = std::get_if<std::vector<std::int32_t>>(&values)) {
    if (list->size() == 1) return list->front();
    return *list;
  }
  const IntegerRange& range = std::get<IntegerRange>(values);
  return json{{"from", range.from}, {"to", range.to}, {"step", range.step}};
}

void RefuseUnknownSettingKeys(const json& object, const std::string& what) {
  for (const auto& item : object.items()) {
    if (GaSettingRowOf(item.key()) == nullptr) {
      throw ValueError(item.value(), {.kind = ContentRefusal::Kind::unknownKey, .at = what, .value = item.key()});
    }
  }
}

// The rows that neither lead nor follow another first, then each leader with
// its followers: the order in which a configuration's keys are read.
std::vector<std::vector<const GaSettingRow*>> ReadingGroups() {
  // Makes two passes over GaSettingRows: first each row with no leader and no followers as a group
  // of its own, then each leader followed by its followers. A follower never starts a group; it is
  // read only inside its leader's group.
  std::vector<std::vector<const GaSettingRow*>> groups;
  for (const GaSettingRow& row : GaSettingRows()) {
    if (!row.Follower() && FollowersOf(row).empty()) groups.push_back({&row});
  }
  for (const GaSettingRow& row : GaSettingRows()) {
    if (row.Follower() || FollowersOf(row).empty()) continue;
    std::vector<const GaSettingRow*> group{&row};
    for (const GaSettingRow* follower : FollowersOf(row)) group.push_back(follower);
    groups.push_back(std::move(group));
  }
  return groups;
}

GaSettings ReadConfiguration(const json& object, const std::string& what) {
  // Reads onto default GaSettings. In each group the leader is set if present. Each follower
  // present must equal leader + offset when the leader is given; otherwise it sets the leader to
  // value - offset. Example: a follower with offset 2 given alone as 7 sets its leader to 5, and
  // given as 8 beside a leader of 5 it is refused.
  return Located(object, [&]() -> GaSettings {
    RequireObject(object, what);
    RefuseUnknownSettingKeys(object, what);
    GaSettings settings;
    for (const auto& group : ReadingGroups()) {
      const GaSettingRow& leader = *group.front();
      const std::string leaderKey(leader.key);
      const bool hasLeader = object.contains(leaderKey);
      if (hasLeader) leader.set(settings, ReadSetting(leader, object[leaderKey], what + "." + leaderKey));
      for (std::size_t f = 1; f < group.size(); ++f) {
        const GaSettingRow& follower = *group[f];
        const std::string key(follower.key);
        if (!object.contains(key)) continue;
        const std::int64_t value = ReadInt32(object[key], what + "." + key);
        if (hasLeader && value != static_cast<std::int64_t>(leader.get(settings)) + follower.offset) {
          throw StudyError(what + ": " + key + " must be " + leaderKey + " + " + std::to_string(follower.offset));
        }
        // Checked in 64 bits, so the leader's value cannot wrap below the int32 minimum.
        if (value - follower.offset < std::numeric_limits<std::int32_t>::min()) {
          throw StudyError(what + "." + key + ": too small");
        }
        leader.set(settings, static_cast<std::int32_t>(value - follower.offset));
      }
      // Called for every group, present in the object or not, with the leader's current value.
      SetWithFollowers(settings, leader, leader.get(settings));
    }
    return settings;
  });
}

// Writes only leader rows that Written selects; followers are left out because reading derives
// them from their leader.
json ConfigurationToJson(const GaSettings& s) {
  json object = json::object();
  for (const GaSettingRow& row : GaSettingRows()) {
    if (!row.Follower() && Written(row, s)) object[std::string(row.key)] = SettingValueJson(row, row.get(s));
  }
  return object;
}

// Adds `by` to each value (negative when turning a follower's values into its leader's) and
// refuses a list value that would fall below the int32 minimum. A range shifts both ends and keeps
// its step.
IntegerValues ShiftValues(const IntegerValues& values, std::int32_t by, const std::string& what) {
  if (const auto* list = std::get_if<std::vector<std::int32_t>>(&values)) {
    std::vector<std::int32_t> shifted;
    for (const std::int32_t v : *list) {
      if (static_cast<std::int64_t>(v) + by < std::numeric_limits<std::int32_t>::min()) {
        throw StudyError(what + ": too small");
      }
      shifted.push_back(v + by);
    }
    return shifted;
  }
  IntegerRange range = std::get<IntegerRange>(values);
  range.from += by;
  range.to += by;
  if (range.from < std::numeric_limits<std::int32_t>::min()) throw StudyError(what + ": too small");
  return range;
}

ConfigurationGrid ReadGrid(const json& object, const std::string& what) {
  // Works like ReadConfiguration, but each setting takes a list, a range or keys. Only leaders
  // named in kGridMembers are read. A leader together with its follower is refused, and a
  // follower's values are shifted by minus its offset into the leader's member. A setting left out
  // keeps the grid's default values.
  return Located(object, [&]() -> ConfigurationGrid {
    RequireObject(object, what);
    RefuseUnknownSettingKeys(object, what);
    ConfigurationGrid grid;
    for (const auto& group : ReadingGroups()) {
      const GaSettingRow& leader = *group.front();
      const auto member = std::find_if(std::begin(kGridMembers), std::end(kGridMembers),
                                       [&leader](const GridMember& m) { return m.key == leader.key; });
      if (member == std::end(kGridMembers)) continue;  // a setting a study does not vary
      IntegerValues& values = grid.*member->values;
      const std::string leaderKey(leader.key);
      for (std::size_t f = 1; f < group.size(); ++f) {
        if (object.contains(leaderKey) && object.contains(std::string(group[f]->key))) {
          throw StudyError(what + ": give " + leaderKey + " or " + std::string(group[f]->key) + ", not both (" +
                           std::string(group[f]->key) + " is always " + leaderKey + " + " +
                           std::to_string(group[f]->offset) + ")");
        }
      }
      if (object.contains(leaderKey)) values = ReadSettingValues(leader, object[leaderKey], what + "." + leaderKey);
      for (std::size_t f = 1; f < group.size(); ++f) {
        const std::string key(group[f]->key);
        if (object.contains(key)) {
          values = ShiftValues(ReadValues(object[key], what + "." + key), -group[f]->offset, what + "." + key);
        }
      }
    }
    return grid;
  });
}

json GridToJson(const ConfigurationGrid& grid) {
  json object = json::object();
  for (const GridMember& member : kGridMembers) {
    const GaSettingRow& row = *GaSettingRowOf(member.key);
    const IntegerValues& values = grid.*member.values;
    const auto* list = std::get_if<std::vector<std::int32_t>>(&values);
    // A setting marked omittedAtDefault is left out when its only value is the GaSettings default.
    if (row.omittedAtDefault && list != nullptr && *list == std::vector<std::int32_t>{row.get(GaSettings{})}) continue;
    // Choice lists are written as their keys, with a single key written bare, matching what
    // ReadSettingValues accepts.
    if (row.kind == GaSettingKind::kChoice && list != nullptr) {
      json keys = json::array();
      for (const std::int32_t value : *list) keys.push_back(SettingValueJson(row, value));
      object[std::string(member.key)] = keys.size() == 1 ? keys.front() : keys;
      continue;
    }
    object[std::string(member.key)] = ValuesToJson(values);
  }
  return json{{"grid", std::move(object)}};
}

ConfigurationSpace ReadConfigurations(const json& value, const std::string& what) {
  // Accepts either a non-empty array of configurations or an object whose only key is "grid",
  // which must be present.
  return Located(value, [&]() -> ConfigurationSpace {
    if (value.is_array()) {
      std::vector<GaSettings> list;
      for (std::size_t i = 0; i < value.size(); ++i) list.push_back(ReadConfiguration(value[i], Entry(what, i)));
      if (list.empty()) throw StudyError(what + ": the list is empty");
      return list;
    }
    RequireObject(value, what);
    RefuseUnknownKeys(value, what, {"grid"});
    if (!value.contains("grid")) throw StudyError(what + ": must be a list of configurations or {\"grid\": {...}}");
    return ReadGrid(value["grid"], what + ".grid");
  });
}

// The failure of a value read from its text: a StudyError naming the entry,
// at its line when the text has lines.
InstanceObjectFailure FailureOf(const StudyTextPlace& place, const std::string& what) {
  // The callback throws rather than returns. When the text has lines it raises a StudyTextError,
  // which Located passes through; otherwise it raises a plain StudyError, which Located ties to
  // the value. `place` is captured by reference and must outlive the callback.
  return [&place, what](int line, ContentRefusal refusal) {
    // The entry's path goes first, and the refusal's own place, if any, follows after a colon.
    refusal.at = refusal.at.empty() ? what : what + ": " + refusal.at;
    if (place.lines) throw StudyTextError(line, refusal);
    throw StudyError(refusal);
  };
}

// The value of the study's text that `value` was built from.
const JsonValue& TextValue(const StudyTextPlace& place, const json& value) {
  // Maps a node of the parsed tree back to the StrictJson value it came from, so numbers can be
  // read again from their exact text.
  const JsonValue* located = place.json->TextValueOf(value);
  if (located == nullptr) throw StudyError("a value that the study's text does not hold");
  return *located;
}

// A fraction of the total base time: a JSON number, checked by CheckInstanceFamily.
double ReadFraction(const json& value, const std::string& what) {
  // Integers count as numbers too and are converted to double.
  if (!value.is_number()) throw ValueError(value, what + ": " + value.dump() + " is not a number");
  return value.get<double>();
}

InstanceFamily ReadFamily(const json& object, const std::string& what) {
  // Missing keys keep the InstanceFamily defaults. The whole family is checked once at the end, so
  // combinations of keys are judged only after all of them are read.
  return Located(object, [&]() -> InstanceFamily {
    RequireObject(object, what);
    RefuseUnknownKeys(object, what, {"kind", "releaseSpread", "shorteningStart", "shorteningEnd", "correlated"});
    InstanceFamily family;
    if (object.contains("kind")) {
      const json& kind = object["kind"];
      const std::optional<InstanceKind> read =
          kind.is_string() ? ParseInstanceKindWord(kind.get<std::string>()) : std::nullopt;
      if (!read) {
        throw ValueError(kind, what + ".kind: " + kind.dump() +
                                   " is not one of \"base\", \"release\", \"bounded\" and \"release-bounded\"");
      }
      family.kind = *read;
    }
    if (object.contains("releaseSpread")) family.releaseSpread = ReadFraction(object["releaseSpread"], what + ".releaseSpread");
    if (object.contains("shorteningStart")) {
      family.shorteningStart = ReadFraction(object["shorteningStart"], what + ".shorteningStart");
    }
    if (object.contains("shorteningEnd")) family.shorteningEnd = ReadFraction(object["shorteningEnd"], what + ".shorteningEnd");
    if (object.contains("correlated")) {
      if (!object["correlated"].is_boolean()) {
        throw ValueError(object["correlated"], {.kind = ContentRefusal::Kind::mustBeBoolean, .at = what + ".correlated"});
      }
      family.correlated = object["correlated"].get<bool>();
    }
    CheckInstanceFamily(family, what);
    return family;
  });
}

// kind and correlated are always written and the fractions only when set, so ReadFamily gets back
// the same optional state.
json FamilyToJson(const InstanceFamily& family) {
  json object = json::object();
  object["kind"] = InstanceKindWord(family.kind);
  if (family.releaseSpread) object["releaseSpread"] = *family.releaseSpread;
  if (family.shorteningStart) object["shorteningStart"] = *family.shorteningStart;
  if (family.shorteningEnd) object["shorteningEnd"] = *family.shorteningEnd;
  object["correlated"] = family.correlated;
  return object;
}

RandomInstances ReadRandom(const json& object, const std::string& what, const StudyTextPlace& place) {
  // jobCounts is required. count, seed, and either preset or ranges are optional and otherwise
  // keep the RandomInstances defaults; preset and ranges exclude each other.
  return Located(object, [&]() -> RandomInstances {
    RequireObject(object, what);
    RefuseUnknownKeys(object, what, {"jobCounts", "count", "preset", "ranges", "seed", "family"});
    RandomInstances random;
    if (!object.contains("jobCounts")) throw StudyError({.kind = ContentRefusal::Kind::jobCountsMissing, .at = what});
    random.jobCounts = ReadValues(object["jobCounts"], what + ".jobCounts");
    CheckJobCounts(random.jobCounts, what + ".jobCounts");
    if (object.contains("count")) {
      random.count = static_cast<std::int32_t>(ReadInteger(object["count"], what + ".count", 1, 100000));
    }
    if (object.contains("seed")) {
      random.seed = static_cast<std::uint32_t>(
          ReadInteger(object["seed"], what + ".seed", 0, std::numeric_limits<std::uint32_t>::max()));
    }
    if (object.contains("preset") && object.contains("ranges")) {
      throw StudyError(what + ": give \"preset\" or \"ranges\", not both");
    }
    if (object.contains("preset")) {
      // Example: preset 2 stores 2 and copies kInstancePresets[1].ranges, so RandomToJson writes
      // back only the preset.
      const int preset = static_cast<int>(ReadInteger(object["preset"], what + ".preset", 1, kInstancePresets.size()));
      random.preset = preset;
      random.ranges = kInstancePresets[preset - 1].ranges;
    }
    if (object.contains("ranges")) {
      const json& ranges = object["ranges"];
      const std::string where = what + ".ranges";
      RequireObject(ranges, where);
      RefuseUnknownKeys(ranges, where, {"baseTimeRange", "rateRange"});
      if (!ranges.contains("baseTimeRange") || !ranges.contains("rateRange")) {
        throw StudyError(where + ": needs \"baseTimeRange\" and \"rateRange\"");
      }
      random.ranges.baseTimeRange = static_cast<std::int32_t>(ReadInteger(
          ranges["baseTimeRange"], where + ".baseTimeRange", 1, std::numeric_limits<std::int32_t>::max()));
      const json& rateRange = ranges["rateRange"];
      // rateRange is read from its text through the instance codec, so the float is rounded once
      // from the text as in instance files; its refusals go through FailureOf to get a line.
      random.ranges.rateRange = Located(
          rateRange, [&] { return ReadFloatValue(TextValue(place, rateRange), KeySubject("rateRange"), FailureOf(place, where)); });
      // Written as a negated comparison so that NaN is refused along with zero and negatives.
      if (!(random.ranges.rateRange > 0)) {
        throw ValueError(rateRange, {.kind = ContentRefusal::Kind::notAbove0, .at = where + ".rateRange"});
      }
    }
    if (object.contains("family")) random.family = ReadFamily(object["family"], what + ".family");
    return random;
  });
}

// count and seed are always written, and the preset number replaces the ranges whenever there is
// one.
json RandomToJson(const RandomInstances& random) {
  json object = json::object();
  object["jobCounts"] = ValuesToJson(random.jobCounts);
  object["count"] = random.count;
  if (random.preset) {
    object["preset"] = *random.preset;
  } else {
    object["ranges"] = json{{"baseTimeRange", random.ranges.baseTimeRange},
                            {"rateRange", JsonFloat(random.ranges.rateRange)}};
  }
  object["seed"] = random.seed;
  // An entry of the plain base family is written as before families existed.
  if (!random.family.IsPlainBase()) object["family"] = FamilyToJson(random.family);
  return json{{"random", std::move(object)}};
}

InstanceSource ReadInstanceSource(const json& entry, const std::string& what, const StudyTextPlace& place) {
  // The size check runs before the unknown-key check. Example: {} or an object with two keys gets
  // the "exactly one" message, while {"x":1} is refused as an unknown key.
  return Located(entry, [&]() -> InstanceSource {
    RequireObject(entry, what);
    if (entry.size() != 1) {
      throw StudyError(what + ": must hold exactly one of \"current\", \"file\" and \"random\"");
    }
    RefuseUnknownKeys(entry, what, {"current", "file", "random"});
    if (entry.contains("current")) {
      // The instance files' codec, so that every number is rounded once
      // from its text, as in a file.
      const json& current = entry["current"];
      const InstanceData read = Located(current, [&] {
        const InstanceObjectFailure fail = FailureOf(place, what + ".current");
        return ReadInstanceJson(JsonValueReader(place.json->Located(), fail), TextValue(place, current),
                                RefusalSubject{.kind = RefusalSubject::Kind::studyInstance});
      });
      // The read instance is copied onto a default one up to its jobCount, so later job slots keep
      // their defaults.
      JobInstance instance = DefaultJobInstance();
      instance.jobCount = read.instance.jobCount;
      instance.kind = read.instance.kind;
      instance.shorteningStart = read.instance.shorteningStart;
      instance.shorteningEnd = read.instance.shorteningEnd;
      for (int i = 0; i < read.instance.jobCount; ++i) {
        instance.baseTime[i] = read.instance.baseTime[i];
        instance.shorteningRate[i] = read.instance.shorteningRate[i];
        instance.releaseTime[i] = read.instance.releaseTime[i];
      }
      return InlineInstance{read.name, instance};
    }
    if (entry.contains("file")) {
      // A non-string or an empty string is refused; otherwise the path is stored as written.
      if (!entry["file"].is_string() || entry["file"].get<std::string>().empty()) {
        throw ValueError(entry["file"], what + ".file: must be a file name");
      }
      return InstanceFileSource{entry["file"].get<std::string>()};
    }
    return ReadRandom(entry["random"], what + ".random", place);
  });
}

json InstanceSourceToJson(const InstanceSource& source) {
  if (const auto* inline_ = std::get_if<InlineInstance>(&source)) {
    return json{{"current", InstanceJson({.name = inline_->name,
                                          .instance = inline_->instance,
                                          .jobsListed = inline_->instance.jobCount})}};
  }
  if (const auto* file = std::get_if<InstanceFileSource>(&source)) return json{{"file", file->path}};
  return RandomToJson(std::get<RandomInstances>(source));
}

StudyMethods ReadMethods(const json& value, const std::string& what) {
  // Every method starts off, so only the listed names count, and a repeated name just sets its
  // flag again. A non-string entry is reported by its dumped text. At least one of ga and hybrid
  // must be listed.
  return Located(value, [&]() -> StudyMethods {
    if (!value.is_array() || value.empty()) throw StudyError({.kind = ContentRefusal::Kind::methodList, .at = what});
    StudyMethods methods{false, false, false, false};
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string name = value[i].is_string() ? value[i].get<std::string>() : value[i].dump();
      bool* flag = name == "ga"          ? &methods.ga
                   : name == "hybrid"    ? &methods.hybrid
                   : name == "heuristic" ? &methods.heuristic
                   : name == "optimum"   ? &methods.optimum
                                         : nullptr;
      if (flag == nullptr) {
        throw ValueError(value[i], {.kind = ContentRefusal::Kind::unknownMethod, .at = Entry(what, i), .value = name});
      }
      *flag = true;
    }
    if (!methods.ga && !methods.hybrid) throw StudyError({.kind = ContentRefusal::Kind::needsGaOrHybrid, .at = what});
    return methods;
  });
}

// Names are written in a fixed order, whatever order the file listed them in.
json MethodsToJson(const StudyMethods& methods) {
  json list = json::array();
  if (methods.ga) list.push_back("ga");
  if (methods.hybrid) list.push_back("hybrid");
  if (methods.heuristic) list.push_back("heuristic");
  if (methods.optimum) list.push_back("optimum");
  return list;
}

}  // namespace

StudyDefinition StudyFromJson(const json& object, const StudyTextPlace& place) {
  // Top-level keys other than instances are optional and keep the StudyDefinition defaults;
  // instances must be a non-empty array. Each entry is read with its index in its path, such as
  // "instances[1]".
  return Located(object, [&]() -> StudyDefinition {
    RequireObject(object, "the study");
    RefuseUnknownKeys(object, "the study",
                      {"name", "seed", "replicates", "methods", "configurations", "instances", "recordGenerations"});
    StudyDefinition study;
    if (object.contains("name")) {
      if (!object["name"].is_string()) throw StudyError({.kind = ContentRefusal::Kind::mustBeText, .at = "name"});
      study.name = object["name"].get<std::string>();
    }
    if (object.contains("seed")) study.seed = ReadSeed(object["seed"], "seed");
    if (object.contains("replicates")) {
      study.replicates = static_cast<std::int32_t>(ReadInteger(object["replicates"], "replicates", 1, 1000000));
    }
    if (object.contains("methods")) study.methods = ReadMethods(object["methods"], "methods");
    if (object.contains("recordGenerations")) {
      if (!object["recordGenerations"].is_boolean()) {
        throw StudyError({.kind = ContentRefusal::Kind::mustBeBoolean, .at = "recordGenerations"});
      }
      study.recordGenerations = object["recordGenerations"].get<bool>();
    }
    if (object.contains("configurations")) {
      study.configurations = ReadConfigurations(object["configurations"], "configurations");
    }
    if (!object.contains("instances")) throw StudyError({.kind = ContentRefusal::Kind::instancesMissing, .at = "instances"});
    const json& instances = object["instances"];
    if (!instances.is_array() || instances.empty()) {
      throw StudyError({.kind = ContentRefusal::Kind::instancesEmpty, .at = "instances"});
    }
    for (std::size_t i = 0; i < instances.size(); ++i) {
      study.instances.push_back(ReadInstanceSource(instances[i], Entry("instances", i), place));
    }
    return study;
  });
}

// seed, replicates and methods are always written, name only when it is not empty,
// recordGenerations only when true, and configurations as a list or as {"grid": ...}.
json StudyToJson(const StudyDefinition& study) {
  json object = json::object();
  if (!study.name.empty()) object["name"] = study.name;
  object["seed"] = study.seed;
  object["replicates"] = study.replicates;
  object["methods"] = MethodsToJson(study.methods);
  if (study.recordGenerations) object["recordGenerations"] = true;
  if (const auto* list = std::get_if<std::vector<GaSettings>>(&study.configurations)) {
    json configurations = json::array();
    for (const GaSettings& settings : *list) configurations.push_back(ConfigurationToJson(settings));
    object["configurations"] = std::move(configurations);
  } else {
    object["configurations"] = GridToJson(std::get<ConfigurationGrid>(study.configurations));
  }
  json instances = json::array();
  for (const InstanceSource& source : study.instances) instances.push_back(InstanceSourceToJson(source));
  object["instances"] = std::move(instances);
  return object;
}

// Works in two phases. Syntax errors from StrictJson already carry a line. Value errors carry a
// JSON node, which is mapped to a line here while `json` is alive; a node with no positive line
// becomes a plain StudyError that keeps any refusal as data.
StudyDefinition ParseStudy(std::string_view text) {
  std::unique_ptr<const StrictJson> json;
  try {
    json = std::make_unique<const StrictJson>(text, true);
  } catch (const JsonSyntaxError& error) {
    throw StudyTextError(error.line(), error.Refusal());
  }
  try {
    // The second member tells the readers that the text has lines, so FailureOf raises
    // StudyTextError.
    return StudyFromJson(json->Root(), {json.get(), true});
  } catch (const ValueError& error) {
    const int line = json->LineOf(error.At());
    if (line > 0) {
      if (error.Refusal() != nullptr) throw StudyTextError(line, *error.Refusal());
      throw StudyTextError(line, error.what());
    }
    if (error.Refusal() != nullptr) throw StudyError(*error.Refusal());
    throw StudyError(error.what());
  }
}

// Indents by two spaces and ends with a newline.
std::string StudyText(const StudyDefinition& study) { return StudyToJson(study).dump(2) + "\n"; }

// A FileError from reading is rewrapped as a StudyError that passes its FileProblem on.
std::string ReadTextFile(const std::filesystem::path& path, std::uintmax_t limit) {
  try {
    return ReadBoundedFile(path, limit, "a study file");
  } catch (const FileError& error) {
    throw StudyError(error.Message(), error.Problem());
  }
}

// Reads at most kMaxStudyFileBytes and refuses a blank text before parsing. Every parse refusal
// becomes a StudyError whose message starts with the path and, when known, the line, with the same
// parts kept in a FileProblem.
StudyDefinition ReadStudyFile(const std::filesystem::path& path) {
  const std::string text = ReadTextFile(path, kMaxStudyFileBytes);
  // A FIFO that nobody writes reads as an empty file, and is refused here.
  const auto refused = [&path](int line, const std::string& what, const ContentRefusal* refusal) {
    std::string message = path.string();
    if (line > 0) {
      message += ':';
      message += std::to_string(line);
    }
    message += ": ";
    message += what;
    FileProblem problem{.file = path.string(), .line = line, .detail = what};
    if (refusal != nullptr) problem.refusal = *refusal;
    return StudyError(message, std::move(problem));
  };
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    const ContentRefusal empty{.kind = ContentRefusal::Kind::emptyStudyFile};
    throw refused(0, EnglishText(empty), &empty);
  }
  try {
    return ParseStudy(text);
  } catch (const StudyTextError& error) {
    throw refused(error.Line(), error.Bare(), error.BareRefusal());
  } catch (const StudyError& error) {
    throw refused(0, error.what(), error.Refusal());
  }
}

void WriteStudyFile(const std::filesystem::path& path, const StudyDefinition& study) {
  // A write failure becomes a StudyError that passes the file's problem on.
  try {
    WriteTextFile(path, StudyText(study));
  } catch (const FileError& error) {
    throw StudyError(error.Message(), error.Problem());
  }
}

}  // namespace sched
