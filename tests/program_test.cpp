// The ways the program ends, each in a process of its own: "koniec" exits at
// once with status 0 (no exit handler of the edited field, functions
// registered for the end run); closing the window ends the event loop and
// the entry point returns 0, also when a command was running; an error
// leaving the start-up block is shown and the status is still 0.

#include <QProcess>
#include <QTest>

class ProgramTest : public QObject {
  Q_OBJECT

 private:
  struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList lines;
  };

  static Run RunHelper(const QString& mode, const QString& locale = {}) {
    QProcess process;
    if (!locale.isEmpty()) {
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("LC_ALL", locale);
      process.setProcessEnvironment(environment);
    }
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SCHED_PROGRAM_TEST_HELPER), {mode});
    Run run;
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      run.lines << "timed out";
      return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
  }

 private slots:
  void koniecExitsAtOnceWithStatusZero() {
    const Run run = RunHelper("koniec");
    QCOMPARE(run.lines, QStringList{"atexit"});
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
  }

  void closingTheWindowReturnsZeroFromTheEntryPoint() {
    const Run run = RunHelper("close");
    QCOMPARE(run.lines, (QStringList{"entry point returns 0", "atexit"}));
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
  }

  // A close request while a command runs cancels the command (the labels
  // keep their texts), then the window closes and the status is 0.
  void closingDuringACommandCancelsItAndEndsWithStatusZero() {
    const Run run = RunHelper("close-during-command");
    QCOMPARE(run.lines, (QStringList{"exit of los", "close requested while the progress window shows",
                                     "window closed; GCmax: GCmax", "entry point returns 0", "atexit"}));
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
  }

  void errorLeavingTheStartUpIsShownAndTheStatusIsZero_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("box");
    QTest::newRow("program's error") << "start-error" << "error box: Start nieudany.";
    QTest::newRow("foreign error") << "foreign-start-error" << "error box: ";
  }
  void errorLeavingTheStartUpIsShownAndTheStatusIsZero() {
    QFETCH(QString, mode);
    QFETCH(QString, box);
    const Run run = RunHelper(mode);
    QCOMPARE(run.lines, (QStringList{box, "entry point returns 0", "atexit"}));
    QCOMPARE(run.exitCode, 0);
  }

  // Reals are written and read with the decimal symbol of the user's locale.
  void decimalSeparatorComesFromTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("texts");
    QTest::newRow("C") << "C" << "a1=335.14404296875 b1=0.0396728515625";
    QTest::newRow("en_US") << "en_US.UTF-8" << "a1=335.14404296875 b1=0.0396728515625";
    QTest::newRow("pl_PL") << "pl_PL.UTF-8" << "a1=335,14404296875 b1=0,0396728515625";
    QTest::newRow("de_DE") << "de_DE.UTF-8" << "a1=335,14404296875 b1=0,0396728515625";
  }
  void decimalSeparatorComesFromTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, texts);
    const Run run = RunHelper("losuj", locale);
    QCOMPARE(run.lines, (QStringList{"exit of los", texts, "entry point returns 0", "atexit"}));
  }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
