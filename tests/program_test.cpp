// The ways the program ends, each in a process of its own: "koniec" exits at
// once with status 0 (no exit handler of the edited field, functions
// registered for the end run); closing the window ends the event loop and
// the entry point returns 0; an error leaving the start-up block is shown
// and the status is still 0.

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

  static Run RunHelper(const QString& mode) {
    QProcess process;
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
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
