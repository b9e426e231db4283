#pragma once
// shortsched-cli generate: random instances drawn exactly as the window's
// "losuj" draws them (for each job the rate, then the base time, each one
// value of the random source scaled to its range), from a preset's ranges
// or given ones, with a seed. Several instances are drawn one after another
// from one sequence, as clicking "losuj" again and again does. A family's
// options (--kind, --release-spread, --shortening-start, --shortening-end,
// --correlated) add a variant kind's data after each instance's jobs, in the
// order app/study/instance_families.h states; without them the instances
// are the window's.

#include "cli/sub_command.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sched::cli {

struct GenerateOptions {
  std::optional<int> preset;                  // 1..4: the menu's presets
  std::optional<std::string> baseTimeRange;   // else 1000, the window's start value
  std::optional<std::string> rateRange;       // else 0.1
  std::optional<std::string> kind;            // base, release, bounded, release-bounded
  std::optional<std::string> releaseSpread;   // fractions of the total base time
  std::optional<std::string> shorteningStart;
  std::optional<std::string> shorteningEnd;
  bool correlated = false;
  int jobCount = 10;
  int count = 1;
  std::uint32_t seed = 1;
  std::string output = "-";  // a file, "-" for stdout; "{}" is replaced by the instance's number
};

int RunGenerate(const GenerateOptions& options);

// Adds "generate" with its options to the program.
SubCommand AddGenerateCommand(CLI::App& app);

}  // namespace sched::cli
