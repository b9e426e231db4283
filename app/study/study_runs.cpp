/*
 * Decodes a run index into its configuration, instance and replicate, and reads and writes shard
 * text of the form K/M.
 */
#include "app/study/study_runs.h"

#include "app/study/study_error.h"

#include <charconv>

namespace sched {

RunKey RunKeyOf(const StudyShape& shape, std::int64_t run) {
  RunKey key;
  // The inverse of the run numbering; with 3 configurations and 2 instances, run 10 gives
  // configuration 1, rest 3, instance 1, replicate 1. Configurations and instances must be
  // nonzero.
  key.configuration = static_cast<std::int32_t>(run % shape.configurations);
  const std::int64_t rest = run / shape.configurations;
  key.instance = static_cast<std::int32_t>(rest % shape.instances);
  key.replicate = static_cast<std::int32_t>(rest / shape.instances);
  return key;
}

Shard ParseShard(std::string_view text) {
  const auto refuse = [&]() -> Shard {
    throw StudyError("shard \"" + std::string(text) + "\": expected K/M with 1 <= K <= M, as in 2/8");
  };
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return refuse();
  Shard shard;
  const std::string_view k = text.substr(0, slash);
  const std::string_view m = text.substr(slash + 1);
  // Each side must be consumed whole, so "2/8x", "2/ 8" and "1/2/3" are refused; a number too
  // large for int32 fails with an error code.
  const auto kEnd = std::from_chars(k.data(), k.data() + k.size(), shard.index);
  const auto mEnd = std::from_chars(m.data(), m.data() + m.size(), shard.count);
  // index >= 1 and index <= count together force count >= 1, so "0/3", "4/3" and "-1/2" are all
  // refused.
  if (k.empty() || m.empty() || kEnd.ec != std::errc() || kEnd.ptr != k.data() + k.size() ||
      mEnd.ec != std::errc() || mEnd.ptr != m.data() + m.size() || shard.index < 1 || shard.index > shard.count) {
    return refuse();
  }
  return shard;
}

std::string ShardText(const Shard& shard) { return std::to_string(shard.index) + "/" + std::to_string(shard.count); }

}  // namespace sched
