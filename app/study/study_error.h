#pragma once
// What a study refuses: a study file or a results file that cannot be used,
// a setting the window's fields would not take, runs that do not fit
// together. The message names the file or the item and says what is wrong.

#include "model/errors.h"

#include <string>

namespace sched {

class StudyError : public Exception {
 public:
  using Exception::Exception;
};

// A StudyError at a line of a study file's text: "line N: what is wrong".
// A reader of a file makes it "FILE:N: what is wrong".
class StudyTextError : public StudyError {
 public:
  StudyTextError(int line, const std::string& what)
      : StudyError("line " + std::to_string(line) + ": " + what), line_(line), bare_(what) {}
  int Line() const { return line_; }
  const std::string& Bare() const { return bare_; }  // the message without its line

 private:
  int line_;
  std::string bare_;
};

}  // namespace sched
