#pragma once
// A tuning study as its file states it: which genetic algorithm settings to
// try (a list of configurations, or a grid in which each setting has a list
// or a range of values), on which instances (the current one written into
// the file, instance files, or random instances drawn as "losuj" draws), how
// many replicates of each (configuration, instance) pair, from which seed,
// and which methods to record. ResolveStudy (study_resolution.h) turns it
// into the concrete configurations and instances that the runs use.

#include "app/instance_ranges.h"
#include "app/study/instance_families.h"
#include "model/job_instance.h"
#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sched {

// from, from + step, ... up to and including `to` when a step lands on it.
struct IntegerRange {
  std::int64_t from = 0;
  std::int64_t to = 0;
  std::int64_t step = 1;
  bool operator==(const IntegerRange&) const = default;
};

// An integer setting's values: a list (one value is a list of one), or a range.
using IntegerValues = std::variant<std::vector<std::int32_t>, IntegerRange>;

// The values in order. Throws StudyError naming `what` when a range is empty,
// has a step below 1, leaves the 32-bit range or has more than `limit` values.
std::vector<std::int32_t> ExpandValues(const IntegerValues& values, const std::string& what,
                                       std::size_t limit = 100000);

// Every combination of the settings' values: one member per leading row of
// the settings table (ga_settings_table.h). A row that follows another is not
// varied on its own: pmxTo is always pmxFrom + 2, so the grid varies pmxFrom
// (a file may give pmxTo instead; it is kept as pmxFrom = pmxTo - 2).
struct ConfigurationGrid {
  IntegerValues populationSize = std::vector<std::int32_t>{GaSettings{}.populationSize};
  IntegerValues generationCount = std::vector<std::int32_t>{GaSettings{}.generationCount};
  IntegerValues parentPoolSize = std::vector<std::int32_t>{GaSettings{}.parentPoolSize};
  IntegerValues pmxFrom = std::vector<std::int32_t>{GaSettings{}.pmxFrom};
  IntegerValues mutationPerMille = std::vector<std::int32_t>{GaSettings{}.mutationPerMille};
  // The operators: row indices of solvers/genetic_operator_table.h (a file names them by key).
  IntegerValues crossover = std::vector<std::int32_t>{GaSettings{}.operators.crossover};
  IntegerValues mutationOperator = std::vector<std::int32_t>{GaSettings{}.operators.mutation};
  IntegerValues selection = std::vector<std::int32_t>{GaSettings{}.operators.selection};
  IntegerValues tournamentSize = std::vector<std::int32_t>{GaSettings{}.tournamentSize};
  bool operator==(const ConfigurationGrid&) const = default;
};

// The grid's member of each leading row, by the row's key, in the table's order.
struct GridMember {
  std::string_view key;
  IntegerValues ConfigurationGrid::*values;
};
inline constexpr GridMember kGridMembers[] = {
    {"populationSize", &ConfigurationGrid::populationSize}, {"generationCount", &ConfigurationGrid::generationCount},
    {"parentPoolSize", &ConfigurationGrid::parentPoolSize}, {"pmxFrom", &ConfigurationGrid::pmxFrom},
    {"mutationPerMille", &ConfigurationGrid::mutationPerMille}, {"crossover", &ConfigurationGrid::crossover},
    {"mutationOperator", &ConfigurationGrid::mutationOperator}, {"selection", &ConfigurationGrid::selection},
    {"tournamentSize", &ConfigurationGrid::tournamentSize},
};

using ConfigurationSpace = std::variant<std::vector<GaSettings>, ConfigurationGrid>;

// The grid's configurations, the last member of kGridMembers
// (tournamentSize) varying fastest, then selection, mutationOperator,
// crossover, mutationPerMille, pmxFrom, parentPoolSize, generationCount,
// populationSize; the followers set from their leaders.
// A list is taken as it is.
std::vector<GaSettings> ExpandConfigurations(const ConfigurationSpace& space);

// An instance written into the study file, such as the window's current one.
struct InlineInstance {
  std::string name;  // may be empty
  JobInstance instance;
  bool operator==(const InlineInstance&) const;
};

// An instance file; a relative path is taken from the study file's folder.
struct InstanceFileSource {
  std::string path;
  bool operator==(const InstanceFileSource&) const = default;
};

// `count` random instances for each job count, drawn one after another from
// one random source seeded with `seed`, exactly as "losuj" draws them from
// the ranges (or from menu preset `preset`, 1..4, when given), of the
// family's kind (instance_families.h; the plain base family when not given).
struct RandomInstances {
  IntegerValues jobCounts = std::vector<std::int32_t>{10};
  std::int32_t count = 1;
  std::optional<int> preset;
  InstanceRanges ranges;  // the preset's ranges when a preset is given
  std::uint32_t seed = 1;
  InstanceFamily family;
  bool operator==(const RandomInstances&) const;
};

using InstanceSource = std::variant<InlineInstance, InstanceFileSource, RandomInstances>;

// The methods whose makespans a run records. The genetic algorithm runs when
// ga or hybrid is recorded; the heuristic and the optimum are references,
// computed once per instance.
struct StudyMethods {
  bool ga = true;
  bool hybrid = true;
  bool heuristic = true;
  bool optimum = true;
  bool operator==(const StudyMethods&) const = default;
};

struct StudyDefinition {
  std::string name;
  std::uint64_t seed = 1;         // the study's base seed
  std::int32_t replicates = 1;    // runs per (configuration, instance)
  StudyMethods methods;
  ConfigurationSpace configurations = std::vector<GaSettings>(1);  // the defaults
  std::vector<InstanceSource> instances;
  bool recordGenerations = false;  // each run keeps its per-generation record
  bool operator==(const StudyDefinition&) const;
};

}  // namespace sched
