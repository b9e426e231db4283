#include "app/method_comparison.h"

#include "app/computing_time.h"
#include "app/result_text.h"
#include "app/results_file.h"

#include <algorithm>

namespace sched {

std::vector<ComparisonRow> CompareMethods(const std::vector<ShownResult>& results) {
  EnsureExtendedPrecisionFpu();
  std::vector<ComparisonRow> rows;
  std::vector<const JobInstance*> groups;
  for (const ShownResult& result : results) {
    const auto same = std::find_if(groups.begin(), groups.end(),
                                   [&](const JobInstance* jobs) { return SameJobs(*jobs, result.instance); });
    int group = static_cast<int>(same - groups.begin()) + 1;
    if (same == groups.end()) groups.push_back(&result.instance);
    rows.push_back({result, group, result.row.cmax, false, std::nullopt, false});
  }
  for (ComparisonRow& row : rows) {
    for (const ComparisonRow& other : rows) {
      if (other.instanceGroup != row.instanceGroup) continue;
      row.reference = std::min(row.reference, other.result.row.cmax);
      if (other.result.method == ShownMethod::optimum) row.optimumKnown = true;
    }
  }
  for (ComparisonRow& row : rows) {
    const Extended reference = row.reference;
    row.best = row.result.row.cmax == row.reference;
    if (reference > 0) {
      row.gapPercent = (static_cast<Extended>(row.result.row.cmax) - reference) / reference * 100;
    }
  }
  return rows;
}

int InstanceGroupCount(const std::vector<ComparisonRow>& rows) {
  int count = 0;
  for (const ComparisonRow& row : rows) count = std::max(count, row.instanceGroup);
  return count;
}

TextTable ComparisonTable(const std::vector<ComparisonRow>& rows, char32_t separator) {
  const bool groups = InstanceGroupCount(rows) > 1;
  TextTable table;
  table.header = {"Metoda", "Cmax", "Luka [%]", "Odniesienie", "Kolejność", "Czas [s]", "Najlepszy"};
  if (groups) table.header.push_back("Instancja");
  for (const ComparisonRow& row : rows) {
    const ResultRow& result = row.result.row;
    std::vector<std::string> cells = {
        MethodCaption(row.result.method),
        FormatNumber(result.cmax, separator),
        row.gapPercent ? FormatNumber(*row.gapPercent, separator) : "",
        row.optimumKnown ? "optimum" : "najlepszy znany",
        OrderList(result),
        result.seconds ? SecondsText(*result.seconds, static_cast<char>(separator)) : "",
        row.best ? "★" : "",
    };
    if (groups) cells.push_back(FormatNumber(row.instanceGroup, separator));
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace sched
