// Files made on a Polish desktop are the files made anywhere else. Run with
// LC_ALL=pl_PL.UTF-8 (the C library then writes and reads a decimal comma),
// the window, driven through the window system:
// - opens the README's example instance file, saves the state and opens
//   what it saved;
// - runs a small study on that instance and a random one, cancels it and
//   resumes it;
// - loads a study file with reals in it and saves it again;
// and the results file and the table it shows are those of the same study
// run by the command-line program under LC_ALL=C, byte for byte but for
// the times.

#include "app/instance_file.h"
#include "app/program_state.h"
#include "app/study/study_file.h"
#include "app/study/summarize_results.h"
#include "app/study/summary_tables.h"
#include "ui/study/study_table_model.h"
#include "ui/study/study_window.h"
#include "ui/tform1.h"
#include "ui/toolkit/file_chooser.h"
#include "file_answers.h"
#include "window_test_support.h"

#include <nlohmann/json.hpp>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

using namespace sched;

namespace {

QWindow* WindowOf(const QWidget* widget) { return widget->window()->windowHandle(); }

void ClickAt(const QWidget* widget) {
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, widget->mapTo(widget->window(), widget->rect().center()));
}

// Clicks into the field, selects what it holds and types `text` over it.
void Type(QWidget* field, const QString& text) {
  ClickAt(field);
  QTRY_VERIFY(field->hasFocus());
  QTest::keyClick(WindowOf(field), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(WindowOf(field), Qt::Key_Delete);
  for (const QChar c : text) QTest::keyClick(WindowOf(field), c.toLatin1());
}

// The same job count and the same jobs up to it (the window keeps the jobs
// beyond the count, as its fields do).
bool SameJobs(const JobInstance& a, const JobInstance& b) {
  if (a.jobCount != b.jobCount) return false;
  for (int i = 0; i < a.jobCount; ++i) {
    if (a.baseTime[i] != b.baseTime[i] || a.shorteningRate[i] != b.shorteningRate[i]) return false;
  }
  return true;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The README's example instance file: the JSON block of its section on
// instance files.
std::string ReadmeExample() {
  std::ifstream in(SCHED_SOURCE_DIR "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  const std::size_t name = readme.find("\"name\": \"ten default jobs\"");
  const std::size_t start = readme.rfind("```json\n", name);
  const std::size_t end = readme.find("```", name);
  if (name == std::string::npos || start == std::string::npos || end == std::string::npos) return {};
  return readme.substr(start + 8, end - start - 8);
}

// A results file with its times left out: the header as it is, then each run
// line without "seconds" and with the generations' milliseconds set to 0, in
// the order of the runs (threads finish them in any order).
std::vector<std::string> RunsWithoutTimes(const QString& path) {
  std::vector<std::string> lines;
  std::istringstream text(FileBytes(path).toStdString());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  if (lines.empty()) return lines;
  std::vector<std::pair<std::int64_t, std::string>> runs;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    nlohmann::ordered_json run = nlohmann::ordered_json::parse(lines[i]);
    run.erase("seconds");
    if (run.contains("generations")) {
      for (auto& generation : run["generations"]) generation[3] = 0;
    }
    runs.emplace_back(run["run"].get<std::int64_t>(), run.dump());
  }
  std::sort(runs.begin(), runs.end());
  std::vector<std::string> result{lines[0]};
  for (auto& run : runs) result.push_back(std::move(run.second));
  return result;
}

// A CSV table without the column named `column`.
std::vector<QStringList> CsvWithout(const QByteArray& csv, const QString& column) {
  std::vector<QStringList> rows;
  for (const QString& line : QString::fromUtf8(csv).split('\n', Qt::SkipEmptyParts)) rows.push_back(line.split(','));
  if (rows.empty()) return rows;
  const qsizetype index = rows.front().indexOf(column);
  for (QStringList& row : rows) {
    if (index >= 0 && index < row.size()) row.removeAt(index);
  }
  return rows;
}

}  // namespace

class WindowLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() { form_.reset(); }

  void filesAndAResumedStudyAreThoseOfTheCommandLineInTheCLocale();

 private:
  std::unique_ptr<TForm1> form_;
  QTemporaryDir folder_;
};

