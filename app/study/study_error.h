#pragma once
// What a study refuses: a study file or a results file that cannot be used,
// a setting the window's fields would not take, runs that do not fit
// together. The message names the file or the item and says what is wrong.

#include "app/file_problem.h"
#include "model/errors.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace sched {

class StudyError : public Exception {
 public:
  using Exception::Exception;
  // A study's file that cannot be used; `problem` says why, as data.
  StudyError(const std::string& message, FileProblem problem)
      : Exception(message), problem_(std::make_shared<const FileProblem>(std::move(problem))) {}
  // Passes on the problem of a file error, if it has one.
  StudyError(const std::string& message, const FileProblem* problem) : Exception(message) {
    if (problem != nullptr) problem_ = std::make_shared<const FileProblem>(*problem);
  }

  // A refused value of a study, worded in English by its one table.
  explicit StudyError(const ContentRefusal& refusal)
      : Exception(EnglishText(refusal)), refusal_(std::make_shared<const ContentRefusal>(refusal)) {}

  // The failure of a file as data, when there is one.
  const FileProblem* Problem() const noexcept { return problem_.get(); }
  // The refused value as data, when the error has one.
  const ContentRefusal* Refusal() const noexcept { return refusal_.get(); }

 private:
  std::shared_ptr<const FileProblem> problem_;  // shared: copying an exception cannot fail
  std::shared_ptr<const ContentRefusal> refusal_;
};

// A StudyError at a line of a study file's text: "line N: what is wrong".
// A reader of a file makes it "FILE:N: what is wrong".
class StudyTextError : public StudyError {
 public:
  StudyTextError(int line, const std::string& what)
      : StudyError("line " + std::to_string(line) + ": " + what), line_(line), bare_(what) {}
  // A refusal at a line; the refusal, without the line, stays as data.
  StudyTextError(int line, const ContentRefusal& refusal)
      : StudyError("line " + std::to_string(line) + ": " + EnglishText(refusal)),
        line_(line),
        bare_(EnglishText(refusal)),
        refusal_(refusal) {}
  int Line() const { return line_; }
  const std::string& Bare() const { return bare_; }  // the message without its line
  // The refusal without its line, when the error has one.
  const ContentRefusal* BareRefusal() const { return refusal_ ? &*refusal_ : nullptr; }

 private:
  int line_;
  std::string bare_;
  std::optional<ContentRefusal> refusal_;
};

}  // namespace sched
