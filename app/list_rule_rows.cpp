/*
 * Runs each selected classical list rule on the instance and turns the rule's makespan and job
 * order into a result row named after the rule, with no time recorded.
 */
#include "app/list_rule_rows.h"

#include "model/extended_precision.h"
#include "solvers/list_rules.h"

#include <string>

namespace sched {

std::vector<ResultRow> ListRuleRows(const JobInstance& instance, const std::array<bool, 3>& wanted) {
  using Rule = float (*)(const JobInstance&, HeuristicOrder&);
  // The order here must match kListRuleMethods, because index k picks both the rule that runs and
  // the method name on its row.
  static constexpr Rule kRules[] = {EarliestReleaseFirst, ReadyRatioFirst, SmallestRateUntilStart};
  EnsureExtendedPrecisionFpu();
  std::vector<ResultRow> rows;
  for (std::size_t k = 0; k < kListRuleMethods.size(); ++k) {
    if (!wanted[k]) continue;
    HeuristicOrder order{};
    const float cmax = kRules[k](instance, order);
    ResultRow row{std::string(kListRuleMethods[k]), cmax, {}, std::nullopt, {}};
    row.order.assign(order.begin(), order.begin() + instance.jobCount);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace sched
