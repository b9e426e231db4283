#pragma once
// The words of the views' tables, as data: the app layer builds the tables
// (method_comparison.h, instance_table.h) with keys for their captions and
// word cells, and the front end words them in its language (the window:
// ui/views/view_words.h, Polish or English). Symbols ("Cmax", "a", "b",
// "b/a") and numbers are no words and stay as they are.

#include "app/shown_result_list.h"
#include "model/job_instance.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sched {

enum class TableWord : std::uint8_t {
  // The method comparison's columns and words
  method,              // "Metoda"
  instance,            // "Instancja"
  gapPercent,          // "Luka [%]"
  reference,           // "Odniesienie"
  order,               // "Kolejność"
  seconds,             // "Czas [s]"
  best,                // "Najlepszy"
  currentJobs,         // "(bieżąca)", after a fingerprint
  otherJobs,           // "(inna)"
  optimumReference,    // "optimum"
  bestKnownReference,  // "najlepszy znany"
  instanceKind,        // "Rodzaj instancji", beside a variant's results
  // The instance table's columns
  job,                 // "Zadanie"
  jobNumber,           // "Nr w kolejnościach"
  fields,              // "Pola"
  rateHundredths,      // "b w setnych"
  heuristicPlace,      // "Miejsce w kolejności heurystyki"
};

// How a front end words a table: its words, the shown methods' captions and
// the instance kinds' names (UTF-8).
struct TableWording {
  std::function<std::string(TableWord)> word;
  std::function<std::string(ShownMethod)> method;
  std::function<std::string(InstanceKind)> kind;
};

}  // namespace sched
