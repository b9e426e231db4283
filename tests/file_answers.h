#pragma once
// Plays the file dialog of every window (file_chooser.h's SetFileChooser)
// while it lives: each request gets the next path of `answers`, or is
// cancelled when none is left, and its caption is noted in `captions` when
// given. The chooser before it is back when it ends.

#include "ui/toolkit/file_chooser.h"

#include <QString>
#include <QStringList>

#include <deque>

namespace sched {

class FileAnswers {
 public:
  explicit FileAnswers(std::deque<QString>& answers, QStringList* captions = nullptr)
      : previous_(SetFileChooser([&answers, captions](QWidget*, const FileRequest& request) -> std::optional<ChosenFile> {
          if (captions != nullptr) *captions << request.caption;
          if (answers.empty()) return std::nullopt;
          ChosenFile answer{answers.front(), request.filters.value(0)};
          answers.pop_front();
          return answer;
        })) {}
  ~FileAnswers() { SetFileChooser(previous_); }
  FileAnswers(const FileAnswers&) = delete;
  FileAnswers& operator=(const FileAnswers&) = delete;

 private:
  FileChooser previous_;
};

}  // namespace sched
