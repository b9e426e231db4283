#pragma once
// Closing the program's main window while a study runs: the window asks
// "Badanie trwa. Przerwać je i zamknąć program?". "Nie" (the default, and
// the answer to Escape) keeps the window open and the study running; "Tak"
// cancels the study, waits until its worker has ended (its finished runs are
// in the results file) and lets the window close. With no study running the
// close goes on as it would without the question.

#include <QString>
#include <QWidget>

namespace sched {

class StudyWindow;

// Watches close requests of `mainWindow` for `study`'s sake, for as long as
// `study` lives; the question's box is titled `caption`.
void AskBeforeClosingDuringStudy(QWidget* mainWindow, StudyWindow* study, const QString& caption);

// The question's text.
inline constexpr const char* kCloseDuringStudyQuestion = "Badanie trwa. Przerwać je i zamknąć program?";

}  // namespace sched
