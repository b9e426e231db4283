#pragma once
// What went wrong with a file, as data: the kind of failure and what it
// concerns. The errors of the file layer carry one beside their English
// message (which the command line prints), so that the window can word the
// same failure in Polish without reading the message.

#include "app/content_refusal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sched {

struct FileProblem {
  enum class Kind {
    cannotOpen,      // opening for reading failed: systemError
    cannotRead,      // reading failed: systemError
    cannotWrite,     // writing or replacing failed: systemError
    cannotLock,      // another program holds the file, or locking failed: systemError
    isFolder,        // a folder where a file was expected
    notRegularFile,  // a device, a socket, or (when writing) anything but a plain file
    brokenLink,      // a symbolic link to nothing, written through
    tooBig,          // more than `limit` bytes
    noName,          // an empty path
    content,         // the file was read, but what it holds is refused: `detail`, at `line`
  };

  Kind kind = Kind::content;
  std::string file = {};    // as the user named it
  int systemError = 0;      // errno, for the kinds that name one
  std::uintmax_t limit = 0; // tooBig: the bound in bytes
  int line = 0;             // content: the line it concerns, 0 for the whole file
  std::string detail = {};  // content: what is wrong, in the file's own (English) terms
  std::optional<ContentRefusal> refusal = {};  // content: the same as data, when the reader gives it
};

}  // namespace sched
