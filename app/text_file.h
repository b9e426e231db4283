#pragma once
// Writing a whole text file so that a failure leaves what was there: the
// text goes into a temporary file beside the target, which is then renamed
// over it.

#include "model/errors.h"

#include <filesystem>
#include <string_view>

namespace sched {

// A file that cannot be read or written: "FILE: what is wrong".
class FileError : public Exception {
 public:
  using Exception::Exception;
};

// Throws FileError "FILE: cannot be written: REASON".
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace sched
