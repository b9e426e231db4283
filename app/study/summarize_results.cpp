#include "app/study/summarize_results.h"

#include "app/study/results_file.h"
#include "app/study/study_error.h"
#include "app/study/study_header.h"

#include <fstream>
#include <memory>

namespace sched {

MergedResults SummarizeResultFiles(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) throw StudyError("no results file given");
  MergedResults merged;
  std::string header;
  std::unique_ptr<SummaryAccumulator> accumulator;
  for (const std::filesystem::path& file : files) {
    // The header first, then the runs, in one pass over the file.
    std::string fileHeader;
    const auto add = [&](const RunRecord& record) { accumulator->Add(record); };
    // ScanResultsFile checks the header before it hands over any run; the
    // accumulator is made from the first file's header.
    {
      std::ifstream in(file, std::ios::binary);
      if (!in) throw StudyError(file.string() + ": cannot be opened");
      std::getline(in, fileHeader);
      if (in.eof()) fileHeader.clear();  // no whole first line
    }
    if (fileHeader.empty()) throw StudyError(file.string() + ": has no study results header");
    if (!accumulator) {
      try {
        merged.study = ParseStudyHeader(fileHeader);
      } catch (const StudyError& error) {
        throw StudyError(file.string() + ":1: " + error.what());
      }
      header = fileHeader;
      accumulator = std::make_unique<SummaryAccumulator>(merged.study);
    } else if (fileHeader != header) {
      throw StudyError(file.string() + ": holds the results of another study than " + files.front().string());
    }
    ScanResultsFile(file, add);
  }
  merged.summary = accumulator->Summarize();
  return merged;
}

}  // namespace sched
