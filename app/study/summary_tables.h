#pragma once
// A study's tables as text: CSV for spreadsheets (one row per configuration
// and method; a header row names the columns) and JSON for programs (the
// same rows, the instances' references and the errors that ended them, and
// the mean convergence, one object per generation: "generation" (0 for the
// initial population), "best", "mean", "worst", "ms" and the "runs" that
// recorded it). Numbers are written in their shortest form that reads back
// to the same double, the mean time in seconds rounded to the microsecond
// (computing_time.h: six decimals in CSV and in SummaryJsonText); a value that does not exist (a
// standard deviation of one run, a gap without the optimum, the test of the
// reference configuration) is left empty in CSV and null in JSON. An
// instance whose exact optimum was out of reach carries "gapTo": "best found"
// and its "bestFound" value in JSON (study_summary.h); GapToBestFoundNote
// says the same in a line under a text table. "best" is
// "yes" for every configuration tied at the least mean (study_summary.h). Configurations
// are numbered from 0, as in the results file.
//
// CSV columns:
//   configuration, populationSize, generationCount, parentPoolSize, pmxFrom,
//   pmxTo, mutationPerMille, [crossover, mutationOperator, selection,
//   tournamentSize: each only when some configuration leaves its default],
//   method, runs, errors,
//   cmaxMean, cmaxSd, cmaxMin, cmaxMedian, cmaxMax,
//   gapMean, gapSd, gapMin, gapMedian, gapMax,
//   optimumShare, meanSeconds, best, pairs, nonZero, wPlus, pValue, exact

#include "app/study/study_summary.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace sched {

std::string SummaryCsv(const StudySummary& summary);
nlohmann::ordered_json SummaryJson(const StudySummary& summary);
// SummaryJson as text, indented by 2, with a final line break; its mean
// times written as plain decimals with six decimals, as in CSV.
std::string SummaryJsonText(const StudySummary& summary);

// "gap to best found (the exact optimum out of reach) on K of N instances:
// <names>\n", or "" when every gap is to the optimum. At most 5 names, then
// "and M more".
std::string GapToBestFoundNote(const StudySummary& summary);

// The instances that note names: at most 5 names, and how many it leaves out.
struct NamedInstances {
  std::vector<std::string> names;
  std::size_t more = 0;
  bool operator==(const NamedInstances&) const = default;
};
NamedInstances GapToBestFoundNames(const StudySummary& summary);

// Shortest text that reads back to the same double ("" for NaN).
std::string NumberText(double value);

}  // namespace sched
