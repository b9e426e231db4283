#pragma once
// The application object: the event loop of the one window, the fonts and
// look the window is designed for, and the catching of errors at the loop.

#include "ui/toolkit/language.h"

#include <QApplication>
#include <QString>

namespace sched {

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  // The application's title, the caption of its error boxes: the program
  // as its main window names it.
  static QString Title();

  // Installs the catalogues of `language` (ui/toolkit/language.h), loads
  // the window's fonts, and sets the look and the default font.
  void Initialize(Language language = Language::polish);

  // Creates the main window and stores it in `form`.
  template <typename FormClass>
  void CreateForm(FormClass*& form) {
    form = new FormClass();
  }

  // Stops the delivery of the mouse press now being delivered, if any: a
  // field whose exit failed while a click moved the focus away cancels the
  // click, so the clicked button neither goes down nor runs its command.
  void CancelCurrentPress();

  // Every event passes here: an error leaving a handler is shown with the
  // error display and the loop goes on.
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QEvent* currentPress_ = nullptr;
  QEvent* cancelledPress_ = nullptr;
};

// The application object, or null when the QApplication is not ours.
Application* App();

}  // namespace sched
