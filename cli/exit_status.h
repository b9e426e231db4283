#pragma once
// The command-line program's exit statuses, as GNU tools and irace use them.

namespace sched::cli {

inline constexpr int kSuccess = 0;
// A computation failed (a floating-point error, out of memory) or an output
// file could not be written; the message is the window's.
inline constexpr int kFailure = 1;
// Bad arguments, an unreadable or bad instance file, or settings with which
// the genetic algorithm cannot run.
inline constexpr int kUsage = 2;
// A study (or shard) is complete, but some of its runs ended in a computation
// error; each such run's message is in the results file under "error".
inline constexpr int kRunsFailed = 3;

}  // namespace sched::cli
