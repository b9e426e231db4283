/*
 * Derives a short identifier from an instance's jobs: a 32-bit FNV-1a hash over the count, each
 * job's float bits and, for variant kinds, the kind and its extra data, folded to 24 bits and
 * written as "n<count>-" followed by six hex digits.
 */
#include "app/jobs_fingerprint.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace sched {

std::string JobsFingerprint(const JobInstance& jobs) {
  std::uint32_t hash = 2166136261u;
  const auto add = [&hash](std::uint32_t word) {
    // Each word is fed low byte first, four bytes per word.
    for (int k = 0; k < 4; ++k, word >>= 8) {
      hash ^= word & 0xFFu;
      hash *= 16777619u;
    }
  };
  // The raw count is hashed and named, but only up to kJobCapacity jobs are read.
  const int n = std::clamp(jobs.jobCount, 0, kJobCapacity);
  add(static_cast<std::uint32_t>(jobs.jobCount));
  for (int i = 0; i < n; ++i) {
    // The bits are hashed rather than the values, so 0.0f and -0.0f give different fingerprints.
    add(std::bit_cast<std::uint32_t>(jobs.baseTime[static_cast<std::size_t>(i)]));
    add(std::bit_cast<std::uint32_t>(jobs.shorteningRate[static_cast<std::size_t>(i)]));
  }
  // A variant's kind and the data it reads follow; a base instance hashes
  // its jobs alone, as it always has.
  if (jobs.kind != InstanceKind::base) {
    add(static_cast<std::uint32_t>(jobs.kind));
    if (HasReleaseTimes(jobs.kind)) {
      for (int i = 0; i < n; ++i) add(std::bit_cast<std::uint32_t>(jobs.releaseTime[static_cast<std::size_t>(i)]));
    }
    if (HasBoundedShortening(jobs.kind)) {
      add(std::bit_cast<std::uint32_t>(jobs.shorteningStart));
      add(std::bit_cast<std::uint32_t>(jobs.shorteningEnd));
    }
  }
  // The top byte is folded into the low 24 bits, which the six hex digits hold.
  const std::uint32_t folded = (hash >> 24) ^ (hash & 0xFFFFFFu);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(6, '0');
  // Hex digits are filled from the right, most significant first.
  for (int k = 5, value = static_cast<int>(folded); k >= 0; --k, value >>= 4) hex[static_cast<std::size_t>(k)] = kDigits[value & 15];
  std::string name = "n";
  name += std::to_string(jobs.jobCount);
  name += '-';
  return name + hex;
}

}  // namespace sched
