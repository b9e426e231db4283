/*
 * Opens input files and reads them within size bounds, turning every failure into a FileError that
 * carries a FileProblem. InputFile opens the path without waiting for a FIFO writer. It refuses
 * directories and anything neither regular nor a FIFO, then restores blocking reads, and its Read
 * retries when a signal interrupts it. ReadBoundedFile reads chunks until end of file and refuses
 * the file once the total would pass the limit. LineReader keeps a buffer of unread bytes and
 * returns one line per Next call, refilling from the file only when no complete line within the
 * bound is left.
 */
#include "app/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace sched {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;

using Kind = FileProblem::Kind;

// Sets the problem's file to name and throws, so the message reads "name: what".
[[noreturn]] void Fail(const std::string& name, const std::string& what, FileProblem problem) {
  problem.file = name;
  throw FileError(name + ": " + what, std::move(problem));
}

// The wording follows the kind: cannotRead gives "cannot be read: ", any other kind "cannot be
// opened: ", followed by the system's text for error.
[[noreturn]] void FailWithSystemError(const std::string& name, Kind kind, int error) {
  Fail(name, std::string(kind == Kind::cannotRead ? "cannot be read: " : "cannot be opened: ") + std::strerror(error),
       FileProblem{.kind = kind, .systemError = error});
}

}  // namespace

InputFile::InputFile(const std::filesystem::path& path, std::string_view kind) : name_(path.string()) {
  // O_NONBLOCK: opening a FIFO returns at once, writer or not. It is cleared
  // below, so that reading a pipe waits for its writer's data as usual.
  do {
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (descriptor_ < 0 && errno == EINTR);
  if (descriptor_ < 0) FailWithSystemError(name_, Kind::cannotOpen, errno);
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) {
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(descriptor_);
    FailWithSystemError(name_, Kind::cannotOpen, error);
  }
  std::string refusal;
  FileProblem problem;
  // The file is checked in this order: a directory, then anything neither regular nor a FIFO. Only
  // an accepted file has O_NONBLOCK cleared, and a failure there is refused too.
  if (S_ISDIR(status.st_mode)) {
    refusal = "is a directory, not " + std::string(kind);
    problem.kind = Kind::isFolder;
  } else if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
    refusal = "is not a regular file (a device or a socket), not " + std::string(kind);
    problem.kind = Kind::notRegularFile;
  } else if (const int flags = ::fcntl(descriptor_, F_GETFL); flags < 0 ||
                                                                ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    refusal = std::string("cannot be opened: ") + std::strerror(errno);
    problem = FileProblem{.kind = Kind::cannotOpen, .systemError = errno};
  }
  // Every refusal closes the descriptor before throwing, so a constructed InputFile holds an open
  // descriptor that the destructor closes.
  if (!refusal.empty()) {
    ::close(descriptor_);
    Fail(name_, refusal, std::move(problem));
  }
}

InputFile::~InputFile() { ::close(descriptor_); }

std::size_t InputFile::Read(char* into, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(descriptor_, into, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) FailWithSystemError(name_, Kind::cannotRead, errno);
  }
}

std::string ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t limit, std::string_view kind) {
  InputFile file(path, kind);
  std::string text;
  char chunk[kChunkBytes];
  for (;;) {
    const std::size_t count = file.Read(chunk, sizeof chunk);
    if (count == 0) return text;
    // The bound is checked before appending, so text never exceeds limit. With limit 100, 90 bytes
    // kept and 20 read, the file is refused; exactly 100 bytes is accepted.
    if (text.size() + count > limit) {
      Fail(file.Name(),
           "the file is bigger than the " + std::to_string(limit) + " bytes " + std::string(kind) + " may have",
           FileProblem{.kind = Kind::tooBig, .limit = limit});
    }
    text.append(chunk, count);
  }
}

LineReader::LineReader(const std::filesystem::path& path, std::size_t maxLineBytes, std::string_view kind)
    : file_(path, kind), kind_(kind), maxLineBytes_(maxLineBytes) {}

bool LineReader::Next(std::string& line, bool& terminated) {
  // searched lets each pass look for '\n' only in bytes not yet scanned.
  std::size_t searched = start_;  // no newline in [start_, searched)
  for (;;) {
    const std::size_t newline = buffer_.find('\n', searched);
    // A newline is taken only when its line fits the bound. With a bound of 4, "abcd\n" passes and
    // "abcde\n" is refused below.
    if (newline != std::string::npos && newline - start_ <= maxLineBytes_) {
      line.assign(buffer_, start_, newline - start_);
      start_ = newline + 1;
      terminated = true;
      ++lineNumber_;
      return true;
    }
    // The line is refused as soon as the unread part passes the bound, newline or not. So before a
    // refill the buffer holds at most maxLineBytes_ unread bytes, plus one chunk after it.
    if ((newline == std::string::npos ? buffer_.size() : newline) - start_ > maxLineBytes_) {
      const std::string what =
          "the line is longer than the " + std::to_string(maxLineBytes_) + " bytes a line of " + kind_ + " may have";
      // The line number counts the refused line, one past the last line returned.
      FileProblem problem{.kind = Kind::content, .line = static_cast<int>(lineNumber_ + 1), .detail = what};
      Fail(file_.Name() + ":" + std::to_string(lineNumber_ + 1), what, std::move(problem));
    }
    if (ended_) {
      // At end of file with nothing left there are no more lines; otherwise the rest is a last
      // line without a newline.
      if (start_ == buffer_.size()) return false;
      line.assign(buffer_, start_, std::string::npos);
      start_ = buffer_.size();
      terminated = false;
      ++lineNumber_;
      return true;
    }
    // Keep only the unread part, then read more after it.
    buffer_.erase(0, start_);
    // The kept bytes hold no newline, so the next search starts after them.
    searched = buffer_.size();
    start_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kChunkBytes);
    const std::size_t count = file_.Read(buffer_.data() + old, kChunkBytes);
    buffer_.resize(old + count);
    // A read of 0 bytes marks the end; the next pass then returns the rest or false.
    ended_ = count == 0;
  }
}

}  // namespace sched
