// Test helper: the program's own start-up (RunProgram) with a user's actions
// played into the window once it is up, chosen by the first argument. It
// prints what the tests look for: the error boxes, field exits, the return
// of the entry point, and the functions registered for the program's end.
//   koniec       type into "los", then Plik › koniec with the mouse
//   close        close the window as the window system does
//   close-during-command  close it so while Button1 runs a long run
//   start-error  an Exception leaves the start-up block
//   foreign-start-error  an error of another kind leaves it
//   losuj        click "losuj", print the first job's texts, read them back
//   show         print the title and some fields' texts once the window is up
// The arguments after the mode are the program's command line.

#include "model/errors.h"
#include "ui/program.h"
#include "ui/tform1.h"
#include "solvers/population.h"
#include "ui/toolkit/error_display.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void Say(const char* line) { std::printf("%s\n", line); }

void ChooseKoniec() {
  using sched::Form1;
  Form1->activateWindow();
  if (!QTest::qWaitForWindowActive(Form1)) Say("window not active");
  Form1->los->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(Form1->los, "7");
  QMenuBar* bar = Form1->MainMenu1;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form1->N1->menuAction()).center());
  if (!QTest::qWaitFor([] { return Form1->N1->isVisible(); })) Say("menu did not open");
  QTest::mouseClick(Form1->N1, Qt::LeftButton, {}, Form1->N1->actionGeometry(Form1->koniec1).center());
  Say("koniec did not end the program");
}

void DrawAndReadBack() {
  using sched::Form1;
  Form1->activateWindow();
  if (!QTest::qWaitForWindowActive(Form1)) Say("window not active");
  QTest::mouseClick(Form1->losuj, Qt::LeftButton);
  std::printf("a1=%s b1=%s\n", Form1->a1->text().toUtf8().constData(), Form1->b1->text().toUtf8().constData());
  // Leaving the fields reads the texts back with the same separator.
  Form1->a1->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Form1->a1, Qt::Key_Tab);
  Form1->b1->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Form1->b1, Qt::Key_Tab);
  QApplication::quit();
}

void ShowTexts() {
  using sched::Form1;
  std::printf("title=%s\n", Form1->windowTitle().toUtf8().constData());
  for (const QLineEdit* field : {static_cast<QLineEdit*>(Form1->MaskEdit1), static_cast<QLineEdit*>(Form1->a1),
                                 static_cast<QLineEdit*>(Form1->b1), static_cast<QLineEdit*>(Form1->lpokolen)}) {
    std::printf("%s=%s\n", field->objectName().toUtf8().constData(), field->text().toUtf8().constData());
  }
  QApplication::quit();
}

// A close request of the window manager (close button, Alt+F4).
void RequestClose(QWidget* window) {
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

void CloseWindow() { RequestClose(sched::Form1); }

bool ProgressWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("progressWindow") && window->isVisible()) return true;
  }
  return false;
}

// Starts a run of Button1 that would take minutes and asks the window
// manager to close the main window once the progress window shows. Prints
// what the window shows when it closes.
void CloseDuringCommand() {
  using sched::Form1;
  Form1->activateWindow();
  if (!QTest::qWaitForWindowActive(Form1)) Say("window not active");
  Form1->state.gaSettings.generationCount = 100000;
  Form1->lpokolen->setText("100000");
  Form1->los->setText("1000000");  // stored on change
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
    std::printf("window closed; GCmax: %s\n", Form1->GCmax->text().toUtf8().constData());
  });
  QTimer::singleShot(800, [] {
    Say(ProgressWindowShown() ? "close requested while the progress window shows" : "no progress window");
    RequestClose(Form1);
  });
  QWidget* button = Form1->Button1;
  QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, button->mapTo(Form1, button->rect().center()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  // The program sees its name and the arguments after the mode.
  if (argc > 1) {
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  std::atexit([] { Say("atexit"); });
  sched::SetErrorDisplay([](const QString&, const QString& text) {
    std::printf("error box: %s\n", text.toUtf8().constData());
  });
  const int status = sched::RunProgram(argc, argv, [&mode] {
    QObject::connect(sched::Form1->los, &sched::Field::exited, [] { Say("exit of los"); });
    if (mode == "koniec") QTimer::singleShot(0, ChooseKoniec);
    if (mode == "close") QTimer::singleShot(0, CloseWindow);
    if (mode == "close-during-command") QTimer::singleShot(0, CloseDuringCommand);
    if (mode == "losuj") QTimer::singleShot(0, DrawAndReadBack);
    if (mode == "show") QTimer::singleShot(0, ShowTexts);
    if (mode == "start-error") throw sched::Exception("Start nieudany");
    if (mode == "foreign-start-error") throw std::runtime_error("foreign");
    QTimer::singleShot(20000, qApp, &QCoreApplication::quit);  // never hang a test
  });
  std::printf("entry point returns %d\n", status);
  // After koniec the process must already have ended with status 0.
  return mode == "koniec" ? 3 : status;
}
