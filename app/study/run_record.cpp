/*
 * Turns a run record into one JSON line and back. RunRecordLine builds an ordered JSON object and
 * splices the run's seconds in as text of their own format. RunRecordFromJson checks each field
 * and throws StudyError naming the first one that is bad, and ParseRunRecord parses the line
 * strictly before handing it on.
 */
#include "app/study/run_record.h"

#include "app/computing_time.h"
#include "app/study/instance_json.h"
#include "app/study/strict_json.h"
#include "app/study/study_error.h"

#include <array>
#include <charconv>
#include <limits>

namespace sched {

namespace {

using json = nlohmann::ordered_json;

// Accepts whole numbers from 0 to `high` inclusive. The unsigned test compares values above the
// int64 range without first converting them to int64.
std::int64_t ReadIndex(const json& object, const char* key, std::int64_t high) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) ||
      it->get<std::int64_t>() > high) {
    throw StudyError(std::string("run record: \"") + key + "\" is missing or not a whole number in range");
  }
  return it->get<std::int64_t>();
}

std::optional<float> ReadMakespan(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return ReadJsonFloat(*it, std::string("run record: \"") + key + "\"");
}

std::string FingerprintText(std::uint64_t fingerprint) {
  std::array<char, 16> digits{};
  // std::to_chars in base 16 writes lowercase digits without leading zeros; the padding below
  // turns 0xab into "00000000000000ab".
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), fingerprint, 16).ptr;
  const std::string text(digits.data(), end);
  return std::string(16 - text.size(), '0') + text;
}

std::uint64_t ReadFingerprint(const json& object) {
  const auto it = object.find("study");
  std::uint64_t fingerprint = 0;
  if (it != object.end() && it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fingerprint, 16);
    // std::from_chars accepts uppercase digits too, so this check holds the text to the lowercase
    // form that FingerprintText writes.
    const bool lowerHex = text.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (text.size() == 16 && lowerHex && error == std::errc() && end == text.data() + text.size()) {
      return fingerprint;
    }
  }
  throw StudyError("run record: \"study\" is missing or not 16 hexadecimal digits");
}

}  // namespace

// Points into the record's own map, or null when the method has no error; the pointer is valid
// while `errors` is not changed.
const std::string* RunRecord::ErrorOf(const std::string& method) const {
  const auto it = errors.find(method);
  return it == errors.end() ? nullptr : &it->second;
}

// A makespan of 110 against an optimum of 100 gives 10.0.
double GapPercent(float cmax, float optimum) {
  return 100.0 * (static_cast<double>(cmax) - static_cast<double>(optimum)) / static_cast<double>(optimum);
}

std::string RunRecordLine(const RunRecord& record) {
  json line = json::object();
  line["study"] = FingerprintText(record.study);
  line["run"] = record.run;
  line["configuration"] = record.key.configuration;
  line["instance"] = record.key.instance;
  line["replicate"] = record.key.replicate;
  line["seed"] = record.seed;
  if (record.ga) line["ga"] = JsonFloat(*record.ga);
  if (record.hybrid) line["hybrid"] = JsonFloat(*record.hybrid);
  if (record.heuristic) line["heuristic"] = JsonFloat(*record.heuristic);
  if (record.optimum) line["optimum"] = JsonFloat(*record.optimum);
  // Gaps are written only when the optimum is known, one per method value present.
  if (record.optimum) {
    if (record.ga) line["gapGa"] = GapPercent(*record.ga, *record.optimum);
    if (record.hybrid) line["gapHybrid"] = GapPercent(*record.hybrid, *record.optimum);
    if (record.heuristic) line["gapHeuristic"] = GapPercent(*record.heuristic, *record.optimum);
  }
  // "seconds" goes in as text of its own format, between the values and the lists.
  std::string text = line.dump();
  // Removes the closing brace so that more members can follow.
  text.pop_back();
  if (record.seconds) text += ",\"seconds\":" + SecondsText(*record.seconds);
  // The object is reused for the lists, which come after "seconds".
  line = json::object();
  if (!record.generations.empty()) {
    json generations = json::array();
    for (const GenerationPoint& g : record.generations) {
      generations.push_back(json::array({JsonFloat(g.best), g.mean, JsonFloat(g.worst), g.ms}));
    }
    line["generations"] = std::move(generations);
  }
  if (!record.errors.empty()) line["errors"] = record.errors;
  if (!line.empty()) {
    const std::string lists = line.dump();
    text += ',';
    // Drops the outer braces of the lists' dump and appends its members. For example,
    // {"errors":{"ga":"x"}} adds "errors":{"ga":"x"}.
    text.append(lists, 1, lists.size() - 2);
  }
  return text + "}";
}

