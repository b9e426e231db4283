/*
 * Turns a study definition into a resolved study of concrete named instances and expanded, checked
 * configurations. Inline instances are taken as written. Files go through the given loader, with
 * each normalised path read once. Random entries are drawn from their seed. Instances are resolved
 * first, because the configuration checks need the set of distinct job counts. Bounds on instance
 * count, header size and run count are enforced along the way. PlanRuns counts instances and
 * configurations without loading or drawing anything.
 */
#include "app/study/study_resolution.h"

#include "app/instance_file.h"

#include "app/study/configuration_rules.h"
#include "app/study/random_instances.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_header.h"

#include <algorithm>
#include <limits>
#include <map>

namespace sched {

namespace {

std::string Entry(std::size_t i) { return "instances[" + std::to_string(i) + "]"; }

// The header's bytes of one instance besides its name: 3 x 30 floats of at
// most 15 characters, d and D, and the keys.
constexpr std::size_t kInstanceHeaderBytes = 2048;

// Refuses the instances of an entry that would take the study past its
// bound on instances, or past the header's bound with their names.
void CheckRoom(const ResolvedStudy& resolved, std::uint64_t adding, std::size_t entry) {
  // Checked before an entry's instances are made, so an oversized random entry is refused before
  // any drawing; low carries the total the study would reach.
  if (resolved.instances.size() + adding > kMaxStudyInstances) {
    throw StudyError({.kind = ContentRefusal::Kind::tooManyInstances,
                      .at = Entry(entry),
                      .low = static_cast<std::int64_t>(resolved.instances.size() + adding),
                      .high = static_cast<std::int64_t>(kMaxStudyInstances)});
  }
}

void CheckHeaderRoom(std::size_t& headerBytes, const NamedInstance& named, std::size_t entry) {
  // A running estimate over all entries: an instance named "a/b.json" (8 characters) adds 2056
  // bytes. It stops early, before the exact header check at the end.
  headerBytes += named.name.size() + kInstanceHeaderBytes;
  if (headerBytes > kMaxHeaderLineBytes) {
    throw StudyError(Entry(entry) + ": the instances' names would make the results header longer than " +
                     std::to_string(kMaxHeaderLineBytes) + " bytes");
  }
}

}  // namespace

NamedInstance ReadInstanceJsonFile(const std::filesystem::path& path) {
  try {
    const InstanceFile file = ReadInstanceFile(path);
    return NamedInstance{file.name, file.instance};
  } catch (const FileError& error) {
    // Keeps the file error's message and problem, but as a StudyError.
    throw StudyError(error.Message(), error.Problem());
  }
}

ResolvedStudy ResolvedHead(const StudyDefinition& study) {
  // Copies only the scalar fields; configurations and instances are left empty for ResolveStudy or
  // the header reader to fill.
  ResolvedStudy head;
  head.name = study.name;
  head.seed = study.seed;
  head.replicates = study.replicates;
  head.recordGenerations = study.recordGenerations;
  head.methods = study.methods;
  return head;
}

ResolvedStudy ResolveStudy(const StudyDefinition& study, const std::filesystem::path& studyFolder,
                           const InstanceLoader& loadInstance) {
  ResolvedStudy resolved = ResolvedHead(study);
  if (study.replicates < 1) throw StudyError("replicates: must be at least 1");
  // A study of only heuristic and optimum is refused.
  if (!study.methods.ga && !study.methods.hybrid) {
    throw StudyError({.kind = ContentRefusal::Kind::needsGaOrHybrid, .at = "methods"});
  }

  std::size_t headerBytes = 0;
  std::map<std::filesystem::path, NamedInstance> loadedFiles;
  for (std::size_t i = 0; i < study.instances.size(); ++i) {
    const InstanceSource& source = study.instances[i];
    if (const auto* inline_ = std::get_if<InlineInstance>(&source)) {
      CheckRoom(resolved, 1, i);
      CheckInstanceValues(inline_->instance, Entry(i) + ".current");
      resolved.instances.push_back({inline_->name.empty() ? "current" : inline_->name, inline_->instance});
      CheckHeaderRoom(headerBytes, resolved.instances.back(), i);
    } else if (const auto* file = std::get_if<InstanceFileSource>(&source)) {
      // A relative path is joined to the study's folder; an absolute path is used as given.
      const std::filesystem::path path = std::filesystem::path(file->path).is_absolute()
                                             ? std::filesystem::path(file->path)
                                             : studyFolder / file->path;
      CheckRoom(resolved, 1, i);
      // A file named by several entries is read once: a study of many
      // entries naming one big file reads it once, not once per entry.
      auto loaded = loadedFiles.find(path.lexically_normal());
      if (loaded == loadedFiles.end()) {
        try {
          loaded = loadedFiles.emplace(path.lexically_normal(), loadInstance(path)).first;
        } catch (const Exception& error) {
          // Only the project's Exception is wrapped with the entry's label; other exception types
          // pass through unchanged.
          throw StudyError(Entry(i) + ".file: " + error.what());
        }
      }
      // A copy, so each entry naming the cached file gets its own fallback name and its own value
      // check.
      NamedInstance named = loaded->second;
      CheckInstanceValues(named.instance, path.string());
      // The fallback name is the path as the entry spells it, not the joined path.
      if (named.name.empty()) named.name = file->path;
      CheckHeaderRoom(headerBytes, named, i);
      resolved.instances.push_back(std::move(named));
    } else {
      const RandomInstances& random = std::get<RandomInstances>(source);
      const std::vector<std::int32_t> jobCounts = ExpandValues(random.jobCounts, Entry(i) + ".random.jobCounts");
      for (const std::int32_t n : jobCounts) {
        if (n < kMinJobs || n > kMaxInstanceJobs) {
          throw StudyError({.kind = ContentRefusal::Kind::jobCountOutside,
                            .at = Entry(i) + ".random.jobCounts",
                            .value = std::to_string(n),
                            .low = kMinJobs,
                            .high = kMaxInstanceJobs});
        }
      }
      if (random.count < 1) throw StudyError(Entry(i) + ".random.count: must be at least 1");
      // Room is checked for the whole product: job counts [8, 10] with count 5 add 10 instances.
      CheckRoom(resolved, static_cast<std::uint64_t>(jobCounts.size()) * static_cast<std::uint64_t>(random.count), i);
      for (NamedInstance& named : DrawRandomInstances(jobCounts, random.count, random.ranges, random.seed, random.family)) {
        CheckHeaderRoom(headerBytes, named, i);
        resolved.instances.push_back(std::move(named));
      }
    }
  }
  // Checked after all entries, since random entries only add instances and an empty list of
  // sources leaves none.
  if (resolved.instances.empty()) throw StudyError("instances: the study has no instance");

  std::vector<std::int32_t> jobCounts;
  // The distinct sorted job counts: instances of 6, 8 and 6 jobs give [6, 8] for
  // CheckConfiguration.
  for (const NamedInstance& named : resolved.instances) jobCounts.push_back(named.instance.jobCount);
  std::sort(jobCounts.begin(), jobCounts.end());
  jobCounts.erase(std::unique(jobCounts.begin(), jobCounts.end()), jobCounts.end());
  resolved.configurations = ExpandConfigurations(study.configurations);
  for (std::size_t c = 0; c < resolved.configurations.size(); ++c) {
    CheckConfiguration(resolved.configurations[c], c, jobCounts);
  }
  CheckDistinctConfigurations(resolved.configurations);
  // The generation bound applies only when generations are recorded.
  if (resolved.recordGenerations) {
    for (std::size_t c = 0; c < resolved.configurations.size(); ++c) {
      if (resolved.configurations[c].generationCount > kMaxRecordedGenerations) {
        throw StudyError("configurations[" + std::to_string(c) + "]: generationCount " +
                         std::to_string(resolved.configurations[c].generationCount) +
                         " is more than the " + std::to_string(kMaxRecordedGenerations) +
                         " generations a run may record (recordGenerations)");
      }
    }
  }
  // Called only for its refusal above the int32 bound; the count itself is not kept.
  RunCount(resolved);
  // The exact check on the header size, which the running estimate only approximates.
  if (const std::size_t bytes = StudyHeaderLine(resolved).size(); bytes > kMaxHeaderLineBytes) {
    throw StudyError("the study's results header would have " + std::to_string(bytes) + " bytes, more than " +
                     std::to_string(kMaxHeaderLineBytes));
  }
  return resolved;
}

std::int64_t RunCount(const ResolvedStudy& study) {
  // Computed in 64 bits: 12 configurations × 20 instances × 10 replicates gives 2400 runs.
  const std::int64_t runs = static_cast<std::int64_t>(study.configurations.size()) *
                            static_cast<std::int64_t>(study.instances.size()) * study.replicates;
  if (runs > std::numeric_limits<std::int32_t>::max()) {
    throw StudyError("the study has " + std::to_string(runs) + " runs, more than 2147483647");
  }
  return runs;
}

// Counts without reading files or drawing instances: inline and file entries count 1 each, even
// when they repeat a file, and a random entry counts its job counts times its count; methods and
// job count bounds are not checked here.
PlannedRuns PlanRuns(const StudyDefinition& study) {
  if (study.replicates < 1) throw StudyError("replicates: must be at least 1");
  PlannedRuns planned;
  planned.configurations = static_cast<std::int64_t>(ExpandConfigurations(study.configurations).size());
  for (std::size_t i = 0; i < study.instances.size(); ++i) {
    std::int64_t adding = 1;
    if (const auto* random = std::get_if<RandomInstances>(&study.instances[i])) {
      if (random->count < 1) throw StudyError(Entry(i) + ".random.count: must be at least 1");
      adding = static_cast<std::int64_t>(ExpandValues(random->jobCounts, Entry(i) + ".random.jobCounts").size()) *
               random->count;
    }
    if (planned.instances + adding > static_cast<std::int64_t>(kMaxStudyInstances)) {
      throw StudyError({.kind = ContentRefusal::Kind::tooManyInstances,
                        .at = Entry(i),
                        .low = planned.instances + adding,
                        .high = static_cast<std::int64_t>(kMaxStudyInstances)});
    }
    planned.instances += adding;
  }
  // With no entries at all, the planned count stays 0.
  if (planned.instances == 0) throw StudyError("instances: the study has no instance");
  planned.replicates = study.replicates;
  return planned;
}

}  // namespace sched
