// The ways the program ends, each in a process of its own: "koniec" exits at
// once with status 0 (no exit handler of the edited field, functions
// registered for the end run); closing the window ends the event loop and
// the entry point returns 0, also when a command was running; an error
// leaving the start-up block is shown and the status is still 0. And the
// command line: `shortsched FILE` opens the window with the file loaded,
// mistakes get a usage message.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ProgramTest : public QObject {
  Q_OBJECT

 private:
  struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList lines;
    QString errors;  // stderr, when asked for
  };

  static Run RunHelper(const QString& mode, const QString& locale = {}) { return RunHelper(mode, {}, locale); }

  // The helper in `mode` with the program's command line `arguments`.
  static Run RunHelper(const QString& mode, const QStringList& arguments, const QString& locale = {},
                       bool keepErrors = false, bool noDisplay = false) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) environment.insert("LC_ALL", locale);
    if (noDisplay) {
      // The X11 platform with no X server to reach: the toolkit would abort.
      environment.insert("QT_QPA_PLATFORM", "xcb");
      environment.remove("DISPLAY");
      environment.remove("WAYLAND_DISPLAY");
    }
    process.setProcessEnvironment(environment);
    if (!keepErrors) process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SCHED_PROGRAM_TEST_HELPER), QStringList{mode} + arguments);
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
    if (keepErrors) run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
  }

  QTemporaryDir folder_;

  QString WriteFile(const QString& name, const QByteArray& content) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
    return path;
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

  // The file is open once the window shows; a toolkit option before it is
  // the toolkit's. A file that cannot be read is reported over the window,
  // which starts with its defaults.
  void commandLineOpensTheFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    const QString caption = QString::fromUtf8("Problem szeregowania zadań na 1 procesorze");
    const QString good = WriteFile(
        "six jobs.json",
        "{\"jobCount\": 6, \"jobs\": [{\"a\": 380, \"b\": 0.0625}, {\"a\": 2, \"b\": 0}, {\"a\": 3, \"b\": 0},"
        " {\"a\": 4, \"b\": 0}, {\"a\": 5, \"b\": 0}, {\"a\": 6, \"b\": 0}],\n"
        " \"ga\": {\"populationSize\": 5000, \"generationCount\": 30, \"parentPoolSize\": 1000,"
        " \"pmxFrom\": 2, \"pmxTo\": 4, \"mutationPerMille\": 10}}\n");
    const QString bad = WriteFile("bad.txt", "380 0.06\n320 abc\n");
    const QStringList opened = {caption + QString::fromUtf8(" — six jobs.json"), "MaskEdit1=6", "a1=380", "b1=6.25",
                                "lpokolen=30", "entry point returns 0", "atexit"};
    const QStringList defaults = {"title=" + caption, "MaskEdit1=10", "a1=", "b1=", "lpokolen=20",
                                  "entry point returns 0", "atexit"};
    QTest::newRow("file") << QStringList{good} << QStringList{"title=" + opened[0]} + opened.mid(1);
    QTest::newRow("toolkit option first") << QStringList{"-platform", "offscreen", good}
                                          << QStringList{"title=" + opened[0]} + opened.mid(1);
    QTest::newRow("bad file") << QStringList{bad}
                              << QStringList{QString::fromUtf8("error box: Nie można użyć pliku „") + bad +
                                             QString::fromUtf8("” (wiersz 2): współczynnik b „abc” nie jest liczbą.")} +
                                     defaults;
    QTest::newRow("no such file")
        << QStringList{folder_.filePath("none.json")}
        << QStringList{QString::fromUtf8("error box: Nie można otworzyć pliku „") + folder_.filePath("none.json") +
                       QString::fromUtf8("”: nie ma takiego pliku ani folderu.")} +
               defaults;
    QTest::newRow("no file") << QStringList{} << defaults;
    // The language for one run, before the file or after it.
    QTest::newRow("in English") << QStringList{"--language", "en"}
                                << QStringList{"title=Job scheduling problem on 1 processor"} + defaults.mid(1);
    QTest::newRow("in Polish with a file") << QStringList{good, "--language=pl"}
                                           << QStringList{"title=" + opened[0]} + opened.mid(1);
  }
  void commandLineOpensTheFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    const Run run = RunHelper("show", arguments);
    QCOMPARE(run.lines, lines);
    QCOMPARE(run.exitCode, 0);
  }

  // Mistakes end the program before its window opens, with a usage message
  // on stderr and status 2; --help and --version answer on stdout.
  void commandLineMistakesGetTheUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // the start of stdout
    QTest::addColumn<QString>("err");  // a line of stderr
    QTest::newRow("two files") << QStringList{"a.json", "b.json"} << 2 << "entry point returns 2"
                               << "shortsched: one instance file at most, not 2";
    QTest::newRow("unknown option") << QStringList{"--open", "a.json"} << 2 << "entry point returns 2"
                                    << "shortsched: Unknown option 'open'.";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: " << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "shortsched " SHORTSCHED_VERSION << "";
    QTest::newRow("unknown language") << QStringList{"--language", "de"} << 2 << "entry point returns 2"
                                      << "shortsched: unknown language 'de' (pl or en)";
    QTest::newRow("language without a code") << QStringList{"--language"} << 2 << "entry point returns 2"
                                             << "shortsched: Missing value after '--language'.";
  }
  void commandLineMistakesGetTheUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = RunHelper("show", arguments, {}, true);
    QCOMPARE(run.exitCode, status);
    QVERIFY2(!run.lines.isEmpty() && run.lines.first().startsWith(out), qPrintable(run.lines.join('|')));
    QVERIFY(!run.lines.contains("title=" + QString::fromUtf8("Problem szeregowania zadań na 1 procesorze")));
    const QStringList errors = run.errors.split('\n', Qt::SkipEmptyParts);
    if (status != 0) {
      QVERIFY2(errors.contains(err), qPrintable(run.errors));
      QVERIFY2(errors.contains("Usage: shortsched [OPTIONS] [FILE]"), qPrintable(run.errors));
    }
  }

  // Where no display is, the arguments are still read before the toolkit
  // starts: mistakes get the usage and status 2, --help and --version answer.
  // The toolkit's own options and their values are not the program's.
  void commandLineIsReadWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // the first line of stdout
    QTest::addColumn<QString>("err");  // a line of stderr ("" = stderr empty)
    const QString usage = "entry point returns 2";
    QTest::newRow("two files") << QStringList{"a", "b"} << 2 << usage
                               << "shortsched: one instance file at most, not 2";
    QTest::newRow("unknown option") << QStringList{"--open", "a.json"} << 2 << usage
                                    << "shortsched: Unknown option 'open'.";
    QTest::newRow("toolkit options around two files")
        << QStringList{"-style", "fusion", "a.json", "--display", ":7", "-reverse", "-platform=xcb", "b.json"} << 2
        << usage << "shortsched: one instance file at most, not 2";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: shortsched [OPTIONS] [FILE]" << "";
    QTest::newRow("version") << QStringList{"-v"} << 0 << "shortsched " SHORTSCHED_VERSION << "";
  }
  void commandLineIsReadWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = RunHelper("show", arguments, {}, true, true);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, status);
    QVERIFY2(!run.lines.isEmpty() && run.lines.first() == out, qPrintable(run.lines.join('|')));
    const QStringList errors = run.errors.split('\n', Qt::SkipEmptyParts);
    if (err.isEmpty()) {
      QCOMPARE(run.errors, QString());
    } else {
      QCOMPARE(errors, (QStringList{err, "Usage: shortsched [OPTIONS] [FILE]",
                                    "Try 'shortsched --help' for more information."}));
    }
  }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
