#pragma once
// The classical list rules (solvers/list_rules.h) as result rows, the
// reference methods beside the ratio heuristic on the variant kinds:
//   "erd"          earliest release first, ties by ratio
//   "ready-ratio"  least ratio among the released jobs
//   "least-rate"   least rate while the machine is before d, then ratio
// Each row is untimed, like the heuristic's. A makespan that overflows
// throws its error, as the heuristic's does.

#include "app/result_rows.h"
#include "model/job_instance.h"

#include <array>
#include <string_view>
#include <vector>

namespace sched {

inline constexpr std::array<std::string_view, 3> kListRuleMethods{"erd", "ready-ratio", "least-rate"};

// The rows of the rules whose entry in `wanted` is set (kListRuleMethods' order).
std::vector<ResultRow> ListRuleRows(const JobInstance& instance, const std::array<bool, 3>& wanted);

}  // namespace sched
