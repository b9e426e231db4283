#pragma once
// The results file of a study (or of one shard of it): JSON lines, the study
// header first (study_header.h), then one line per finished run, in the order
// the runs finished. Every line is written whole and flushed at once, so a
// study that is stopped in any way loses at most the line being written; that
// line, left without its newline, is ignored when the file is read and cut
// off when the study resumes. A finished run is therefore never lost (its
// line is in the file before anything else happens) and never repeated
// (resuming skips every run the file holds).
//
// A run line's "seconds" is a time of the monotonic clock in six decimals
// ("0.051234", computing_time.h); a method's error is under its name in
// "errors" (run_record.h).

#include "app/study/run_record.h"
#include "app/study/study_error.h"
#include "app/study/study_resolution.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

struct ResultsScan {
  std::string headerLine;        // empty for an empty file
  std::uintmax_t completeBytes = 0;  // bytes up to the end of the last whole line
  std::int64_t records = 0;
  bool truncatedTail = false;    // a last line without its newline was ignored
};

// Reads the header, hands it and the study it describes to `onHeader`
// (before any run; the header is parsed once, here), and hands each
// whole run line to `onRecord`, one at a time, never holding more than one
// line. Throws StudyError naming the file and line for a bad header or a bad
// run line ("FILE:LINE: run 1 belongs to another study" for a line whose
// fingerprint is not the header's), and passes on what the callbacks throw
// with the same prefix.
ResultsScan ScanResultsFile(const std::filesystem::path& path,
                            const std::function<void(const RunRecord&)>& onRecord,
                            const std::function<void(const std::string&, const ResolvedStudy&)>& onHeader = {});

// A results file that a study may not write: another study is writing it
// now, it holds the results of another study, one of its lines is bad or
// foreign, or it is no results file at all. Nothing in it has changed.
class ResultsFileRefused : public StudyError {
 public:
  using StudyError::StudyError;
};

// Appends the runs of one study to its results file, holding the file's
// lock from construction to destruction.
class ResultsWriter {
 public:
  // Creates the file with the header, or opens an existing one: its header
  // must be this study's, each of its runs must carry the study's
  // fingerprint, belong to the study and appear once; a cut-off last line is
  // removed (a cut-off header only when it is the start of this study's).
  // Every run found is marked in Done() and handed to `onRecord`. Throws
  // ResultsFileRefused, with the file left as it was, when another writer
  // holds the file or the file is not this study's; StudyError when the file
  // cannot be opened or written.
  ResultsWriter(const std::filesystem::path& path, const ResolvedStudy& study,
                const std::function<void(const RunRecord&)>& onRecord = {});
  ~ResultsWriter();
  ResultsWriter(const ResultsWriter&) = delete;
  ResultsWriter& operator=(const ResultsWriter&) = delete;

  // The study's fingerprint, which every appended record must carry.
  std::uint64_t Fingerprint() const { return fingerprint_; }

  // Runs already in the file, indexed by run.
  const std::vector<bool>& Done() const { return done_; }

  // Writes the record's line in one write. Not thread-safe: one writer at a time.
  void Append(const RunRecord& record);

 private:
  void WriteLine(const std::string& line);

  std::filesystem::path path_;
  std::uint64_t fingerprint_ = 0;
  std::vector<bool> done_;
  int fd_ = -1;
};

// Checks that a record belongs to the study: its run index in range, its
// coordinates and seed those of that index. Throws StudyError.
void CheckRecordBelongs(const RunRecord& record, const ResolvedStudy& study);

}  // namespace sched
