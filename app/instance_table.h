#pragma once
// The jobs of an instance as a table, one row per job in use, its captions
// as `wording` gives them (table_words.h):
//   job        the job as its fields name it: 4 for a4, b4
//   jobNumber  the job's number in the result orders, which count from 0
//              (3 for a4, b4)
//   fields     the window's fields of the job ("a1, b1")
//   "a"        base time
//   "b"        shortening rate
//   "r"        release time; only in instances of a kind with release times
//   "d", "D"   the shortening window's start and end, the same in every
//              row; only in instances of a bounded kind (an endless D
//              shows "∞", its exact text "INF")
//   rateHundredths  the rate in hundredths, as typed into its field: the
//              shortest decimal that reads back to the rate, times 100
//              ("6" for the rate 0.06 held as a float)
//   "b/a"      rate over base time, in extended precision (empty when a is 0);
//              the heuristic orders the jobs by it
//   heuristicPlace  1 for the job the heuristic runs first, ...; empty when
//              no heuristic order is given
// Numbers with the given decimal separator: a and b as the shortest text
// that reads back to the stored float ("0,06"), b/a in one notation
// ("1,579E-4"); each keeps its exact text in the window's format beside it
// (text_table.h), which files and copies take. Read back as an instance
// file, the table's CSV gives the same jobs bit for bit (columns "a", "b").
// A base instance's table has none of the variant columns.

#include "app/table_words.h"
#include "app/text_table.h"
#include "model/job_instance.h"

#include <span>

namespace sched {

TextTable InstanceTable(const JobInstance& instance, std::span<const int> heuristicOrder, char32_t separator,
                        const TableWording& wording);

// A rate in hundredths: the shortest decimal that reads back to `rate`, its
// point moved two places to the right ("4.5" for 0.045f, "-50" for -0.5f).
// Plain digits from 1e-5 up to below 1e15, otherwise "dE±x" as FormatNumber
// writes it.
std::string HundredthsText(float rate, char32_t separator);

}  // namespace sched
