#include "app/study/run_record.h"

#include "app/study/instance_json.h"
#include "app/study/strict_json.h"
#include "app/study/study_error.h"

#include <limits>

namespace sched {

namespace {

using json = nlohmann::ordered_json;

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

}  // namespace

double GapPercent(float cmax, float optimum) {
  return 100.0 * (static_cast<double>(cmax) - static_cast<double>(optimum)) / static_cast<double>(optimum);
}

std::string RunRecordLine(const RunRecord& record) {
  json line = json::object();
  line["run"] = record.run;
  line["configuration"] = record.key.configuration;
  line["instance"] = record.key.instance;
  line["replicate"] = record.key.replicate;
  line["seed"] = record.seed;
  if (record.ga) line["ga"] = JsonFloat(*record.ga);
  if (record.hybrid) line["hybrid"] = JsonFloat(*record.hybrid);
  if (record.heuristic) line["heuristic"] = JsonFloat(*record.heuristic);
  if (record.optimum) line["optimum"] = JsonFloat(*record.optimum);
  if (record.optimum) {
    if (record.ga) line["gapGa"] = GapPercent(*record.ga, *record.optimum);
    if (record.hybrid) line["gapHybrid"] = GapPercent(*record.hybrid, *record.optimum);
    if (record.heuristic) line["gapHeuristic"] = GapPercent(*record.heuristic, *record.optimum);
  }
  if (record.seconds) line["seconds"] = *record.seconds;
  if (!record.generations.empty()) {
    json generations = json::array();
    for (const GenerationPoint& g : record.generations) {
      generations.push_back(json::array({JsonFloat(g.best), g.mean, JsonFloat(g.worst), g.ms}));
    }
    line["generations"] = std::move(generations);
  }
  if (!record.error.empty()) line["error"] = record.error;
  return line.dump();
}

RunRecord RunRecordFromJson(const json& object) {
  if (!object.is_object()) throw StudyError("run record: not a JSON object");
  constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
  RunRecord record;
  record.run = ReadIndex(object, "run", kInt32Max);
  record.key.configuration = static_cast<std::int32_t>(ReadIndex(object, "configuration", kInt32Max));
  record.key.instance = static_cast<std::int32_t>(ReadIndex(object, "instance", kInt32Max));
  record.key.replicate = static_cast<std::int32_t>(ReadIndex(object, "replicate", kInt32Max));
  record.seed = static_cast<std::uint32_t>(ReadIndex(object, "seed", std::numeric_limits<std::uint32_t>::max()));
  record.ga = ReadMakespan(object, "ga");
  record.hybrid = ReadMakespan(object, "hybrid");
  record.heuristic = ReadMakespan(object, "heuristic");
  record.optimum = ReadMakespan(object, "optimum");
  if (const auto it = object.find("seconds"); it != object.end()) {
    if (!it->is_number()) throw StudyError("run record: \"seconds\" is not a number");
    record.seconds = it->get<double>();
  }
  if (const auto it = object.find("generations"); it != object.end()) {
    if (!it->is_array()) throw StudyError("run record: \"generations\" is not a list");
    for (const json& g : *it) {
      if (!g.is_array() || g.size() != 4 || !g[1].is_number() || !g[3].is_number_unsigned()) {
        throw StudyError("run record: a generation is not [best, mean, worst, ms]");
      }
      record.generations.push_back({ReadJsonFloat(g[0], "run record: generation best"), g[1].get<double>(),
                                    ReadJsonFloat(g[2], "run record: generation worst"),
                                    static_cast<std::uint32_t>(g[3].get<std::uint64_t>())});
    }
  }
  if (const auto it = object.find("error"); it != object.end()) {
    if (!it->is_string()) throw StudyError("run record: \"error\" is not a text");
    record.error = it->get<std::string>();
  }
  return record;
}

RunRecord ParseRunRecord(std::string_view line) {
  json object;
  try {
    object = ParseStrictLine(line);
  } catch (const JsonSyntaxError& error) {
    throw StudyError(std::string("run record: ") + error.what());
  }
  return RunRecordFromJson(object);
}

}  // namespace sched
