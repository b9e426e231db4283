/*
 * Reads each results file in turn into one SummaryAccumulator, so the runs of a study's shards
 * land in the same tables. The first header seen fixes the study and creates the accumulator.
 * After the last file the accumulator gives the summary and the compared values.
 */
#include "app/study/summarize_results.h"

#include "app/study/results_file.h"
#include "app/study/study_error.h"

#include <memory>

namespace sched {

MergedResults SummarizeResultFiles(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) throw StudyError("no results file given");
  MergedResults merged;
  std::string header;
  std::unique_ptr<SummaryAccumulator> accumulator;
  for (const std::filesystem::path& file : files) {
    // The first file's header makes the accumulator; every other file must
    // carry the same one. The header comes before any run.
    const auto takeHeader = [&](const std::string& line, const ResolvedStudy& study) {
      if (!accumulator) {
        merged.study = study;
        header = line;
        accumulator = std::make_unique<SummaryAccumulator>(merged.study);
      } else if (line != header) {
        // The whole header line is compared, so any difference in it marks another study, and the
        // message names the first file as the one to match.
        throw StudyError("holds the results of another study than " + files.front().string());
      }
    };
    const ResultsScan scan =
        ScanResultsFile(file, [&](const RunRecord& record) { accumulator->Add(record); }, takeHeader);
    // Checked for each file, so every file, not only the first, must carry the header.
    if (scan.headerLine.empty()) throw StudyError(file.string() + ": has no study results header");
  }
  merged.summary = accumulator->Summarize();
  merged.compared = accumulator->Compared();
  if (merged.summary.name.empty()) merged.summary.name = files.front().filename().string();
  return merged;
}

}  // namespace sched
