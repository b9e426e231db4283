#pragma once
// The study file: one JSON object, in the family of the instance files.
//
//   {
//     "name": "pool against mutation",          optional
//     "seed": 1,                                 base seed, 0 .. 2^64-1 (default 1)
//     "replicates": 10,                          runs per configuration and instance (default 1)
//     "methods": ["ga", "hybrid", "heuristic", "optimum"],     (default: all four)
//     "recordGenerations": true,                 per-generation record in each run line (default false)
//     "configurations": {"grid": {
//         "populationSize": 5000,                one value,
//         "parentPoolSize": [500, 750, 1000],    a list,
//         "mutationPerMille": {"from": 0, "to": 50, "step": 25}   or a range (step default 1)
//     }},
//     "instances": [
//       {"current": {"jobCount": 6, "jobs": [{"a": 380, "b": 0.06}, ...]}},   as in an instance file
//       {"file": "instances/a.json"},            relative to the study file's folder
//       {"random": {"jobCounts": [8, 10], "count": 5, "preset": 1, "seed": 7}},
//       {"random": {"jobCounts": {"from": 6, "to": 9}, "count": 2,
//                   "ranges": {"baseTimeRange": 300, "rateRange": 0.05}, "seed": 3}}
//     ]
//   }
//
// "configurations" may instead be a list of objects with the same six keys;
// a key left out takes the window's default. A grid varies pmxFrom; either
// pmxFrom or pmxTo may be given (pmxTo is always pmxFrom + 2). A random entry
// without "preset" or "ranges" draws from the ranges the window starts with.
// A "current" instance is read by the instance files' reader
// (app/instance_object.h): the same fields, without "ga" and "ranges", and
// every number rounded once from its text to the nearest float; so is
// "rateRange". Comments (// and /* */) are allowed. Unknown keys are refused, so a typing
// error in a key never goes unnoticed.

#include "app/study/strict_json.h"
#include "app/study/study_definition.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace sched {

// The text the study object was read from, whose floats are read from
// their text, and whether errors name the line.
struct StudyTextPlace {
  const StrictJson* json;
  bool lines;
};

// Throws StudyError naming the key or list entry and what is wrong.
StudyDefinition StudyFromJson(const nlohmann::ordered_json& object, const StudyTextPlace& place);
nlohmann::ordered_json StudyToJson(const StudyDefinition& study);

// The text of a study file; throws StudyError with the line and column of a
// syntax error.
StudyDefinition ParseStudy(std::string_view text);
std::string StudyText(const StudyDefinition& study);  // indented, ends with a newline

// Files: every error names the file. Files above 16 MiB are refused. A
// study is written by WriteTextFile (text_file.h): a failed write leaves the
// old file as it was.
StudyDefinition ReadStudyFile(const std::filesystem::path& path);
void WriteStudyFile(const std::filesystem::path& path, const StudyDefinition& study);

// Reads a whole text file for the study's readers, refusing one above
// `limit` bytes. Throws StudyError naming the file.
std::string ReadTextFile(const std::filesystem::path& path, std::uintmax_t limit);

}  // namespace sched