void WindowLocaleTest::filesAndAResumedStudyAreThoseOfTheCommandLineInTheCLocale() {
  TForm1& form = *form_;
  ErrorRecorder errors;
  FileAnswers files;

  // Otwórz…: the README's example.
  const std::string example = ReadmeExample();
  QVERIFY(!example.empty());
  const QString examplePath = folder_.filePath(QStringLiteral("example.json"));
  {
    std::ofstream(examplePath.toStdString(), std::ios::binary) << example;
  }
  files.Answer(examplePath);
  QTest::keyClick(WindowOf(&form), Qt::Key_O, Qt::ControlModifier);
  QVERIFY2(errors.Boxes().empty(), qPrintable(errors.Texts().join('\n')));
  QCOMPARE(form.MaskEdit1->text(), QStringLiteral("10"));
  QCOMPARE(form_->state.jobInstance.baseTime[0], 380.0f);
  QCOMPARE(form_->state.jobInstance.shorteningRate[6], 0.08654f);
  QCOMPARE(form_->state.jobInstance.shorteningRate[8], 0.06456f);

  // Zapisz…, then Otwórz… of what was saved: the same values, and the file
  // is the one the library writes.
  const QString savedPath = folder_.filePath(QStringLiteral("saved.json"));
  files.Answer(savedPath);
  QTest::keyClick(WindowOf(&form), Qt::Key_S, Qt::ControlModifier);
  QVERIFY2(errors.Boxes().empty(), qPrintable(errors.Texts().join('\n')));
  const InstanceFile readme = ParseInstanceText(example, "example.json");
  const QByteArray saved = FileBytes(savedPath);
  QVERIFY(saved.contains("{\"a\": 430, \"b\": 0.045}"));
  QVERIFY(saved.contains("\"rateRange\": 0.1}"));
  const InstanceFile savedFile = ParseInstanceText(saved.toStdString(), "saved.json");
  QVERIFY(SameJobs(savedFile.instance, readme.instance));
  form_->state.jobInstance.baseTime[0] = 1;
  files.Answer(savedPath);
  QTest::keyClick(WindowOf(&form), Qt::Key_O, Qt::ControlModifier);
  QVERIFY2(errors.Boxes().empty(), qPrintable(errors.Texts().join('\n')));
  QVERIFY(SameJobs(form_->state.jobInstance, readme.instance));

  // Badania › Badanie parametrów…: the instance just opened and a random
  // one, 2 configurations, 3 replicates, runs long enough to cancel between.
  QTest::mouseClick(WindowOf(form.MainMenu1), Qt::LeftButton, {},
                    form.MainMenu1->mapTo(&form, form.MainMenu1->actionGeometry(form.Badania1->menuAction()).center()));
  QTRY_VERIFY_WITH_TIMEOUT(form.Badania1->isVisible() && form.Badania1->windowHandle() != nullptr, 5000);
  QTest::mouseClick(form.Badania1->windowHandle(), Qt::LeftButton, {},
                    form.Badania1->actionGeometry(form.badanie1).center());
  QTRY_VERIFY(form.studyWindow != nullptr && form.studyWindow->isVisible());
  StudyWindow& window = *form.studyWindow;
  QVERIFY(ShowActive(window));
  Type(window.populationSizeValues, QStringLiteral("4000"));
  Type(window.generationCountValues, QStringLiteral("3000"));
  Type(window.parentPoolSizeValues, QStringLiteral("400"));
  Type(window.pmxFromValues, QStringLiteral("2"));
  Type(window.mutationPerMilleValues, QStringLiteral("0, 20"));
  if (!window.useCurrentInstance->isChecked()) {
    // On its box: the check box is wider than its box and caption.
    QCheckBox* box = window.useCurrentInstance;
    QTest::mouseClick(WindowOf(box), Qt::LeftButton, {}, box->mapTo(&window, QPoint(8, box->height() / 2)));
  }
  QVERIFY(window.useCurrentInstance->isChecked());
  Type(window.randomCount, QStringLiteral("1"));
  Type(window.randomJobCounts, QStringLiteral("7"));
  Type(window.randomSeed, QStringLiteral("5"));
  Type(window.replicates, QStringLiteral("3"));
  Type(window.threads, QStringLiteral("2"));

  const QString studyPath = folder_.filePath(QStringLiteral("window/study.json"));
  QVERIFY(QDir().mkpath(folder_.filePath(QStringLiteral("window"))));
  files.Answer(studyPath);
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  ClickAt(window.runStudy);
  QTRY_VERIFY_WITH_TIMEOUT(window.studyProgress->value() >= 2, 30000);
  ClickAt(window.cancelStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Anulowano")), qPrintable(window.studyStatus->text()));
  ClickAt(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 120000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono")),
           qPrintable(window.studyStatus->text()));
  QCOMPARE(window.studyProgress->value(), 12);

  // The same study file, run by the command line under the C locale.
  const QString cliFolder = folder_.filePath(QStringLiteral("cli"));
  QVERIFY(QDir().mkpath(cliFolder));
  const QString cliStudy = cliFolder + QStringLiteral("/study.json");
  QVERIFY(QFile::copy(studyPath, cliStudy));
  const auto runCli = [](const QStringList& arguments) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANG"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(SCHED_CLI_PROGRAM), arguments);
    if (!cli.waitForFinished(180000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
      return QByteArray("failed: ") + cli.readAllStandardError();
    }
    return cli.readAllStandardOutput();
  };
  QVERIFY(!runCli({QStringLiteral("study"), cliStudy, QStringLiteral("--threads"), QStringLiteral("2")})
               .startsWith("failed"));
  const QString cliResults = cliFolder + QStringLiteral("/study.results.jsonl");

  // The results files, byte for byte but for the times.
  const std::vector<std::string> windowRuns = RunsWithoutTimes(window.ResultsPath());
  const std::vector<std::string> cliRuns = RunsWithoutTimes(cliResults);
  QCOMPARE(windowRuns.size(), std::size_t{13});
  QCOMPARE(cliRuns.size(), windowRuns.size());
  for (std::size_t i = 0; i < windowRuns.size(); ++i) QCOMPARE(windowRuns[i], cliRuns[i]);
  // The header holds the instance as written, with its rates.
  QVERIFY(windowRuns[0].find("{\"a\":450.0,\"b\":0.08654}") != std::string::npos);

  // The table shown, cell by cell but for the time, is the table of the
  // command line's results; its CSV is the command line's summary.
  StudyTableModel expected;
  expected.SetSummary(SummarizeResultFiles({cliResults.toStdString()}).summary);
  StudyTableModel& shown = *window.tableModel;
  QCOMPARE(shown.Methods(), expected.Methods());
  for (const std::string& method : expected.Methods()) {  // the table shows one method at a time
    shown.ShowMethod(method);
    expected.ShowMethod(method);
    QCOMPARE(shown.rowCount(), expected.rowCount());
    for (int row = 0; row < shown.rowCount(); ++row) {
      for (int column = 0; column < StudyTableModel::kColumnCount; ++column) {
        if (column == StudyTableModel::kMeanSeconds) continue;
        QCOMPARE(shown.index(row, column).data(Qt::DisplayRole).toString(),
                 expected.index(row, column).data(Qt::DisplayRole).toString());
      }
    }
  }
  shown.ShowMethod(window.tableMethod->currentData().toString().toStdString());
  const QString csvPath = folder_.filePath(QStringLiteral("table.csv"));
  files.Answer(csvPath);
  ClickAt(window.exportCsv);
  const QByteArray cliCsv =
      runCli({QStringLiteral("summarize"), QStringLiteral("-f"), QStringLiteral("csv"), cliResults});
  QVERIFY(!cliCsv.startsWith("failed"));
  const QString seconds = QStringLiteral("meanSeconds");
  QCOMPARE(CsvWithout(FileBytes(csvPath), seconds), CsvWithout(cliCsv, seconds));
  QVERIFY2(errors.Boxes().empty(), qPrintable(errors.Texts().join('\n')));

  // Wczytaj… and Zapisz… of a study with reals in it keep them.
  const QString written = folder_.filePath(QStringLiteral("ranges.json"));
  {
    std::ofstream(written.toStdString(), std::ios::binary) << R"({"instances": [
      {"random": {"jobCounts": 7, "ranges": {"baseTimeRange": 300, "rateRange": 0.05}}},
      {"current": {"jobCount": 6, "jobs": [{"a": 177.64282, "b": 0.0125}, {"a": 2.5, "b": 0}, {"a": 3, "b": 0},
                                           {"a": 4, "b": 0}, {"a": 5, "b": 0}, {"a": 6, "b": 0.5}]}}],
      "configurations": [{"pmxFrom": 1}]})";
  }
  const QString rewritten = folder_.filePath(QStringLiteral("ranges-saved.json"));
  files.Answer(written);
  ClickAt(window.loadStudy);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Wczytano")), qPrintable(window.studyStatus->text()));
  files.Answer(rewritten);
  ClickAt(window.saveStudy);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zapisano")), qPrintable(window.studyStatus->text()));
  const QByteArray rewrittenText = FileBytes(rewritten);
  QVERIFY2(rewrittenText.contains("\"rateRange\": 0.05"), rewrittenText.constData());
  QVERIFY2(rewrittenText.contains("\"a\": 177.64282"), rewrittenText.constData());
  QVERIFY2(rewrittenText.contains("\"b\": 0.0125"), rewrittenText.constData());
  QVERIFY(ReadStudyFile(rewritten.toStdString()) == ReadStudyFile(written.toStdString()));
}

SCHED_WINDOW_TEST_MAIN(WindowLocaleTest)
#include "window_locale_test.moc"
