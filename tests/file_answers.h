#pragma once
// Plays the file dialog of every window (file_chooser.h's SetFileChooser)
// while it lives: the one way tests answer file dialogs. Each request is
// kept (Requests()) and gets the next answer, or is cancelled when none is
// left. The answers come either from Answer(), one at a time, or from a list
// the test owns and refills as it goes; an answer without a filter comes
// with the request's first filter, the one a dialog starts with. The
// chooser before it is back when it ends.

#include "ui/toolkit/file_chooser.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace sched {

class FileAnswers {
 public:
  FileAnswers() : FileAnswers(nullptr, nullptr) {}
  // `answers`: the paths, in order; `captions`, when given, notes each
  // request's caption.
  explicit FileAnswers(std::deque<QString>& answers, QStringList* captions = nullptr)
      : FileAnswers(&answers, captions) {}
  ~FileAnswers() { SetFileChooser(previous_); }
  FileAnswers(const FileAnswers&) = delete;
  FileAnswers& operator=(const FileAnswers&) = delete;

  void Answer(const QString& path, const QString& filter = {}) { answers_.push_back({path, filter}); }
  const std::vector<FileRequest>& Requests() const { return requests_; }

 private:
  FileAnswers(std::deque<QString>* paths, QStringList* captions)
      : paths_(paths),
        captions_(captions),
        previous_(SetFileChooser([this](QWidget*, const FileRequest& request) { return Next(request); })) {}

  std::optional<ChosenFile> Next(const FileRequest& request) {
    requests_.push_back(request);
    if (captions_ != nullptr) *captions_ << request.caption;
    std::optional<ChosenFile> answer;
    if (paths_ != nullptr && !paths_->empty()) {
      answer = ChosenFile{paths_->front(), {}};
      paths_->pop_front();
    } else if (paths_ == nullptr && !answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    if (answer && answer->filter.isEmpty()) answer->filter = request.filters.value(0);
    return answer;
  }

  std::deque<QString>* paths_;
  QStringList* captions_;
  std::deque<ChosenFile> answers_;
  std::vector<FileRequest> requests_;
  FileChooser previous_;
};

}  // namespace sched
