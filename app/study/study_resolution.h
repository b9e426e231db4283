#pragma once
// A study made concrete: its configurations listed, its instances loaded or
// drawn, every configuration checked against every instance's job count.
// This is what the runs use, and what heads every results file, so that the
// results can be summarised without the study file and its instance files.

#include "app/study/instance_json.h"
#include "app/study/study_definition.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sched {

struct ResolvedStudy {
  std::string name;
  std::uint64_t seed = 1;
  std::int32_t replicates = 1;
  StudyMethods methods;
  std::vector<GaSettings> configurations;
  std::vector<NamedInstance> instances;
  bool recordGenerations = false;
};

// Bounds that keep a study, and the lines of its results file, of a size
// that is read in well under a second: the instances in all, the header
// line (the whole resolved study), and a run line, which with recorded
// generations grows with the generation count.
inline constexpr std::size_t kMaxStudyInstances = 10000;
inline constexpr std::size_t kMaxHeaderLineBytes = 32u << 20;
inline constexpr std::size_t kMaxRunLineBytes = 8u << 20;
// A run line's bytes besides its generations, and the most bytes one
// recorded generation takes ("[best,mean,worst,ms],").
inline constexpr std::size_t kRunLineFixedBytes = 64u << 10;
inline constexpr std::size_t kGenerationPointBytes = 80;
inline constexpr std::int32_t kMaxRecordedGenerations =
    static_cast<std::int32_t>((kMaxRunLineBytes - kRunLineFixedBytes) / kGenerationPointBytes - 1);

// Reads an instance file. The default reads the program's instance files
// (instance_file.h: JSON or a plain table of "a b" lines).
using InstanceLoader = std::function<NamedInstance(const std::filesystem::path&)>;
NamedInstance ReadInstanceJsonFile(const std::filesystem::path& path);

// Expands the configurations (CheckConfiguration, distinct), loads instance
// files relative to `studyFolder` (a file's instance is named after the path
// as the study gives it, unless the file names it), draws the random ones,
// in the order of the study's list. Refuses a study beyond the bounds above.
// Throws StudyError.
ResolvedStudy ResolveStudy(const StudyDefinition& study, const std::filesystem::path& studyFolder,
                           const InstanceLoader& loadInstance = ReadInstanceJsonFile);

// The study's name, seed, replicates, methods and whether generations are
// recorded, with no configuration or instance yet.
ResolvedStudy ResolvedHead(const StudyDefinition& study);

// Runs in the study: configurations x instances x replicates. Throws
// StudyError above 2^31 - 1 runs.
std::int64_t RunCount(const ResolvedStudy& study);

// The study's counts as its definition states them, before any instance
// file is read or any instance drawn: its configurations, its instances (one
// per entry that names one, count x job counts per random entry) and its
// replicates. A run is one configuration on one instance with one replicate
// and records every method, so the methods do not multiply the runs. Throws
// StudyError for what ResolveStudy refuses in the counts themselves (a range
// that cannot be expanded, no instance, too many, replicates below 1).
struct PlannedRuns {
  std::int64_t configurations = 0;
  std::int64_t instances = 0;
  std::int64_t replicates = 0;
  std::int64_t Runs() const { return configurations * instances * replicates; }
};
PlannedRuns PlanRuns(const StudyDefinition& study);

}  // namespace sched
