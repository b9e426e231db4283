// The compute commands on their worker thread: the same texts whether or not
// the progress window appears; "Anuluj" leaving every label and the program's
// state as they were and the window usable, with its focus back.

#include "app/program_state.h"
#include "model/job_instance.h"
#include "solvers/population.h"
#include "ui/tform1.h"
#include "ui/toolkit/progress_runner.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

using namespace sched;

namespace {

// Every result label's text but the two times, which depend on the clock.
std::map<QString, QString> ResultTexts(const TForm1& form) {
  std::map<QString, QString> texts;
  for (const QLabel* label :
       {form.HCmax, form.wynikh, form.wynikAG, form.GCmax, form.wynik1, form.G2Cmax, form.wynik2, form.G3Cmax,
        form.wynik3, form.G4Cmax, form.wynik4, form.SGCmax, form.wynikhg, form.PZCmax, form.wynikpz}) {
    texts[label->objectName()] = label->text();
  }
  return texts;
}

// Watches for the progress window while a command runs.
class ProgressWatch {
 public:
  ProgressWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { seen_ = seen_ || ShownProgressWindow() != nullptr; });
    timer_.start();
  }
  bool Seen() const { return seen_; }

 private:
  QTimer timer_;
  bool seen_ = false;
};

// Clicks "Anuluj" with the mouse as soon as the progress window shows and
// its bar has reached `atPerMille` of the work.
class CancelWhenShown {
 public:
  explicit CancelWhenShown(int atPerMille = 0) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, atPerMille] {
      QWidget* progress = ShownProgressWindow();
      if (progress == nullptr || clicked_) return;
      if (progress->findChild<QProgressBar*>("progressBar")->value() < atPerMille) return;
      Click(progress->findChild<QPushButton*>("cancelButton"));
      clicked_ = true;
    });
    timer_.start();
  }
  bool Clicked() const { return clicked_; }

 private:
  QTimer timer_;
  bool clicked_ = false;
};

}  // namespace

class WindowProgressTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form_;

  // Runs one command from the program's start state with the given delay
  // before the progress window, and returns the texts it shows.
  std::map<QString, QString> RunFromStart(QPushButton* TForm1::*button, int showAfterMs, bool& progressSeen) {
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    form_->state.gaSettings.populationSize = 100000;
    form_->state.gaSettings.parentPoolSize = 20000;
    // The exhaustive search needs all 20 jobs to last some milliseconds.
    form_->state.jobInstance.jobCount = button == &TForm1::Button2 ? 20 : 12;
    form_->progressTiming.showAfterMs = showAfterMs;
    // The population field is left by the click: it must show the setting.
    form_->los->setText(QString::number(form_->state.gaSettings.populationSize));
    if (!ShowActive(*form_)) return {};
    ProgressWatch watch;
    Click((*form_).*button);
    progressSeen = watch.Seen();
    return ResultTexts(*form_);
  }

 private slots:
  void sameTextsWithAndWithoutProgressWindow() {
    for (QPushButton* TForm1::*button : {&TForm1::Button1, &TForm1::Button2}) {
      ErrorRecorder errors;
      bool seenWith = false;
      bool seenWithout = true;
      const auto with = RunFromStart(button, 0, seenWith);
      const auto without = RunFromStart(button, 1000000, seenWithout);
      QVERIFY(seenWith);
      QVERIFY(!seenWithout);
      QVERIFY(errors.Texts().isEmpty());
      QCOMPARE(with, without);
      QVERIFY(with.at("PZCmax") != "PZCmax" || with.at("HCmax") != "HCmax");
    }
  }

  void anulujLeavesLabelsAndWindowUsable() {
    ErrorRecorder errors;
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    form_->progressTiming.showAfterMs = 50;
    QVERIFY(ShowActive(*form_));
    const auto before = ResultTexts(*form_);
    const QString timeBefore = form_->TimeClockPZ->text();

    // A search of 13 jobs, one of them with a rate above 1 (so that every
    // order is enumerated), and a run of a million records both take seconds.
    form_->state.jobInstance.jobCount = 13;
    const float rate = form_->state.jobInstance.shorteningRate[12];
    form_->state.jobInstance.shorteningRate[12] = 1.5f;
    {
      CancelWhenShown cancel;
      Click(form_->Button2);
      QVERIFY(cancel.Clicked());
    }
    form_->state.jobInstance.shorteningRate[12] = rate;
    form_->state.jobInstance.jobCount = 10;
    form_->state.gaSettings.populationSize = 1000000;
    form_->state.gaSettings.parentPoolSize = 200000;
    {
      CancelWhenShown cancel;
      Click(form_->Button1);
      QVERIFY(cancel.Clicked());
    }
    QCOMPARE(ResultTexts(*form_), before);
    QCOMPARE(form_->TimeClockPZ->text(), timeBefore);
    QCOMPARE(form_->TimeClock->text(), QString("TimeClock"));
    QVERIFY(errors.Texts().isEmpty());
    QVERIFY(ShownProgressWindow() == nullptr);

    // The window goes on: a short search runs and shows its result.
    form_->state.jobInstance.jobCount = 6;
    Click(form_->Button2);
    QCOMPARE(form_->PZCmax->text(), QString("2260.30444335938"));
    QCOMPARE(form_->wynikpz->text(), QString("  3  1  4  2  5  0"));
  }

  // After a command that showed the progress window, whether it ran to its
  // end or was cancelled, the main window is active again and the control
  // that had the focus has it, so keys reach the window without a click.
  void activationAndFocusComeBack_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("jobCount");
    QTest::newRow("run to its end") << false << 11;
    QTest::newRow("cancelled") << true << 13;
  }
  void activationAndFocusComeBack() {
    QFETCH(bool, cancel);
    QFETCH(int, jobCount);
    ErrorRecorder errors;
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    form_->progressTiming.showAfterMs = 0;
    QVERIFY(ShowActive(*form_));
    form_->Button2->setFocus(Qt::OtherFocusReason);
    // A job with a rate above 1 makes the search enumerate every order.
    form_->state.jobInstance.jobCount = jobCount;
    form_->state.jobInstance.shorteningRate[jobCount - 1] = 1.5f;
    ProgressWatch watch;
    std::optional<CancelWhenShown> canceller;
    if (cancel) canceller.emplace();
    QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
    QVERIFY(watch.Seen());
    QCOMPARE(form_->PZCmax->text() == "PZCmax", cancel);
    QCOMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), form_->Button2);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->a1);
    QVERIFY(errors.Texts().isEmpty());
  }

  // A cancelled command leaves no trace: the program's state is as it was
  // before the command, every label keeps its text, and the next run shows
  // exactly the texts it shows when the cancelled command never ran,
  // wherever the cancel fell.
  void cancelledCommandLeavesNoTrace_data() {
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("cancelAtPerMille");
    QTest::newRow("Button1 cancelled early in the initial fill") << false << 1;
    QTest::newRow("Button1 cancelled in the generation cycles") << false << 500;
    QTest::newRow("Button2 cancelled") << true << 1;
  }
  void cancelledCommandLeavesNoTrace() {
    QFETCH(bool, search);
    QFETCH(int, cancelAtPerMille);
    ErrorRecorder errors;
    const auto nextRun = [this] {
      form_->state.jobInstance.jobCount = 10;
      form_->state.gaSettings.populationSize = 20000;
      form_->state.gaSettings.parentPoolSize = 4000;
      form_->los->setText("20000");
      Click(form_->Button1);
      return ResultTexts(*form_);
    };
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
    const auto expected = nextRun();
    QVERIFY(expected.at("GCmax") != "GCmax");

    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    form_->progressTiming = {0, 10};
    QVERIFY(ShowActive(*form_));
    const auto labels = [this] {
      auto texts = ResultTexts(*form_);
      texts["TimeClock"] = form_->TimeClock->text();
      texts["TimeClockPZ"] = form_->TimeClockPZ->text();
      return texts;
    };
    const auto labelsBefore = labels();
    // Runs of some seconds each (a rate above 1 makes the search enumerate).
    form_->state.jobInstance.jobCount = search ? 13 : 10;
    if (search) form_->state.jobInstance.shorteningRate[12] = 1.5f;
    form_->state.gaSettings.populationSize = 1000000;
    form_->state.gaSettings.parentPoolSize = 200000;
    form_->los->setText("1000000");
    const ProgramState before = form_->state;
    {
      CancelWhenShown cancel(cancelAtPerMille);
      Click(search ? form_->Button2 : form_->Button1);
      QVERIFY(cancel.Clicked());
    }
    QVERIFY(form_->state == before);
    QCOMPARE(labels(), labelsBefore);
    QCOMPARE(nextRun(), expected);
    QVERIFY(errors.Texts().isEmpty());
  }

  void errorsOfTheWorkerReachTheErrorBox() {
    ErrorRecorder errors;
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
    form_->state.jobInstance.baseTime[0] = 0;
    Click(form_->Button1);
    QCOMPARE(errors.Texts(), QStringList{"Floating point division by zero."});
    QCOMPARE(form_->HCmax->text(), QString("HCmax"));
  }

  void cleanup() {
    form_.reset();
    ResetDecimalSeparator();
  }
};

SCHED_WINDOW_TEST_MAIN(WindowProgressTest)
#include "window_progress_test.moc"
