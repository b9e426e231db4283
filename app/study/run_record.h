#pragma once
// What one run leaves: one line of the results file.
//
//   {"study":"9f3a61c07d25be48","run":7,"configuration":1,"instance":0,"replicate":2,"seed":3141592653,
//    "ga":3519.37646484375,"hybrid":3519.37646484375,"heuristic":3519.37646484375,
//    "optimum":3519.37646484375,"gapGa":0,"gapHybrid":0,"gapHeuristic":0,
//    "seconds":0.051234}
//
// "study" is the fingerprint of the study's header line (StudyFingerprint in
// study_header.h) as 16 lowercase hexadecimal digits: a line whose
// fingerprint is not its file's header's belongs to another study, and the
// readers of results files refuse it. Makespans are the 32-bit values the methods produced, written exactly. A
// gap is 100 * (Cmax - optimum) / optimum, in double precision, present when
// the optimum is recorded. "seconds" is the time the genetic algorithm and
// its hybrid took, from a monotonic clock, in the format of computing_time.h
// (six decimals); it is the only value that depends on the machine, a run's
// other values depend on the study alone. "generations" (when recorded)
// lists [best, mean, worst, ms] per generation.
//
// A method that ended in a computation error (a floating-point error of the
// instance) has no value, and its message is recorded under its name in
// "errors", as in "errors":{"heuristic":"Floating point division by zero"};
// the run's other methods keep their values. The run counts as finished and
// is not run again. Lines of earlier versions carry one "error" for the
// whole run: it is read as the error of each method whose value the line
// lacks (of "ga" and "hybrid" when it lacks none).

#include "app/study/study_runs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

// One generation of a run: the population's best, mean and worst makespan
// after the generation, and the milliseconds since the run's start reading.
struct GenerationPoint {
  float best = 0;
  double mean = 0;
  float worst = 0;
  std::uint32_t ms = 0;
  bool operator==(const GenerationPoint&) const = default;
};

struct RunRecord {
  std::uint64_t study = 0;  // the fingerprint of the study's header line
  std::int64_t run = 0;
  RunKey key{0, 0, 0};
  std::uint32_t seed = 0;
  std::optional<float> ga;         // record 0 of the final population
  std::optional<float> hybrid;     // the genetic-descent hybrid
  std::optional<float> heuristic;  // reference, the same for every run on the instance
  std::optional<float> optimum;    // reference, the same for every run on the instance
  std::optional<double> seconds;
  std::vector<GenerationPoint> generations;
  std::map<std::string, std::string> errors;  // by method ("ga", "hybrid", "heuristic", "optimum")
  bool operator==(const RunRecord&) const = default;

  // The error that ended `method`, or null.
  const std::string* ErrorOf(const std::string& method) const;
};

// 100 * (cmax - optimum) / optimum in double precision.
double GapPercent(float cmax, float optimum);

// The line without its newline.
std::string RunRecordLine(const RunRecord& record);

// Throws StudyError for anything that is not a run record.
RunRecord ParseRunRecord(std::string_view line);
RunRecord RunRecordFromJson(const nlohmann::ordered_json& object);

}  // namespace sched
