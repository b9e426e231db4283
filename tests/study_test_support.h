#pragma once
// Study helpers that only tests need: the run index of a run key (the
// inverse of RunKeyOf) and the summary's instances as a CSV text.

#include "app/study/study_runs.h"
#include "app/study/study_summary.h"
#include "app/study/summary_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace sched {

// run = (replicate * I + instance) * C + configuration, as study_runs.h numbers them.
inline std::int64_t RunIndexOf(const StudyShape& shape, const RunKey& key) {
  return (static_cast<std::int64_t>(key.replicate) * shape.instances + key.instance) * shape.configurations +
         key.configuration;
}

// "instance,name,jobCount,heuristic,optimum", a line per instance; a value
// not known is an empty cell. The tests' instance names need no quoting.
inline std::string InstancesCsv(const StudySummary& summary) {
  std::string csv = "instance,name,jobCount,heuristic,optimum\n";
  for (std::size_t i = 0; i < summary.instances.size(); ++i) {
    const InstanceSummary& instance = summary.instances[i];
    csv += std::to_string(i) + "," + instance.name + "," + std::to_string(instance.jobCount) + "," +
           (instance.heuristic ? NumberText(*instance.heuristic) : std::string()) + "," +
           (instance.optimum ? NumberText(*instance.optimum) : std::string()) + "\n";
  }
  return csv;
}

}  // namespace sched
