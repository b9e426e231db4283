#pragma once
// Holm's step-down correction of a family of p-values, as R's
// p.adjust(p, "holm"): sorted ascending, the i-th smallest (from 1) of m is
// multiplied by m - i + 1, the products are made non-decreasing by a running
// maximum and capped at 1. The family-wise error rate stays at most alpha
// whatever the dependence between the tests, and no p-value grows more than
// Bonferroni's would. Equal p-values keep their input order, which changes
// no result.

#include <vector>

namespace sched {

// The adjusted p-values in the order of the input.
std::vector<double> HolmAdjusted(const std::vector<double>& pValues);

}  // namespace sched
