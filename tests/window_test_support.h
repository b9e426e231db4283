#pragma once
// Shared pieces of the window tests: the program state as it is right after
// start, a recorder in place of the error box, and the tests' entry point,
// which runs them under the program's own application object.

#include "tests/locale_check.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/error_display.h"

#include <QAction>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <vector>

namespace sched {

// Puts the decimal point back. The program's state needs no reset: each
// TForm1 starts with a state of its own, as the program starts.
void ResetDecimalSeparator();

// While it lives, what the windows remember (QSettings: the last folder
// used) is kept in a fresh folder of its own, so that no test reads what
// another test or the user left there, nor writes the user's settings.
class TestSettings {
 public:
  TestSettings();
  TestSettings(const TestSettings&) = delete;
  TestSettings& operator=(const TestSettings&) = delete;

 private:
  QTemporaryDir folder_;
};

// Records the error boxes shown while it lives, instead of showing them.
class ErrorRecorder {
 public:
  struct Box {
    QString caption;
    QString text;
  };

  ErrorRecorder();
  ~ErrorRecorder();
  ErrorRecorder(const ErrorRecorder&) = delete;
  ErrorRecorder& operator=(const ErrorRecorder&) = delete;

  const std::vector<Box>& Boxes() const { return boxes_; }
  QStringList Texts() const;

 private:
  std::vector<Box> boxes_;
  ErrorDisplay previous_;
};

// Shows the window and makes it the active one, as a user finds it. There is
// no window manager under the test platforms to do it.
bool ShowActive(QWidget& window);

class TForm1;

// A click of the left button in the middle of `widget`, delivered at its
// window's platform window, as the window system delivers a click.
void Click(QWidget* widget);

// A close request of the window manager for `window` (its close button,
// Alt+F4), delivered as the window system delivers it.
void RequestClose(QWidget* window);

// The progress window of the command in progress, found by its name as a
// user finds it on the screen: null until it shows.
QWidget* ShownProgressWindow();

// Opcje › Parametry › preset, with the mouse, as a user chooses it.
void ChoosePreset(TForm1& form, QAction* preset);

}  // namespace sched

// Entry point of a window test program: the application object of the
// program, initialised as the program does (which takes the process locale
// from the environment), settings of the test's own (TestSettings), then
// the test class. A run under the Polish locale first checks that it took
// effect.
#define SCHED_WINDOW_TEST_MAIN(TestClass)              \
  int main(int argc, char** argv) {                    \
    sched::Application application(argc, argv);        \
    application.Initialize();                          \
    if (!sched::RequestedLocaleInForce()) return 1;    \
    const sched::TestSettings settings;                \
    TestClass test;                                    \
    return QTest::qExec(&test, argc, argv);            \
  }
