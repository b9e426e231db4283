#pragma once
// Reading input files so that no file can make a reader wait, read or grow
// without end. Every reader of the program's files opens them here:
//
// - A regular file is read; so is a pipe (a FIFO, or "<(command)" which the
//   shell passes as /dev/fd/N), as a stream that may be shorter than it
//   claims. Opening never waits for a FIFO's writer: a FIFO that nobody
//   writes reads as an empty file, which each reader then refuses as empty.
// - A directory, a device (/dev/zero, /dev/full, a terminal) or a socket is
//   refused before anything is read.
// - A whole file is read up to a size bound, a file of lines up to a bound
//   per line; the bound is checked before the bytes beyond it are kept.
// - Errors are FileError "FILE: what is wrong" (or "FILE:LINE: ..."), and a
//   failure of the system names its reason ("No such file or directory").

#include "app/text_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sched {

// An input file open for reading. `kind` names what the file should be
// ("an instance file"), for the message that refuses a directory.
class InputFile {
 public:
  InputFile(const std::filesystem::path& path, std::string_view kind);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads up to `size` bytes into `into`; 0 at the end of the file.
  std::size_t Read(char* into, std::size_t size);
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  int descriptor_ = -1;
};

// The whole file, refused when it has more than `limit` bytes:
// "FILE: the file is bigger than the LIMIT bytes KIND may have".
std::string ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t limit, std::string_view kind);

// A file read one line at a time, each line at most `maxLineBytes` bytes
// without its newline; a longer line is refused as
// "FILE:LINE: the line is longer than the N bytes a line of KIND may have".
class LineReader {
 public:
  LineReader(const std::filesystem::path& path, std::size_t maxLineBytes, std::string_view kind);

  // The next line, without its "\n", in `line`; false after the last line.
  // `terminated` tells whether the line ended with "\n" (the last line of a
  // file may not).
  bool Next(std::string& line, bool& terminated);

  // The number of the line Next returned last, counting from 1.
  std::int64_t LineNumber() const { return lineNumber_; }
  const std::string& Name() const { return file_.Name(); }

  // A new bound for the lines that follow (a file's first line may tell how
  // long its other lines can be).
  void SetMaxLineBytes(std::size_t maxLineBytes) { maxLineBytes_ = maxLineBytes; }

 private:
  InputFile file_;
  std::string kind_;
  std::size_t maxLineBytes_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the unread part of buffer_ begins
  bool ended_ = false;
  std::int64_t lineNumber_ = 0;
};

}  // namespace sched
