#pragma once
// A critical-difference diagram (Demsar 2006) as SVG text, with no toolkit:
// the command line puts it inline in an HTML report, and the study window can
// render it with Qt SVG.
//
// Layout, top to bottom: a title naming the test, alpha and the number of
// blocks; the CD bar (its length CD on the rank axis, "CD = 1.23" above it);
// the rank axis from 1 (left, the best) to k with a tick and number at each
// whole rank; under the axis one thick bar per group of configurations whose
// mean ranks lie less than CD apart (rank_comparisons.h), each on a level of
// its own; then each configuration as a line from its mean rank down to its
// row and out to its label, "label (2.25)": the better half to the left, the
// worse half to the right, so that no two lines cross.
//
// Every number is written with std::to_chars (a dot, whatever the locale),
// labels are escaped for XML, and elements carry classes for styling and
// checking: "cd-bar", "axis", "tick", "group" (data-members: the
// configurations' indices), "configuration" (data-rank), "label".

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sched {

struct CriticalDifferenceDiagram {
  std::vector<std::string> labels;  // per configuration
  std::vector<double> meanRanks;    // per configuration, 1 the best
  double criticalDifference = 0;
  double alpha = 0.05;
  std::int64_t blocks = 0;  // N, named in the title
  std::vector<std::vector<std::size_t>> groups;  // NotSignificantlyDifferentGroups
};

// A whole SVG document (UTF-8, with an XML declaration); labels and
// meanRanks of equal length, at least two (else std::invalid_argument).
std::string CriticalDifferenceSvg(const CriticalDifferenceDiagram& diagram);

}  // namespace sched
