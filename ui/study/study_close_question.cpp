/*
 * Guards the main window's close while a study runs. AskBeforeClosingDuringStudy creates a
 * CloseQuestion, an event filter on the main window whose parent is the study window, so it
 * filters for as long as that study window lives. On each Close event during a run, it asks
 * through AskToStop. It then either swallows the event, or stops the study and lets the close
 * through.
 */
#include "ui/study/study_close_question.h"

#include "ui/study/study_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

namespace sched {

namespace {

// True for "Tak".
bool AskToStop(QWidget* parent, const QString& caption) {
  QMessageBox question(QMessageBox::Question, caption, QString::fromUtf8(kCloseDuringStudyQuestion),
                       QMessageBox::NoButton, parent);
  question.setObjectName(QStringLiteral("closeDuringStudyQuestion"));
  QPushButton* yes = question.addButton(QCoreApplication::translate("sched::StudyCloseQuestion", "&Tak"), QMessageBox::YesRole);
  QPushButton* no = question.addButton(QCoreApplication::translate("sched::StudyCloseQuestion", "&Nie"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("closeDuringStudyYes"));
  no->setObjectName(QStringLiteral("closeDuringStudyNo"));
  // Both Enter and Escape land on "Nie". Any way of dismissing the box other than clicking "Tak"
  // counts as no.
  question.setDefaultButton(no);
  question.setEscapeButton(no);
  question.exec();
  return question.clickedButton() == yes;
}

class CloseQuestion : public QObject {
 public:
  CloseQuestion(QWidget* mainWindow, StudyWindow* study, QString caption)
      : QObject(study), mainWindow_(mainWindow), study_(study), caption_(std::move(caption)) {
    mainWindow->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only Close events of the main window during a run are handled; every other event passes on
    // untouched.
    if (watched != mainWindow_ || event->type() != QEvent::Close || !study_->Running()) return false;
    if (!AskToStop(mainWindow_, caption_)) {
      // Ignoring the event and returning true keeps the close from reaching the window.
      event->ignore();
      return true;
    }
    // The study may have ended while the question was open.
    study_->StopAndWait();
    // Returning false lets the close go on to the window.
    return false;
  }

 private:
  QWidget* mainWindow_;
  StudyWindow* study_;
  QString caption_;
};

}  // namespace

void AskBeforeClosingDuringStudy(QWidget* mainWindow, StudyWindow* study, const QString& caption) {
  new CloseQuestion(mainWindow, study, caption);
}

}  // namespace sched
