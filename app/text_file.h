#pragma once
// Writing a whole file so that a failure leaves what was there. Every file
// the programs write whole (studies, instances, results, exports, logs,
// generated instances) goes through WriteTextFile:
//
//  1. The target is the file the path names; a symbolic link is followed to
//     the file it names (as editors do), so the link stays a link. A link to
//     nothing, a target that is no regular file, and a target without write
//     permission (mode 0444, say) are refused: nothing changes.
//  2. The bytes go into a new temporary file beside the target, named
//     ".NAME.XXXXXXXXXXXX.tmp" with twelve random letters and created
//     exclusively (O_CREAT | O_EXCL | O_NOFOLLOW), so a name planted in the
//     folder beforehand is never opened. Over an existing target it is
//     created with mode 0600 and then given the target's mode (and owner,
//     where allowed); a new file gets 0666 less the umask.
//  3. The temporary file is written, flushed to disk (fsync), and renamed
//     over the target; the folder is then flushed too, so the new name
//     survives a power cut. A new file, with no old one to guard, is
//     written and renamed without the flushes (as GLib does).
//
// A failure at any step removes the temporary file and throws FileError
// "FILE: cannot be written: REASON", the reason in the system's words
// ("No space left on device", "Permission denied").

#include "app/file_problem.h"
#include "model/errors.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace sched {

// A file that cannot be read or written: "FILE: what is wrong".
class FileError : public Exception {
 public:
  using Exception::Exception;
  FileError(const std::string& message, const std::string& reason)
      : Exception(message), reason_(std::make_shared<const std::string>(reason)) {}
  FileError(const std::string& message, FileProblem problem)
      : Exception(message), problem_(std::make_shared<const FileProblem>(std::move(problem))) {}
  FileError(const std::string& message, const std::string& reason, FileProblem problem)
      : FileError(message, reason) {
    problem_ = std::make_shared<const FileProblem>(std::move(problem));
  }

  // What is wrong without the file's name ("No space left on device"), for
  // a front end that words the rest itself; the message when none was given.
  const std::string& Reason() const noexcept { return reason_ ? *reason_ : Message(); }

  // The failure as data, when the thrower gave it.
  const FileProblem* Problem() const noexcept { return problem_.get(); }

 private:
  // Shared: copying an exception cannot fail.
  std::shared_ptr<const std::string> reason_;
  std::shared_ptr<const FileProblem> problem_;
};

// Writes `bytes` (text or binary, as they are) as the whole content of `path`.
// Throws FileError "FILE: cannot be written: REASON".
void WriteTextFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sched
