/*
 * Reads and appends a study's results file, one JSON line per run after a header line.
 * ScanResultsFile walks the file through a LineReader, parses the first line as the header and
 * each later line as a run record checked against the header's fingerprint, and counts the bytes
 * of whole lines. ResultsWriter opens the file for appending and takes an exclusive non-blocking
 * lock. It then scans what the file holds with callbacks that demand this study's exact header and
 * each run once, cuts off an unfinished last line, and writes the header if none is there. Append
 * then adds one record line per call.
 */
#include "app/study/results_file.h"

#include "app/bounded_file.h"
#include "app/bounded_file.h"
#include "app/study/run_execution.h"
#include "app/study/run_seed.h"
#include "app/study/study_error.h"
#include "app/study/study_header.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace sched {

namespace {

// The system's words for an error number.
std::string Reason(int error) { return std::generic_category().message(error); }

// "FILE: cannot be read: REASON", with the failure as data.
StudyError SystemFailure(const std::filesystem::path& path, FileProblem::Kind kind, const std::string& what,
                         int error) {
  // Gives, for example, "runs.jsonl: cannot be read: Permission denied", and keeps the kind, file
  // and errno in the FileProblem for callers.
  return StudyError(path.string() + ": " + what + ": " + Reason(error),
                    FileProblem{.kind = kind, .file = path.string(), .systemError = error});
}

// The first `size` bytes of the file, for a file of at most a header's length.
std::string FileStart(int fd, std::size_t size) {
  std::string bytes(size, '\0');
  std::size_t have = 0;
  while (have < size) {
    // Reads at explicit offsets, so the descriptor's own file position is neither used nor moved.
    const ssize_t got = ::pread(fd, bytes.data() + have, size - have, static_cast<off_t>(have));
    if (got < 0 && errno == EINTR) continue;
    // Zero is the end of the file and any other error also stops, so the result may be shorter
    // than `size` and is trimmed below.
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace

ResultsScan ScanResultsFile(const std::filesystem::path& path,
                            const std::function<void(const RunRecord&)>& onRecord,
                            const std::function<void(const std::string&, const ResolvedStudy&)>& onHeader) {
  ResultsScan scan;
  try {
    // Lines are capped at the header's limit until the header is read, then raised to the run-line
    // limit.
    LineReader in(path, kMaxHeaderLineBytes, "a results file");
    std::uint64_t fingerprint = 0;
    std::string line;
    bool terminated = false;
    while (in.Next(line, terminated)) {
      if (!terminated) {
        // No newline after it: the line being written when the study stopped.
        scan.truncatedTail = true;
        break;
      }
      // The +1 counts the newline. The bytes are added only after the line is accepted, so for a
      // 120-byte header, one 80-byte run line and a cut-off tail, completeBytes is 202.
      const std::uintmax_t lineBytes = line.size() + 1;
      try {
        // The first line is the header; its fingerprint is what every later line must carry.
        if (in.LineNumber() == 1) {
          const ResolvedStudy study = ParseStudyHeader(line);
          scan.headerLine = line;
          fingerprint = StudyFingerprint(line);
          if (onHeader) onHeader(line, study);
          in.SetMaxLineBytes(kMaxRunLineBytes);
        } else {
          const RunRecord record = ParseRunRecord(line);
          if (record.study != fingerprint) {
            throw StudyError("run " + std::to_string(record.run) + " belongs to another study");
          }
          if (onRecord) onRecord(record);
          ++scan.records;
        }
      } catch (const StudyError& error) {
        const int at = static_cast<int>(in.LineNumber());
        throw StudyError(path.string() + ":" + std::to_string(at) + ": " + error.what(),
                         FileProblem{.file = path.string(), .line = at, .detail = error.what()});
      }
      scan.completeBytes += lineBytes;
    }
  } catch (const FileError& error) {
    throw StudyError(error.Message(), error.Problem());
  }
  return scan;
}

void CheckRecordBelongs(const RunRecord& record, const ResolvedStudy& study) {
  const StudyShape shape = ShapeOf(study);
  // A run index must lie in 0 to Runs()-1 before it is turned back into its coordinates.
  if (record.run < 0 || record.run >= shape.Runs()) {
    throw StudyError("run " + std::to_string(record.run) + " lies outside the study's " +
                     std::to_string(shape.Runs()) + " runs");
  }
  const RunKey key = RunKeyOf(shape, record.run);
  // Recomputes the key and seed from the index; a record whose stored coordinates or seed differ
  // is refused.
  if (!(key == record.key) ||
      record.seed != RunSeed(study.seed, key.configuration, key.instance, key.replicate)) {
    throw StudyError("run " + std::to_string(record.run) + " does not match the study's numbering or seeds");
  }
}

ResultsWriter::ResultsWriter(const std::filesystem::path& path, const ResolvedStudy& study,
                             const std::function<void(const RunRecord&)>& onRecord)
    : path_(path), done_(static_cast<std::size_t>(RunCount(study)), false) {
  if (path.empty()) throw ResultsFileRefused("the results file has no name");
  const std::string header = StudyHeaderLine(study);
  fingerprint_ = StudyFingerprint(header);
  // O_APPEND sends every write to the file's end, and O_CREAT makes an empty file when there is
  // none.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd_ < 0) throw SystemFailure(path, FileProblem::Kind::cannotWrite, "cannot be opened for writing", errno);
  // From here on the destructor does not run: close the file on any error.
  try {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) throw SystemFailure(path, FileProblem::Kind::cannotRead, "cannot be read", errno);
    if (!S_ISREG(status.st_mode)) {
      throw ResultsFileRefused(path.string() + ": is not a regular file",
                               FileProblem{.kind = FileProblem::Kind::notRegularFile, .file = path.string()});
    }
    // LOCK_NB fails at once instead of waiting, and EWOULDBLOCK then means another descriptor
    // holds the lock.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        throw ResultsFileRefused(
            path.string() + ": another study is writing this results file now; wait until it ends",
            FileProblem{.kind = FileProblem::Kind::cannotLock, .file = path.string(), .systemError = EWOULDBLOCK});
      }
      throw SystemFailure(path, FileProblem::Kind::cannotLock, "cannot be locked", errno);
    }
    // Read under the lock: no other writer changes the file from now on.
    if (::fstat(fd_, &status) != 0) throw SystemFailure(path, FileProblem::Kind::cannotRead, "cannot be read", errno);
    ResultsScan scan;
    // An empty file is not scanned, and its header is written below.
    if (status.st_size > 0) {
      // Compares the exact text, so a header that means the same study but is spelt otherwise is
      // refused.
      const auto checkHeader = [&](const std::string& line, const ResolvedStudy&) {
        if (line != header) throw StudyError("holds the results of another study (its first line differs)");
      };
      const auto takeRecord = [&](const RunRecord& record) {
        CheckRecordBelongs(record, study);
        // The index is in range here because CheckRecordBelongs ran first.
        if (done_[record.run]) throw StudyError("run " + std::to_string(record.run) + " appears twice");
        done_[record.run] = true;
        if (onRecord) onRecord(record);
      };
      try {
        scan = ScanResultsFile(path, takeRecord, checkHeader);
      } catch (const StudyError& error) {
        // Nothing has been written or cut yet, so the refused file is unchanged.
        throw ResultsFileRefused(error.Message(), error.Problem());
      }
      // Not one whole line: a header cut off as it was written, or some other
      // file. Only the start of this study's header is cut off.
      const auto size = static_cast<std::size_t>(status.st_size);
      // The file holds bytes but not one whole line. It is accepted only when those bytes are the
      // start of this header: for a 150-byte header, a 40-byte file equal to its first 40 bytes is
      // cut to 0 bytes and rewritten, while any other 40 bytes are refused.
      if (scan.headerLine.empty() &&
          (size > header.size() || header.compare(0, size, FileStart(fd_, size)) != 0)) {
        const std::string what =
            "is no results file of this study (its first line is not this study's header); it is left as it was";
        throw ResultsFileRefused(path.string() + ": " + what,
                                 FileProblem{.file = path.string(), .line = 1, .detail = what});
      }
      // Drops the unfinished line; with O_APPEND the next write starts at the new end.
      if (scan.truncatedTail && ::ftruncate(fd_, static_cast<off_t>(scan.completeBytes)) != 0) {
        throw SystemFailure(path, FileProblem::Kind::cannotWrite, "cannot cut off its last, unfinished line", errno);
      }
    }
    if (scan.headerLine.empty()) WriteLine(header);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

ResultsWriter::~ResultsWriter() { ::close(fd_); }  // closing releases the lock

void ResultsWriter::WriteLine(const std::string& line) {
  // One write for the line and its newline: the file holds whole lines, and
  // at most the last one cut off.
  const std::string bytes = line + '\n';
  std::size_t written = 0;
  // A write may take part of the bytes, so the loop resumes where it stopped and retries writes
  // interrupted by signals.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SystemFailure(path_, FileProblem::Kind::cannotWrite, "cannot be written", errno);
    written += static_cast<std::size_t>(n);
  }
}

void ResultsWriter::Append(const RunRecord& record) {
  if (record.study != fingerprint_) {
    throw StudyError(path_.string() + ": run " + std::to_string(record.run) + " belongs to another study");
  }
  // The run is marked done only after its line is written, so a failed write leaves it unmarked.
  WriteLine(RunRecordLine(record));
  done_[record.run] = true;
}

}  // namespace sched
