// The worker-thread runner: results and errors come back to the window's
// thread, the window takes no input meanwhile, and every way a person asks
// the progress window to stop does stop the work. All input is delivered at
// the platform windows, where the window system delivers it.

#include "ui/toolkit/progress_runner.h"

#include "model/errors.h"
#include "ui/toolkit/progress_window.h"
#include "window_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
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

// Calls `act` with the progress window once it shows and its bar has moved.
// Records whether the window asked for the cancel; when it has not done so
// five seconds later, the run is cancelled directly, so that a request that
// went nowhere fails the test instead of hanging it.
class WhenProgressShows {
 public:
  WhenProgressShows(RunControl& control, std::function<void(QWidget*)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this, &control] {
      auto* progress = qobject_cast<ProgressWindow*>(ShownProgressWindow());
      if (progress == nullptr || progress->findChild<QProgressBar*>("progressBar")->value() == 0) return;
      timer_.stop();
      QObject::connect(progress, &ProgressWindow::cancelRequested, [this] { asked_ = true; });
      act_(progress);
      QTimer::singleShot(5000, &timer_, [&control] { control.RequestCancel(); });
    });
    timer_.start(10);
  }
  bool Asked() const { return asked_; }

 private:
  std::function<void(QWidget*)> act_;
  QTimer timer_;
  bool asked_ = false;
};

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

  // What the window shows while it waits: its title, what runs, the time
  // left, and "Przerywanie…" once a cancel was asked for.
  void progressWindowTexts() {
    QWidget window;
    window.show();
    RunControl control;
    QString title, what, timeLeft, button, afterCancel;
    WhenProgressShows act(control, [&](QWidget* progress) {
      title = progress->windowTitle();
      what = progress->findChild<QLabel*>("what")->text();
      timeLeft = progress->findChild<QLabel*>("timeLeft")->text();
      button = progress->findChild<QPushButton*>("cancelButton")->text();
      Click(progress->findChild<QPushButton*>("cancelButton"));
      afterCancel = progress->findChild<QLabel*>("timeLeft")->text();
    });
    QVERIFY_THROWS_EXCEPTION(RunCancelled, RunWithProgress(&window, "Przegląd zupełny", control, [&] {
                               WorkUntilCancelled(control);
                             }, {0, 20}));
    QVERIFY(act.Asked());
    QCOMPARE(title, QString("Obliczenia w toku"));
    QCOMPARE(what, QString("Przegląd zupełny"));
    QVERIFY2(timeLeft.startsWith("Pozostały czas: "), qPrintable(timeLeft));
    QCOMPARE(button, QString("Anuluj"));
    QCOMPARE(afterCancel, QString("Przerywanie…"));
  }

  void timeLeftTexts_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");
    QTest::newRow("too early to tell") << 0.01 << qint64(5000) << "Pozostały czas: szacowanie…";
    QTest::newRow("seconds, rounded up") << 0.5 << qint64(1500) << "Pozostały czas: około 2 s";
    QTest::newRow("minutes") << 0.1 << qint64(10000) << "Pozostały czas: około 1 min 30 s";
    QTest::newRow("hours") << 0.02 << qint64(300000) << "Pozostały czas: około 4 h 5 min";
  }
  void timeLeftTexts() {
    QFETCH(double, fraction);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, text);
    QCOMPARE(TimeLeftText(fraction, elapsedMs), text);
  }

  // Mouse, Space and Return on "Anuluj", Escape, and the window manager's
  // close request each stop the work; the window goes away with it.
  void everyWayOfAskingStops_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"mouse on Anuluj", "Space on Anuluj", "Return on Anuluj", "Escape", "close request"}) {
      QTest::newRow(how) << how;
    }
  }
  void everyWayOfAskingStops() {
    QFETCH(QString, how);
    QWidget window;
    window.show();
    RunControl control;
    bool activeWhenShown = false;
    WhenProgressShows act(control, [&](QWidget* progress) {
      activeWhenShown = progress->isActiveWindow();
      auto* cancel = progress->findChild<QPushButton*>("cancelButton");
      QWindow* platformWindow = progress->windowHandle();
      if (how == "mouse on Anuluj") Click(cancel);
      if (how == "Space on Anuluj") QTest::keyClick(platformWindow, Qt::Key_Space);
      if (how == "Return on Anuluj") QTest::keyClick(platformWindow, Qt::Key_Return);
      if (how == "Escape") QTest::keyClick(platformWindow, Qt::Key_Escape);
      if (how == "close request") RequestClose(progress);
    });
    QVERIFY_THROWS_EXCEPTION(RunCancelled, RunWithProgress(&window, "test", control, [&] {
                               WorkUntilCancelled(control);
                             }, {0, 20}));
    QVERIFY(activeWhenShown);  // the keys reach it without a click first
    QVERIFY(act.Asked());
    QVERIFY(ShownProgressWindow() == nullptr);
  }

  // A close request for the window during a run, before the progress window
  // shows or while it shows: the run is cancelled, and once it has ended the
  // window closes.
  void closingTheWindowCancelsAndThenCloses_data() {
    QTest::addColumn<int>("showAfterMs");
    QTest::newRow("before the progress window shows") << 1000000;
    QTest::newRow("while the progress window shows") << 0;
  }
  void closingTheWindowCancelsAndThenCloses() {
    QFETCH(int, showAfterMs);
    QWidget window;
    QVERIFY(ShowActive(window));
    RunControl control;
    bool progressShown = false;
    QTimer::singleShot(200, [&] {
      progressShown = ShownProgressWindow() != nullptr;
      RequestClose(&window);
      QTimer::singleShot(5000, [&] { control.RequestCancel(); });  // never hang the test
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(RunCancelled, RunWithProgress(&window, "test", control, [&] {
                               WorkUntilCancelled(control);
                             }, {showAfterMs, 20}));
    QVERIFY2(clock.elapsed() < 5000, "the close request did not cancel the run");
    QCOMPARE(progressShown, showAfterMs == 0);
    QTRY_VERIFY(!window.isVisible());
  }

  void windowTakesNoInputWhileBusy() {
    QWidget window;
    auto* button = new QPushButton("x", &window);
    window.show();
    QVERIFY(ShowActive(window));
    button->setFocus();
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    RunControl control;
    QTimer::singleShot(100, [&] {
      Click(button);
      QTest::keyClick(window.windowHandle(), Qt::Key_Space);
      control.RequestCancel();
    });
    QVERIFY_THROWS_EXCEPTION(RunCancelled, RunWithProgress(&window, "test", control, [&] {
                               WorkUntilCancelled(control);
                             }));
    QCOMPARE(clicks, 0);
    QVERIFY(window.isVisible());
    // Afterwards the window takes input again.
    Click(button);
    QCOMPARE(clicks, 1);
  }
};

SCHED_WINDOW_TEST_MAIN(ProgressRunnerTest)
#include "progress_runner_test.moc"
