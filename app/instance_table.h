#pragma once
// The jobs of an instance as a table, one row per job in use:
//   "Zadanie"  the 0-based job number, as the result orders show it
//   "Pola"     the window's fields of the job ("a1, b1" for job 0)
//   "a"        base time
//   "b"        shortening rate
//   "b w setnych"  the rate in hundredths, as typed into its field: the
//              shortest decimal that reads back to the rate, times 100
//              ("6" for the rate 0.06 held as a float)
//   "b/a"      rate over base time, in extended precision (empty when a is 0);
//              the heuristic orders the jobs by it
//   "Miejsce w kolejności heurystyki"  1 for the job the heuristic runs
//              first, ...; empty when no heuristic order is given
// Numbers in the window's format with the given decimal separator.

#include "app/text_table.h"
#include "model/job_instance.h"

#include <span>

namespace sched {

TextTable InstanceTable(const JobInstance& instance, std::span<const int> heuristicOrder, char32_t separator);

// A rate in hundredths: the shortest decimal that reads back to `rate`, its
// point moved two places to the right ("4.5" for 0.045f, "-50" for -0.5f).
// Plain digits from 1e-5 up to below 1e15, otherwise "dE±x" as FormatNumber
// writes it.
std::string HundredthsText(float rate, char32_t separator);

}  // namespace sched
