#pragma once
// Every result the compute commands produce, one row per result shown in
// the window: its method, makespan, job order and computing time.
//
//   method      window labels          time
//   heuristic   HCmax, wynikh          -
//   ga-best     GCmax, wynik1          the genetic algorithm's, its hybrid included
//   ga-second   G2Cmax, wynik2         the same
//   ga-pool     G3Cmax, wynik3         the same
//   ga-last     G4Cmax, wynik4         the same
//   hybrid      SGCmax, wynikhg        -
//   optimum     PZCmax, wynikpz        the exhaustive search's
//
// Times come from the monotonic clock (computing_time.h), rounded to the
// microsecond; the window's time labels (TimeClock, TimeClockPZ) keep their
// own reading.

#include "app/compute_commands.h"
#include "app/shown_results.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sched {

// The first jobCount job numbers of an order, first job first.
template <typename Index, std::size_t Size>
std::vector<int> FirstJobs(const std::array<Index, Size>& order, int jobCount) {
  return std::vector<int>(order.begin(), order.begin() + jobCount);
}

struct ResultRow {
  std::string method;
  float cmax = 0;
  std::vector<int> order;           // 0-based job numbers, first job first
  std::optional<double> seconds;  // computing time in seconds, when the method is timed
  std::string instance;  // the fingerprint of the jobs it was computed on (jobs_fingerprint.h), or ""
};

// The rows of what a main run produced (only the parts that completed).
std::vector<ResultRow> MainRunRows(const MainRunResult& result);

// The row of an exhaustive search, when it completed.
std::vector<ResultRow> SearchRunRows(const SearchRunResult& result);

// The rows of every result the window shows, in the order above, each
// with the job count and the fingerprint of the instance it was computed on.
std::vector<ResultRow> ShownResultRows(const ShownResults& shown);

}  // namespace sched
