#pragma once
// The references of a study's instances, the ratio heuristic's makespan and
// the exact optimum, each computed once per instance however many runs use
// it: the first run that needs an instance's references computes them while
// runs that need the same instance wait; runs on other instances go on.
// A computation error (a floating-point error of the instance) is kept as
// that reference's result, so every run on it records the same error for
// that method; a cancel leaves the instance to be computed by the next run
// that asks. Where the exact optimum is out of reach (too many jobs for the
// search, std::length_error: more than 24, or more than 20 when the steps are
// not shown monotone) it is neither a value nor an error: the summary then
// measures gaps to the best value any method found (study_summary.h).

#include "app/study/study_resolution.h"
#include "model/run_control.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sched {

struct InstanceReferences {
  std::optional<float> heuristic;
  std::optional<float> optimum;  // the exhaustive search's least makespan
  bool optimumOutOfReach = false;
  std::string heuristicError;    // the message of the error that ended it, or empty
  std::string optimumError;
};

class ReferenceCache {
 public:
  ReferenceCache(const ResolvedStudy& study, MillisecondClock clock);

  // Throws RunCancelled when cancelled through `control` before they are known.
  InstanceReferences Get(std::size_t instance, RunControl* control);

 private:
  struct Slot {
    std::mutex mutex;
    bool known = false;
    InstanceReferences references;
  };
  const ResolvedStudy& study_;
  MillisecondClock clock_;
  std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace sched
