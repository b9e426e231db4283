/*
 * Checks a study built in memory against the bounds the study file's reader applies, throwing
 * StudyError at the first value out of range. CheckStudyValues runs the checks in a fixed order:
 * replicates, then methods, configurations and instances. The reported refusal is therefore the
 * first of these that fails. Each refusal names a key path, such as instances[2].random.count,
 * built by appending member names and list indices.
 */
#include "app/study/study_check.h"

#include "app/instance_ranges.h"
#include "app/study/study_error.h"
#include "model/job_instance.h"

#include <cstdint>
#include <limits>
#include <string>

namespace sched {

void CheckJobCounts(const IntegerValues& jobCounts, const std::string& what) {
  // ExpandValues refuses an empty list, a bad range or too many values before any count is
  // compared. A range such as 6 to 20 in steps of 2 is checked value by value: 6, 8, ..., 20.
  for (const std::int32_t n : ExpandValues(jobCounts, what)) {
    if (n < kMinJobs || n > kMaxInstanceJobs) {
      throw StudyError({.kind = ContentRefusal::Kind::jobCountOutside,
                        .at = what,
                        .value = std::to_string(n),
                        .low = kMinJobs,
                        .high = kMaxInstanceJobs});
    }
  }
}

namespace {

// Builds the path of a list entry. For example, Entry("instances", 2) gives "instances[2]".
std::string Entry(const std::string& what, std::size_t i) { return what + "[" + std::to_string(i) + "]"; }

void CheckRange(std::int64_t value, const std::string& what, std::int64_t low, std::int64_t high) {
  // Both bounds are inclusive. Values and limits are compared as 64-bit integers, so a 32-bit
  // field and its limits compare without overflow.
  if (value < low || value > high) {
    throw StudyError(
        {.kind = ContentRefusal::Kind::outsideStudyRange, .at = what, .value = std::to_string(value), .low = low, .high = high});
  }
}

void CheckMethods(const StudyMethods& methods) {
  // At least one method must be recorded. Next, ga or hybrid must be among them, because a study
  // of only the heuristic and the optimum would run no genetic algorithm.
  if (!methods.ga && !methods.hybrid && !methods.heuristic && !methods.optimum) {
    throw StudyError({.kind = ContentRefusal::Kind::methodList, .at = "methods"});
  }
  if (!methods.ga && !methods.hybrid) throw StudyError({.kind = ContentRefusal::Kind::needsGaOrHybrid, .at = "methods"});
}

void CheckConfigurations(const ConfigurationSpace& configurations) {
  const std::string what = "configurations";
  // A list only has to be non-empty here.
  if (const auto* list = std::get_if<std::vector<GaSettings>>(&configurations)) {
    if (list->empty()) throw StudyError(what + ": the list is empty");
    return;
  }
  const auto& grid = std::get<ConfigurationGrid>(configurations);
  const std::string in = what + ".grid.";
  // Each grid member is expanded only to raise its refusal, and the expanded values are discarded.
  // Keys read like configurations.grid.populationSize.
  for (const GridMember& member : kGridMembers) ExpandValues(grid.*member.values, in + std::string(member.key));
}

void CheckRandom(const RandomInstances& random, const std::string& what) {
  CheckJobCounts(random.jobCounts, what + ".jobCounts");
  CheckRange(random.count, what + ".count", 1, 100000);
  CheckInstanceFamily(random.family, what + ".family");
  if (random.preset) {
    // The preset is 1-based, so 1 to the size of kInstancePresets is accepted. With a preset the
    // ranges are not checked at all.
    CheckRange(*random.preset, what + ".preset", 1, static_cast<std::int64_t>(kInstancePresets.size()));
    return;
  }
  CheckRange(random.ranges.baseTimeRange, what + ".ranges.baseTimeRange", 1, std::numeric_limits<std::int32_t>::max());
  // A rate range of zero or below is refused.
  if (!(random.ranges.rateRange > 0)) {
    throw StudyError({.kind = ContentRefusal::Kind::notAbove0, .at = what + ".ranges.rateRange"});
  }
}

void CheckInstances(const std::vector<InstanceSource>& instances) {
  if (instances.empty()) throw StudyError({.kind = ContentRefusal::Kind::instancesEmpty, .at = "instances"});
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::string what = Entry("instances", i);
    // Each entry holds one of three alternatives. The final else handles the inline instance,
    // which is the only one left.
    if (const auto* random = std::get_if<RandomInstances>(&instances[i])) {
      CheckRandom(*random, what + ".random");
    } else if (const auto* file = std::get_if<InstanceFileSource>(&instances[i])) {
      if (file->path.empty()) throw StudyError(what + ".file: must be a file name");
    } else {
      const JobInstance& instance = std::get<InlineInstance>(instances[i]).instance;
      if (instance.jobCount < kMinJobs || instance.jobCount > kMaxInstanceJobs) {
        throw StudyError({.kind = ContentRefusal::Kind::jobCountOutside,
                          .at = what + ".current.jobCount",
                          .value = std::to_string(instance.jobCount),
                          .low = kMinJobs,
                          .high = kMaxInstanceJobs});
      }
    }
  }
}

}  // namespace

void CheckStudyValues(const StudyDefinition& study) {
  // Replicates are checked first, so a study with several bad values reports this one.
  CheckRange(study.replicates, "replicates", 1, 1000000);
  CheckMethods(study.methods);
  CheckConfigurations(study.configurations);
  CheckInstances(study.instances);
}

}  // namespace sched
