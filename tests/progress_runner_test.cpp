// The worker-thread runner: results and errors come back to the window's
// thread, the window takes no input meanwhile, and "Anuluj" stops the work.

#include "ui/toolkit/progress_runner.h"

#include "model/errors.h"
#include "window_test_support.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

using namespace sched;

namespace {

// Works until cancelled, reporting a slowly growing share.
void WorkUntilCancelled(RunControl& control) {
  for (int i = 0;; ++i) {
    CheckPoint(&control, i / 100000.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

class ProgressRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void resultsAndErrorsComeBack() {
    QWidget window;
    window.show();
    RunControl control;
    int value = 0;
    RunWithProgress(&window, "test", control, [&] { value = 42; });
    QCOMPARE(value, 42);
    QVERIFY(ShownProgressWindow() == nullptr);

    RunControl failing;
    bool caught = false;
    try {
      RunWithProgress(&window, "test", failing, [] { throw FloatOverflowError(); });
    } catch (const FloatOverflowError& e) {
      caught = QString(e.what()) == "Floating point overflow";
    }
    QVERIFY(caught);
  }

  void progressWindowAppearsAndAnulujCancels() {
    QWidget window;
    window.show();
    RunControl control;
    bool sawProgressWindow = false;
    bool barMoved = false;
    QTimer::singleShot(900, [&] {
      QWidget* progress = ShownProgressWindow();
      sawProgressWindow = progress != nullptr && progress->isVisible();
      if (progress == nullptr) {
        control.RequestCancel();
        return;
      }
      barMoved = progress->findChild<QProgressBar*>("progressBar")->value() > 0;
      QTest::mouseClick(progress->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    bool cancelled = false;
    try {
      RunWithProgress(&window, "test", control, [&] { WorkUntilCancelled(control); });
    } catch (const RunCancelled&) {
      cancelled = true;
    }
    QVERIFY(sawProgressWindow);
    QVERIFY(barMoved);
    QVERIFY(cancelled);
    QVERIFY(ShownProgressWindow() == nullptr);
  }

  void windowTakesNoInputWhileBusy() {
    QWidget window;
    auto* button = new QPushButton("x", &window);
    window.show();
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    RunControl control;
    QTimer::singleShot(100, [&] {
      QTest::mouseClick(button, Qt::LeftButton);
      QTest::keyClick(button, Qt::Key_Space);
      window.close();
      control.RequestCancel();
    });
    QVERIFY_THROWS_EXCEPTION(RunCancelled, RunWithProgress(&window, "test", control, [&] {
                               WorkUntilCancelled(control);
                             }));
    QCOMPARE(clicks, 0);
    QVERIFY(window.isVisible());
    // Afterwards the window takes input again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }
};

QTEST_MAIN(ProgressRunnerTest)
#include "progress_runner_test.moc"