RunRecord RunRecordFromJson(const json& object) {
  if (!object.is_object()) throw StudyError("run record: not a JSON object");
  constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
  RunRecord record;
  record.study = ReadFingerprint(object);
  record.run = ReadIndex(object, "run", kInt32Max);
  record.key.configuration = static_cast<std::int32_t>(ReadIndex(object, "configuration", kInt32Max));
  record.key.instance = static_cast<std::int32_t>(ReadIndex(object, "instance", kInt32Max));
  record.key.replicate = static_cast<std::int32_t>(ReadIndex(object, "replicate", kInt32Max));
  // Seeds may span the whole uint32 range, which fits an int64 bound.
  record.seed = static_cast<std::uint32_t>(ReadIndex(object, "seed", std::numeric_limits<std::uint32_t>::max()));
  record.ga = ReadMakespan(object, "ga");
  record.hybrid = ReadMakespan(object, "hybrid");
  record.heuristic = ReadMakespan(object, "heuristic");
  record.optimum = ReadMakespan(object, "optimum");
  if (const auto it = object.find("seconds"); it != object.end()) {
    // Up to about 31 years, so that sums of times stay finite.
    if (!it->is_number() || !(it->get<double>() <= 1e9)) {
      throw StudyError("run record: \"seconds\" is not a number up to 1e9");
    }
    record.seconds = WholeMicroseconds(it->get<double>());
  }
  if (const auto it = object.find("generations"); it != object.end()) {
    if (!it->is_array()) throw StudyError("run record: \"generations\" is not a list");
    for (const json& g : *it) {
      // Mean may be any number and milliseconds must be unsigned, while best and worst are read as
      // makespans.
      if (!g.is_array() || g.size() != 4 || !g[1].is_number() || !g[3].is_number_unsigned()) {
        throw StudyError("run record: a generation is not [best, mean, worst, ms]");
      }
      record.generations.push_back({ReadJsonFloat(g[0], "run record: generation best"), g[1].get<double>(),
                                    ReadJsonFloat(g[2], "run record: generation worst"),
                                    static_cast<std::uint32_t>(g[3].get<std::uint64_t>())});
    }
  }
  if (const auto it = object.find("errors"); it != object.end()) {
    if (!it->is_object()) throw StudyError("run record: \"errors\" is not an object");
    for (const auto& [method, message] : it->items()) {
      // Only the four methods a record carries may be named.
      if (method != "ga" && method != "hybrid" && method != "heuristic" && method != "optimum") {
        throw StudyError("run record: \"errors\" names no method: \"" + method + "\"");
      }
      if (!message.is_string()) throw StudyError("run record: the error of \"" + method + "\" is not a text");
      record.errors[method] = message.get<std::string>();
    }
  }
  if (const auto it = object.find("error"); it != object.end()) {
    // A line of an earlier version: one error for the whole run.
    if (!it->is_string()) throw StudyError("run record: \"error\" is not a text");
    // The single message goes to each method whose value is missing. With only "ga" present,
    // hybrid, heuristic and optimum get it, and emplace keeps any entry already taken from
    // "errors".
    const std::pair<const char*, bool> lacking[] = {{"ga", !record.ga},
                                                    {"hybrid", !record.hybrid},
                                                    {"heuristic", !record.heuristic},
                                                    {"optimum", !record.optimum}};
    for (const auto& [method, lacks] : lacking) {
      if (lacks) record.errors.emplace(method, it->get<std::string>());
    }
    // When every value is present and no error was recorded, the message falls to the genetic
    // algorithm and its hybrid.
    if (record.errors.empty()) record.errors = {{"ga", it->get<std::string>()}, {"hybrid", it->get<std::string>()}};
  }
  return record;
}

RunRecord ParseRunRecord(std::string_view line) {
  json object;
  try {
    // Syntax errors become StudyError, so callers catch one kind of error for any bad line.
    object = ParseStrictLine(line);
  } catch (const JsonSyntaxError& error) {
    throw StudyError(std::string("run record: ") + error.what());
  }
  return RunRecordFromJson(object);
}

}  // namespace sched
