#pragma once
// The results the window shows, as one list in the window's order: the
// heuristic, the genetic algorithm's four records, the hybrid and the
// optimum of the exhaustive search; each with the instance it was computed
// on, so that a view compares and draws only what belongs together.

#include "app/result_rows.h"
#include "app/shown_results.h"
#include "model/job_instance.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sched {

enum class ShownMethod { heuristic, gaBest, gaSecond, gaPool, gaLast, hybrid, optimum };

inline constexpr std::array<ShownMethod, 7> kShownMethods{
    ShownMethod::heuristic, ShownMethod::gaBest, ShownMethod::gaSecond, ShownMethod::gaPool,
    ShownMethod::gaLast,    ShownMethod::hybrid, ShownMethod::optimum};

struct ShownResult {
  ShownMethod method;
  ResultRow row;  // method id (as in result files), Cmax, order, time
  JobInstance instance;
};

// The shown results that exist, in kShownMethods order.
std::vector<ShownResult> ShownResultList(const ShownResults& shown);

// The shown result of one method, when there is one.
std::optional<ShownResult> FindShownResult(const ShownResults& shown, ShownMethod method);

// The method's id in result files ("heuristic", "ga-best", ..., "optimum").
const char* MethodId(ShownMethod method);

// Whether two instances have the same jobs: the same job count and kind
// and, for every job in use, the same base time and rate bit for bit, and
// the same release time and shortening window where the kind has them. The
// entries beyond the job count, and the variant data a kind does not read,
// take part in no result and are not compared.
bool SameJobs(const JobInstance& x, const JobInstance& y);

}  // namespace sched
