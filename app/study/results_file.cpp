#include "app/study/results_file.h"

#include "app/bounded_file.h"
#include "app/study/run_execution.h"
#include "app/study/run_seed.h"
#include "app/study/study_error.h"
#include "app/study/study_header.h"

namespace sched {

ResultsScan ScanResultsFile(const std::filesystem::path& path,
                            const std::function<void(const RunRecord&)>& onRecord,
                            const std::function<void(const std::string&)>& onHeader) {
  ResultsScan scan;
  try {
    LineReader in(path, kMaxHeaderLineBytes, "a results file");
    std::string line;
    bool terminated = false;
    while (in.Next(line, terminated)) {
      if (!terminated) {
        // No newline after it: the line being written when the study stopped.
        scan.truncatedTail = true;
        break;
      }
      const std::uintmax_t lineBytes = line.size() + 1;
      try {
        if (in.LineNumber() == 1) {
          ParseStudyHeader(line);
          scan.headerLine = line;
          if (onHeader) onHeader(line);
          in.SetMaxLineBytes(kMaxRunLineBytes);
        } else {
          const RunRecord record = ParseRunRecord(line);
          if (onRecord) onRecord(record);
          ++scan.records;
        }
      } catch (const StudyError& error) {
        throw StudyError(path.string() + ":" + std::to_string(in.LineNumber()) + ": " + error.what());
      }
      scan.completeBytes += lineBytes;
    }
  } catch (const FileError& error) {
    throw StudyError(error.what());
  }
  return scan;
}

void CheckRecordBelongs(const RunRecord& record, const ResolvedStudy& study) {
  const StudyShape shape = ShapeOf(study);
  if (record.run < 0 || record.run >= shape.Runs()) {
    throw StudyError("run " + std::to_string(record.run) + " lies outside the study's " +
                     std::to_string(shape.Runs()) + " runs");
  }
  const RunKey key = RunKeyOf(shape, record.run);
  if (!(key == record.key) ||
      record.seed != RunSeed(study.seed, key.configuration, key.instance, key.replicate)) {
    throw StudyError("run " + std::to_string(record.run) + " does not match the study's numbering or seeds");
  }
}

ResultsWriter::ResultsWriter(const std::filesystem::path& path, const ResolvedStudy& study,
                             const std::function<void(const RunRecord&)>& onRecord)
    : path_(path), done_(static_cast<std::size_t>(RunCount(study)), false) {
  const std::string header = StudyHeaderLine(study);
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  ResultsScan scan;
  if (exists) {
    const auto checkHeader = [&](const std::string& line) {
      if (line != header) throw StudyError("holds the results of another study (its first line differs)");
    };
    const auto takeRecord = [&](const RunRecord& record) {
      CheckRecordBelongs(record, study);
      if (done_[record.run]) throw StudyError("run " + std::to_string(record.run) + " appears twice");
      done_[record.run] = true;
      ++doneCount_;
      if (onRecord) onRecord(record);
    };
    scan = ScanResultsFile(path, takeRecord, checkHeader);
    if (scan.truncatedTail) {
      std::filesystem::resize_file(path, scan.completeBytes, error);
      if (error) throw StudyError(path.string() + ": cannot cut off its last, unfinished line");
    }
  }
  out_.open(path, std::ios::binary | std::ios::app);
  if (!out_) throw StudyError(path.string() + ": cannot be opened for writing");
  if (scan.headerLine.empty()) {
    out_ << header << '\n';
    out_.flush();
    if (!out_) throw StudyError(path.string() + ": cannot be written");
  }
}

void ResultsWriter::Append(const RunRecord& record) {
  out_ << RunRecordLine(record) << '\n';
  out_.flush();
  if (!out_) throw StudyError(path_.string() + ": cannot be written");
  if (!done_[record.run]) {
    done_[record.run] = true;
    ++doneCount_;
  }
}

}  // namespace sched
