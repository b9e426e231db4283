#pragma once
// Numbering of a study's runs and its shards.
//
// A run is one configuration on one instance with one replicate. With C
// configurations and I instances, run index
//   run = (replicate * I + instance) * C + configuration
// so the first C runs try every configuration on instance 0, replicate 0: a
// study that stops early, or a view watching it, has comparable numbers for
// every configuration from the start.
//
// Shard K of M (1 <= K <= M) holds the runs with run % M == K - 1: the shards
// are disjoint, together hold every run, and each spreads over all
// configurations and instances.

#include <cstdint>
#include <string>
#include <string_view>

namespace sched {

struct RunKey {
  std::int32_t configuration;
  std::int32_t instance;
  std::int32_t replicate;
  bool operator==(const RunKey&) const = default;
};

struct StudyShape {
  std::int32_t configurations;
  std::int32_t instances;
  std::int32_t replicates;
  std::int64_t Runs() const { return static_cast<std::int64_t>(configurations) * instances * replicates; }
};

RunKey RunKeyOf(const StudyShape& shape, std::int64_t run);

struct Shard {
  std::int32_t index = 1;  // K, 1-based
  std::int32_t count = 1;  // M
  bool Contains(std::int64_t run) const { return run % count == index - 1; }
};

// "K/M" with 1 <= K <= M. Throws StudyError otherwise.
Shard ParseShard(std::string_view text);
std::string ShardText(const Shard& shard);

}  // namespace sched
