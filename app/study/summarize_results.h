#pragma once
// Summarising results files: one file, or the files of a study's shards,
// merged into the tables a whole run of the study gives. The files must
// carry the same study header; a run may appear in only one of them. Files
// are read line by line (results_file.h), so a study of any size is
// summarised in memory that holds a few numbers per run.
// The whole of `summarize RESULTS...`: call it, then print SummaryCsv or
// SummaryJson. A study without a name is named after the first file (its
// name without the folder).

#include "app/study/study_resolution.h"
#include "app/study/study_summary.h"

#include <filesystem>
#include <vector>

namespace sched {

struct MergedResults {
  ResolvedStudy study;
  StudySummary summary;
  std::vector<ComparedValues> compared;  // SummaryAccumulator::Compared
};

// Throws StudyError naming the file for a file of another study, a run found
// twice, or a bad line.
MergedResults SummarizeResultFiles(const std::vector<std::filesystem::path>& files);

}  // namespace sched
