#pragma once
// Instance files: a job instance kept in a file, optionally with the genetic
// algorithm's settings and the ranges of the random instance, so that a file
// can describe a whole window state.
//
// Two forms are read:
//
// - JSON, written by the program and easy to edit by hand:
//     {
//       "name": "ten default jobs",          optional
//       "jobCount": 10,                       6..30 (the window takes 6..20)
//       "shorteningStart": 500,               optional: bounded shortening's
//       "shorteningEnd": 2000,                d and D (instance_codec.h)
//       "jobs": [                             jobCount..30 jobs; jobs beyond
//         {"a": 380, "b": 0.06},              jobCount are kept, not used;
//         ...                                 "r": a release time, optional
//       ],                                    (on every job or on none)
//       "ga": {"populationSize": 5000, "generationCount": 20,        optional,
//              "parentPoolSize": 1000, "pmxFrom": 4, "pmxTo": 6,      all six
//              "mutationPerMille": 10},
//       "ranges": {"baseTimeRange": 1000, "rateRange": 0.1}           optional
//     }
//   "a" is a base time, "b" a shortening rate as a rate (not in hundredths).
//   The instance's keys are read and written by app/instance_codec.h, as in
//   a study file: every number is rounded once to the nearest float, and
//   each float written as the shortest text that reads back to it, so
//   saving and loading keep every value bit for bit.
//
// - a plain table, one job per line: "a b" separated by blanks, tabs or a
//   comma, as a spreadsheet or a paper gives them; or ";" with a decimal
//   comma ("380;0,06"), as a Polish spreadsheet saves CSV. Blank lines and
//   lines starting with "#" are skipped, and so is a first line of two words
//   that are no numbers (a column header). A header that names columns "a"
//   and "b" among others (the "Instancja" view's CSV) says where the base
//   time and the rate stand, and a column "r" gives release times. The job count is the number of rows
//   (instance_file_table.cpp tells the rules in full).
//
// A file that starts with "{" or "[" (after blanks) is JSON; anything else a
// table.
// A file is read whole into a new value; an error names the file, the line
// and what is wrong, and leaves the caller's state as it was.

#include "app/instance_codec.h"
#include "app/instance_ranges.h"
#include "app/text_file.h"
#include "model/job_instance.h"
#include "solvers/ga_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sched {

// The instance (name, jobCount, jobs: app/instance_codec.h, the one codec
// that study files share) and what only an instance file adds.
struct InstanceFile : InstanceData {
  std::optional<GaSettings> settings;
  std::optional<InstanceRanges> ranges;
};

// What makes a file unusable: "FILE:LINE: what is wrong" (or "FILE: ..."
// when no line applies).
class InstanceFileError : public FileError {
 public:
  using FileError::FileError;
};

// Files bigger than this are refused before they are read: twenty jobs take
// a few kilobytes, whatever the layout.
inline constexpr std::uintmax_t kInstanceFileMaxBytes = 1 << 20;

// Reads a file (JSON or table). Throws InstanceFileError.
InstanceFile ReadInstanceFile(const std::filesystem::path& path);

// The same for a text in memory; `fileName` names it in errors.
InstanceFile ParseInstanceText(std::string_view text, std::string_view fileName);

// The JSON text of an instance file: the first jobsListed jobs (at least
// jobCount), one per line, and the optional parts that are set.
std::string InstanceFileText(const InstanceFile& file);

// Writes the JSON text to a file (WriteTextFile: a failed write leaves an
// existing file intact). Throws FileError naming the file.
void WriteInstanceFile(const std::filesystem::path& path, const InstanceFile& file);

}  // namespace sched
