// The study window driven as a person drives it, through the window system:
// opened from the menu, a 3 x 3 grid typed into its editor, run on its worker
// with the table, the box plot and the convergence filling in; the table
// checked against the library's tables of the results file; sorting by a
// column header; a cancel that keeps the finished runs and a rerun that
// resumes; a results file that another study writes refused; exports to CSV,
// PNG and SVG; a loaded study of every kind of entry saved back with only the
// edited part changed, and into another folder with its instance files still
// found; the table's answer in view (its key columns without scrolling,
// one method at a time, every tie at the best marked, the numbers with the
// main window's decimal separator), the runs counted before and after a run,
// and the results of a study cleared when another one is loaded.

#include "app/conversions.h"
#include "app/result_text.h"
#include "app/study/html_report.h"
#include "app/study/results_file.h"
#include "app/study/run_record.h"
#include "app/study/run_seed.h"
#include "app/study/critical_difference_svg.h"
#include "app/study/study_diagram.h"
#include "app/study/study_file.h"
#include "app/study/study_resolution.h"
#include "app/study/summarize_results.h"
#include "app/study/study_runner.h"
#include "app/study/summary_tables.h"
#include "ui/study/study_table_model.h"
#include "ui/study/study_window.h"
#include "tests/file_answers.h"
#include "tests/study_test_support.h"
#include "ui/tform1.h"
#include "window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cmath>
#include <deque>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace sched;

namespace {

QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

void Click(QWidget* widget, QPoint at) {
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}
using sched::Click;

// Clicks into the field, selects what it holds and types `text` over it.
void Type(QWidget* field, const QString& text) {
  Click(field);
  QTRY_VERIFY(field->hasFocus());
  QWindow* window = WindowOf(field);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Delete);
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

std::vector<std::string> Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty()) lines.push_back(line.toStdString());
  }
  return lines;
}

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QVERIFY(file.write(text.toUtf8()) >= 0);
}

nlohmann::json JsonOf(const QString& path) { return nlohmann::json::parse(FileText(path).toStdString()); }

double SortValue(const StudyWindow& window, int row, int column) {
  return window.sortedTable->index(row, column).data(StudyTableModel::kSortRole).toDouble();
}

// The count of runs as the window words it: "9 × 3 × 3 = 81 przebiegów (…)".
QString Planned(const QString& count) { return count + QStringLiteral(" (konfiguracje × zadania × powtórzenia)"); }

QString Cell(const StudyWindow& window, int row, int column) {
  return window.sortedTable->index(row, column).data().toString();
}

// The method key ("ga", "hybrid") of a shown row.
std::string MethodOf(const StudyWindow& window, int row) {
  return window.sortedTable->index(row, StudyTableModel::kMethod).data(StudyTableModel::kSortRole).toString().toStdString();
}

// Chooses the table's method in its switch as a person does: a click opens
// the list, the arrow keys move to the method, Return takes it.
void ChooseTableMethod(StudyWindow& window, const QString& caption) {
  QComboBox* box = window.tableMethod;
  const int target = box->findText(caption);
  QVERIFY2(target >= 0, qPrintable(caption));
  QVERIFY(box->isVisible() && box->isEnabled());
  Click(box);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QWindow* list = QApplication::activePopupWidget()->windowHandle();
  const int from = box->view()->currentIndex().row();
  for (int i = from; i < target; ++i) QTest::keyClick(list, Qt::Key_Down);
  for (int i = from; i > target; --i) QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Return);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(box->currentText(), caption);
}

// The table's key columns lie whole inside the table's viewport, with the
// table not scrolled, and inside the window as it stands.
void CheckKeyColumnsInView(StudyWindow& window, const char* where) {
  QVERIFY2(window.resultTabs->currentWidget() == window.configurationTable, where);
  QCOMPARE(window.configurationTable->horizontalScrollBar()->value(), 0);
  QHeaderView* header = window.configurationTable->horizontalHeader();
  QWidget* viewport = header->viewport();
  const QRegion visible = viewport->visibleRegion();
  for (const int column : StudyTableModel::kKeyColumns) {
    const QString what = QStringLiteral("%1, column %2 (%3)")
                             .arg(QString::fromLatin1(where))
                             .arg(column)
                             .arg(window.sortedTable->headerData(column, Qt::Horizontal).toString());
    QVERIFY2(!header->isSectionHidden(column), qPrintable(what));
    const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column), viewport->height());
    QVERIFY2(section.left() >= 0 && section.right() < viewport->width(), qPrintable(what));
    QVERIFY2(visible.intersected(section) == QRegion(section), qPrintable(what));
    QVERIFY2(window.rect().contains(QRect(viewport->mapTo(&window, section.topLeft()), section.size())),
             qPrintable(what));
  }
}

// Resizes the window as its frame's corner would and waits until it lays out.
void ResizeWindow(StudyWindow& window, QSize size) {
  window.resize(size);
  QTRY_COMPARE(window.size(), size);
  QApplication::processEvents();
}

}  // namespace

class WindowStudyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() {
    window_ = nullptr;
    form_.reset();
    fileAnswers_.reset();
  }

  void GridRunFillsTheTablesAsTheLibrarySummarisesTheResults();
  void CancelKeepsFinishedRunsAndARerunResumes();
  void LoadAndSaveKeepEveryEntryAndRebaseInstanceFiles();
  void AResultsFileThatAnotherStudyWritesIsRefused();
  void TheRunCountIsShownBeforeARun();
  void TiesAtTheBestAreMarkedAndAnotherStudyClearsTheResults();
  void GapsToTheBestFoundAreSaidUnderTheTabs();
  void TheCriticalDifferenceDiagramIsSavedAsSvgAndPng();

 private:
  // Badania › Badanie parametrów…, with the mouse; sets window_.
  void OpenStudyWindow() {
    TForm1& form = *form_;
    QTest::mouseClick(WindowOf(form.MainMenu1), Qt::LeftButton, {},
                      form.MainMenu1->mapTo(&form, form.MainMenu1->actionGeometry(form.Badania1->menuAction()).center()));
    QTRY_VERIFY_WITH_TIMEOUT(form.Badania1->isVisible(), 5000);
    QVERIFY(form.Badania1->windowHandle() != nullptr);
    QTest::mouseClick(form.Badania1->windowHandle(), Qt::LeftButton, {},
                      form.Badania1->actionGeometry(form.badanie1).center());
    QTRY_VERIFY(form.studyWindow != nullptr && form.studyWindow->isVisible());
    window_ = form.findChild<StudyWindow*>(QStringLiteral("studyWindow"));
    QCOMPARE(window_, form.studyWindow);
    QVERIFY(ShowActive(*window_));
    fileAnswers_ = std::make_unique<FileAnswers>(answers_);
  }

  // Types the study: the given grid settings on `count` random 7-job
  // instances, `replicates` replicates, two threads.
  void DefineStudy(StudyWindow& window, const QString& population, const QString& generations,
                   const QString& pool, const QString& mutation, int count, int replicates) {
    Type(window.populationSizeValues, population);
    Type(window.generationCountValues, generations);
    Type(window.parentPoolSizeValues, pool);
    Type(window.pmxFromValues, QStringLiteral("2"));
    Type(window.mutationPerMilleValues, mutation);
    Type(window.randomCount, QString::number(count));
    Type(window.randomJobCounts, QStringLiteral("7"));
    Type(window.randomSeed, QStringLiteral("5"));
    Type(window.replicates, QString::number(replicates));
    Type(window.threads, QStringLiteral("2"));
  }

  std::unique_ptr<TForm1> form_;
  StudyWindow* window_ = nullptr;
  std::deque<QString> answers_;  // the file dialogs' answers, in order
  std::unique_ptr<FileAnswers> fileAnswers_;
  QTemporaryDir folder_;
};

void WindowStudyTest::GridRunFillsTheTablesAsTheLibrarySummarisesTheResults() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QVERIFY(window.windowTitle() == QStringLiteral("Badanie parametrów"));
  QVERIFY(!window.isModal());
  DefineStudy(window, QStringLiteral("100, 150, 200"), QStringLiteral("3"), QStringLiteral("20"),
              QStringLiteral("0:50:25"), 3, 3);
  QTRY_COMPARE(window.plannedRuns->text(), Planned(QStringLiteral("9 × 3 × 3 = 81 przebiegów")));
  QCOMPARE(window.studyProgress->text(), QStringLiteral("0 / 81"));

  const QString studyPath = folder_.filePath(QStringLiteral("grid.json"));
  answers_ = {studyPath};
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono")), qPrintable(window.studyStatus->text()));
  QCOMPARE(window.StudyPath(), studyPath);

  // 9 configurations x 3 instances x 3 replicates, all in the file.
  const QString results = window.ResultsPath();
  QCOMPARE(Lines(results).size(), std::size_t{1 + 81});
  QCOMPARE(window.studyProgress->value(), 81);
  QCOMPARE(window.studyProgress->text(), QStringLiteral("81 / 81"));
  QCOMPARE(window.progressText->text(), QStringLiteral("Przebiegi: 81 z 81"));
  const MergedResults library = SummarizeResultFiles({results.toStdString()});
  const StudySummary& summary = library.summary;
  QCOMPARE(library.study.configurations.size(), std::size_t{9});
  QCOMPARE(library.study.configurations[5].populationSize, 150);
  QCOMPARE(library.study.configurations[5].mutationPerMille, 50);

  // The answer in view at the window's size and at 1280 x 800.
  CheckKeyColumnsInView(window, "as opened");
  if (QTest::currentTestFailed()) return;
  const QSize opened = window.size();
  ResizeWindow(window, QSize(1280, 800));
  CheckKeyColumnsInView(window, "1280 x 800");
  if (QTest::currentTestFailed()) return;
  ResizeWindow(window, opened);

  // One method at a time: the switch shows GA, then the hybrid; each row
  // shows the library's row of the same configuration and method.
  QCOMPARE(summary.rows.size(), std::size_t{18});  // ga and hybrid
  QCOMPARE(window.tableMethod->count(), 2);
  const std::pair<QString, std::string> methods[] = {{QStringLiteral("GA"), "ga"},
                                                     {QStringLiteral("hybryda"), "hybrid"}};
  for (const auto& [caption, method] : methods) {
    if (caption != window.tableMethod->currentText()) ChooseTableMethod(window, caption);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(window.sortedTable->rowCount(), 9);
    for (int row = 0; row < window.sortedTable->rowCount(); ++row) {
      const auto configuration = static_cast<std::size_t>(SortValue(window, row, StudyTableModel::kConfiguration));
      QCOMPARE(SortValue(window, row, StudyTableModel::kConfiguration), double(row));  // sorted by configuration
      QCOMPARE(MethodOf(window, row), std::string(method));
      QCOMPARE(Cell(window, row, StudyTableModel::kMethod), caption);
      const auto expected = std::find_if(summary.rows.begin(), summary.rows.end(), [&](const ConfigurationSummary& r) {
        return r.configuration == configuration && r.method == method;
      });
      QVERIFY(expected != summary.rows.end());
      QCOMPARE(SortValue(window, row, StudyTableModel::SettingColumn("populationSize")), double(expected->settings.populationSize));
      QCOMPARE(SortValue(window, row, StudyTableModel::SettingColumn("mutationPerMille")), double(expected->settings.mutationPerMille));
      QCOMPARE(SortValue(window, row, StudyTableModel::kRuns), 9.0);
      QCOMPARE(SortValue(window, row, StudyTableModel::kCmaxMean), expected->cmax->mean);
      QCOMPARE(SortValue(window, row, StudyTableModel::kGapMean), expected->gap->mean);
      QCOMPARE(SortValue(window, row, StudyTableModel::kGapMedian), expected->gap->median);
      QCOMPARE(SortValue(window, row, StudyTableModel::kOptimumShare), 100 * *expected->optimumShare);
      QCOMPARE(Cell(window, row, StudyTableModel::kBest), expected->best ? QStringLiteral("★ najlepsza") : QString());
      if (expected->reference) {
        QCOMPARE(Cell(window, row, StudyTableModel::kPValue), QStringLiteral("odniesienie"));
      } else {
        QCOMPARE(SortValue(window, row, StudyTableModel::kPValue), expected->versusBest->pValue);
      }
    }
  }
  ChooseTableMethod(window, QStringLiteral("GA"));
  if (QTest::currentTestFailed()) return;

  // A click on a column's header sorts by it; a second click turns the order.
  QHeaderView* header = window.configurationTable->horizontalHeader();
  const int column = StudyTableModel::kGapMean;
  window.configurationTable->scrollTo(window.sortedTable->index(0, column));
  const auto clickHeader = [&] {
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QVERIFY(x > 0 && x < header->viewport()->width());
    Click(header->viewport(), QPoint(x, header->viewport()->height() / 2));
  };
  for (int pass = 0; pass < 2; ++pass) {
    clickHeader();
    QCOMPARE(header->sortIndicatorSection(), column);
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    for (int row = 1; row < window.sortedTable->rowCount(); ++row) {
      const double before = SortValue(window, row - 1, column), after = SortValue(window, row, column);
      QVERIFY2(ascending ? before <= after : before >= after, qPrintable(QStringLiteral("row %1").arg(row)));
    }
    QVERIFY(SortValue(window, 0, column) != SortValue(window, window.sortedTable->rowCount() - 1, column));
  }

  // The box plot: a box per configuration (a series of one box each, named
  // in the legend) with the gaps' median of the ga rows. The convergence: a
  // line per configuration, one point per generation, ending at the mean
  // Cmax of the final populations' best.
  const auto boxSeries = window.gapChart->chart()->series();
  QCOMPARE(boxSeries.size(), 9);
  const auto lines = window.convergenceChart->chart()->series();
  QCOMPARE(lines.size(), 9);
  for (const ConfigurationSummary& row : summary.rows) {
    if (row.method != "ga") continue;
    const int c = static_cast<int>(row.configuration);
    const auto* boxes = qobject_cast<QBoxPlotSeries*>(boxSeries[c]);
    QVERIFY(boxes != nullptr && boxes->count() == 1);
    const QBoxSet* box = boxes->boxSets().front();
    QVERIFY(std::abs(box->at(QBoxSet::Median) - row.gap->median) < 1e-12);
    QVERIFY(box->at(QBoxSet::LowerExtreme) == row.gap->minimum);
    QVERIFY(box->at(QBoxSet::UpperExtreme) == row.gap->maximum);
    const auto* line = qobject_cast<QLineSeries*>(lines[c]);
    QCOMPARE(line->count(), 4);  // the initial population and 3 generations
    QVERIFY(std::abs(line->at(3).y() - row.cmax->mean) < 1e-9 * row.cmax->mean);
    QVERIFY(line->at(0).y() >= line->at(3).y());
  }

  // tools/study-window-screenshot.sh: the window as it stands now.
  if (const QString shot = qEnvironmentVariable("SCHED_STUDY_SCREENSHOT"); !shot.isEmpty()) {
    window.resultTabs->setCurrentIndex(0);
    window.configurationTable->sortByColumn(StudyTableModel::kGapMean, Qt::AscendingOrder);
    QVERIFY(window.grab().save(shot));
    window.resultTabs->setCurrentIndex(1);
    QVERIFY(window.grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-gap.png"))));
    window.resultTabs->setCurrentIndex(2);
    QVERIFY(window.grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-convergence.png"))));
    window.resultTabs->setCurrentIndex(0);
  }

  // Exports: the table as the library writes it; the charts as pictures.
  const QString csv = folder_.filePath(QStringLiteral("table.csv"));
  answers_ = {csv};
  Click(window.exportCsv);
  QCOMPARE(FileText(csv), QString::fromStdString(SummaryCsv(summary)));
  // The report: the command line's HTML of the window's results file.
  const QString report = folder_.filePath(QStringLiteral("report.html"));
  answers_ = {report};
  QVERIFY(window.exportReport->isEnabled());
  Click(window.exportReport);
  QCOMPARE(FileText(report),
           QString::fromStdString(HtmlReport(library, {.resultFiles = {QFileInfo(results).fileName().toStdString()},
                                                       .output = "report.html"})));
  QVERIFY(FileText(report).contains(QStringLiteral("The setting that matters most")));

  QTabBar* tabs = window.resultTabs->tabBar();
  QVERIFY(!window.exportPng->isEnabled());
  for (const int tab : {1, 2}) {
    Click(tabs, tabs->tabRect(tab).center());
    QCOMPARE(window.resultTabs->currentIndex(), tab);
    QVERIFY(window.exportPng->isEnabled());
    const QString png = folder_.filePath(QStringLiteral("chart%1.png").arg(tab));
    const QString svg = folder_.filePath(QStringLiteral("chart%1.svg").arg(tab));
    answers_ = {png};
    Click(window.exportPng);
    const QImage picture(png);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() >= window.gapChart->width());
    answers_ = {svg};
    Click(window.exportSvg);
    const QString svgText = FileText(svg);
    QVERIFY(svgText.contains(QStringLiteral("<svg")));
    QVERIFY(svgText.contains(QStringLiteral("</svg>")));
    QVERIFY(svgText.contains(QStringLiteral("<path")) || svgText.contains(QStringLiteral("<polyline")));
  }

  // The saved study loads back into the editor, and running it finds every
  // run in its results file.
  Type(window.populationSizeValues, QStringLiteral("300"));
  answers_ = {studyPath};
  Click(window.loadStudy);
  QCOMPARE(window.populationSizeValues->text(), QStringLiteral("100, 150, 200"));
  QCOMPARE(window.mutationPerMilleValues->text(), QStringLiteral("0:50:25"));
  QCOMPARE(window.replicates->value(), 3);
  QVERIFY(answers_.empty());
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 30000);
  QVERIFY(answers_.empty());
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono: 81 przebiegów (81 wcześniej")),
           qPrintable(window.studyStatus->text()));
  QCOMPARE(window.studyProgress->text(), QStringLiteral("81 / 81"));
  QCOMPARE(window.progressText->text(), QStringLiteral("Przebiegi: 81 z 81"));
  QCOMPARE(Lines(results).size(), std::size_t{1 + 81});
  QCOMPARE(window.tableModel->Summary().rows.size(), summary.rows.size());
}

void WindowStudyTest::CancelKeepsFinishedRunsAndARerunResumes() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  // Runs long enough to cancel between them: 2 x 2 configurations on 2
  // instances, 4 replicates.
  DefineStudy(window, QStringLiteral("4000, 5000"), QStringLiteral("600"), QStringLiteral("400"),
              QStringLiteral("0, 20"), 2, 4);
  answers_ = {folder_.filePath(QStringLiteral("cancel.json"))};
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  Click(window.runStudy);
  QTRY_VERIFY_WITH_TIMEOUT(window.studyProgress->value() >= 2, 20000);
  QVERIFY(window.cancelStudy->isEnabled());
  Click(window.cancelStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Anulowano")), qPrintable(window.studyStatus->text()));

  // The finished runs are in the file and in the table.
  const std::vector<std::string> kept = Lines(window.ResultsPath());
  const std::int64_t done = static_cast<std::int64_t>(kept.size()) - 1;
  QVERIFY(done >= 2);
  QVERIFY2(done < 32, "the study ended before the cancel");
  QCOMPARE(window.studyProgress->value(), static_cast<int>(done));
  QCOMPARE(window.studyProgress->text(), QStringLiteral("%1 / 32").arg(done));
  QCOMPARE(window.progressText->text(), QStringLiteral("Przebiegi: %1 z 32").arg(done));
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Anulowano: zachowano %1 z 32 ").arg(done)),
           qPrintable(window.studyStatus->text()));
  std::int64_t shown = 0;
  for (const ConfigurationSummary& row : window.tableModel->Summary().rows) {
    if (row.method == "ga") shown += row.runs;
  }
  QCOMPARE(shown, done);

  // "Uruchom" again runs the same file on: every run once, the kept lines
  // unchanged.
  answers_.clear();
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 60000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono")), qPrintable(window.studyStatus->text()));
  const std::vector<std::string> all = Lines(window.ResultsPath());
  QCOMPARE(all.size(), std::size_t{33});
  for (std::size_t i = 0; i < kept.size(); ++i) QCOMPARE(all[i], kept[i]);
  std::set<std::int64_t> runs;
  for (std::size_t i = 1; i < all.size(); ++i) runs.insert(ParseRunRecord(all[i]).run);
  QCOMPARE(runs.size(), std::size_t{32});
  QCOMPARE(window.studyProgress->value(), 32);
  QCOMPARE(window.studyProgress->text(), QStringLiteral("32 / 32"));
  // The table counts the kept runs and the new ones, each once.
  std::int64_t shownAfter = 0;
  for (const ConfigurationSummary& row : window.tableModel->Summary().rows) {
    if (row.method == "ga") shownAfter += row.runs;
  }
  QCOMPARE(shownAfter, 32);
}

void WindowStudyTest::LoadAndSaveKeepEveryEntryAndRebaseInstanceFiles() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QDir folder(folder_.path());
  QVERIFY(folder.mkpath(QStringLiteral("keep/instances")) && folder.mkpath(QStringLiteral("keep/other/deeper")));
  const QString instanceFile = folder.filePath(QStringLiteral("keep/instances/a.json"));
  WriteFile(instanceFile, QStringLiteral(R"({"name": "plik a", "jobCount": 6, "jobs": [
      {"a": 40, "b": 0.05}, {"a": 30, "b": 0.02}, {"a": 50, "b": 0.04},
      {"a": 20, "b": 0.01}, {"a": 60, "b": 0.03}, {"a": 10, "b": 0.06}]})"));
  // Every kind of entry, in the form the program writes it (so that the
  // texts' meanings compare equal): a name, an instance written into the
  // file, an instance file by a relative and by an absolute path, random
  // entries from presets and with ranges of their own; a list of
  // configurations, and a grid.
  const QString instances = QStringLiteral(R"("instances": [
      {"current": {"name": "z okna", "jobCount": 6, "jobs": [{"a": 380, "b": 0.06}, {"a": 320, "b": 0.02}, {"a": 290, "b": 0.04},
                                                      {"a": 250, "b": 0.01}, {"a": 210, "b": 0.05}, {"a": 180, "b": 0.03}]}},
      {"file": "instances/a.json"},
      {"file": "%1"},
      {"random": {"jobCounts": [8, 10], "count": 2, "preset": 2, "seed": 7}},
      {"random": {"jobCounts": {"from": 6, "to": 9, "step": 1}, "count": 2,
                  "ranges": {"baseTimeRange": 300, "rateRange": 0.05}, "seed": 3}},
      {"random": {"jobCounts": 7, "count": 1, "preset": 4, "seed": 9}}])")
                                .arg(instanceFile);
  const QString list = QStringLiteral(R"({"name": "pula a mutacja", "seed": 18446744073709551615, "replicates": 4,
    "methods": ["ga", "heuristic"], "recordGenerations": true,
    "configurations": [
      {"populationSize": 100, "generationCount": 2, "parentPoolSize": 20, "pmxFrom": 2, "mutationPerMille": 10},
      {"populationSize": 150, "generationCount": 3, "parentPoolSize": 30, "pmxFrom": 1, "mutationPerMille": 30}],
    %1})").arg(instances);
  const QString grid = QStringLiteral(R"({"name": "siatka", "seed": 3, "replicates": 2, "methods": ["hybrid", "optimum"],
    "configurations": {"grid": {"populationSize": [100, 150], "generationCount": 2, "parentPoolSize": 20,
                                "pmxFrom": {"from": 1, "to": 3, "step": 2}, "mutationPerMille": 10}},
    %1})").arg(instances);

  for (const auto& [name, text] : {std::pair{QStringLiteral("list"), list}, std::pair{QStringLiteral("grid"), grid}}) {
    const QString loadedPath = folder.filePath(QStringLiteral("keep/%1.json").arg(name));
    const QString savedPath = folder.filePath(QStringLiteral("keep/%1-saved.json").arg(name));
    const QString movedPath = folder.filePath(QStringLiteral("keep/other/deeper/%1.json").arg(name));
    WriteFile(loadedPath, text);
    answers_ = {loadedPath};
    Click(window.loadStudy);
    QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Wczytano")), qPrintable(window.studyStatus->text()));

    // What the editor cannot show, it says it keeps.
    QVERIFY(window.keptParts->isVisible());
    const QString kept = window.keptParts->text();
    QVERIFY2(kept.startsWith(QStringLiteral("Zachowano z wczytanego pliku: ")), qPrintable(kept));
    for (const QString& part : {QStringLiteral("„z okna”"), QStringLiteral("instances/a.json"), instanceFile,
                                QStringLiteral("a(0,300), b(0,0.05)"), QStringLiteral("ziarno 9")}) {
      QVERIFY2(kept.contains(part), qPrintable(part + QStringLiteral(" in ") + kept));
    }
    QCOMPARE(kept.contains(QStringLiteral("lista konfiguracji (2")), name == QStringLiteral("list"));
    QCOMPARE(window.randomSeed->text(), QStringLiteral("7"));  // the first random entry from a preset

    // Only the replicates changed, then saved next to it.
    Type(window.replicates, QStringLiteral("5"));
    answers_ = {savedPath};
    Click(window.saveStudy);
    QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zapisano")), qPrintable(window.studyStatus->text()));
    nlohmann::json expected = JsonOf(loadedPath);
    expected["replicates"] = 5;
    const nlohmann::json saved = JsonOf(savedPath);
    QVERIFY2(saved == expected, saved.dump().c_str());

    // Saved into another folder: the relative path names the same file from
    // there; the absolute one stays.
    answers_ = {movedPath};
    Click(window.saveStudy);
    expected["instances"][1]["file"] = "../../instances/a.json";
    const nlohmann::json moved = JsonOf(movedPath);
    QVERIFY2(moved == expected, moved.dump().c_str());
    QVERIFY(window.keptParts->text().contains(QStringLiteral("../../instances/a.json")));
    const ResolvedStudy there = ResolveStudy(ReadStudyFile(movedPath.toStdString()),
                                             QFileInfo(movedPath).absolutePath().toStdString());
    const ResolvedStudy here = ResolveStudy(ReadStudyFile(loadedPath.toStdString()),
                                            QFileInfo(loadedPath).absolutePath().toStdString());
    QCOMPARE(there.instances.size(), here.instances.size());
    for (std::size_t i = 0; i < here.instances.size(); ++i) {
      QCOMPARE(there.instances[i].instance.jobCount, here.instances[i].instance.jobCount);
      QVERIFY(there.instances[i].instance.baseTime == here.instances[i].instance.baseTime);
      QVERIFY(there.instances[i].instance.shorteningRate == here.instances[i].instance.shorteningRate);
    }
    QCOMPARE(there.instances[1].instance.baseTime[0], 40.0f);  // from the instance file
  }
}

// The command line runs the study's results file (here: the test holds
// its lock as shortsched-cli would): "Uruchom" is refused and changes
// nothing; once the lock is gone the same click runs the study.
void WindowStudyTest::AResultsFileThatAnotherStudyWritesIsRefused() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  DefineStudy(window, QStringLiteral("100"), QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("0"), 1, 2);
  const QString results = folder_.filePath(QStringLiteral("busy.results.jsonl"));
  const int fd = ::open(QFile::encodeName(results).constData(), O_RDWR | O_CREAT, 0644);
  QVERIFY(fd >= 0);
  QCOMPARE(::flock(fd, LOCK_EX), 0);
  answers_ = {folder_.filePath(QStringLiteral("busy.json"))};
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
  const QString refusal = window.studyStatus->text();
  ::close(fd);
  QCOMPARE(refusal, QString::fromUtf8("Do pliku „%1” zapisuje teraz inne badanie; zaczekaj, aż się skończy.").arg(results));
  QCOMPARE(FileText(results), QString());

  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 20000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono")), qPrintable(window.studyStatus->text()));
  QCOMPARE(Lines(results).size(), std::size_t{1 + 2});
}

// What the editor holds, counted before any run as configurations x
// instances x replicates, in Polish plural, and shown on the idle bar too.
void WindowStudyTest::TheRunCountIsShownBeforeARun() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QVERIFY(window.plannedRuns->isVisible());
  struct Case {
    const char* populations;
    const char* mutations;
    int count;
    const char* jobCounts;
    int replicates;
    bool current;
    QString expected;  // without the key, "(konfiguracje × zadania × powtórzenia)"
    QString bar;
  };
  const QString unknown = QStringLiteral("Liczba przebiegów: nieznana, dopóki ustawienia badania są błędne");
  const Case cases[] = {
      {"100, 150, 200", "0:50:25", 5, "10", 10, false, QStringLiteral("9 × 5 × 10 = 450 przebiegów"), "0 / 450"},
      {"100", "0", 1, "10", 1, false, QStringLiteral("1 × 1 × 1 = 1 przebieg"), "0 / 1"},
      {"100, 150", "0", 1, "10", 1, false, QStringLiteral("2 × 1 × 1 = 2 przebiegi"), "0 / 2"},
      {"100, 150", "0", 3, "8, 9", 2, true, QStringLiteral("2 × 7 × 2 = 28 przebiegów"), "0 / 28"},
      {"100:200:50", "0, 10", 1, "6:9", 3, false, QStringLiteral("6 × 4 × 3 = 72 przebiegi"), "0 / 72"},
      {"100:200:50", "0, 10", 4, "6", 3, false, QStringLiteral("6 × 4 × 3 = 72 przebiegi"), "0 / 72"},
      {"100, 150", "0", 1, "6", 6, false, QStringLiteral("2 × 1 × 6 = 12 przebiegów"), "0 / 12"},
      {"200:100", "0", 1, "10", 1, false, unknown, ""},  // a range that runs backwards
  };
  for (const Case& c : cases) {
    Type(window.populationSizeValues, QString::fromUtf8(c.populations));
    Type(window.mutationPerMilleValues, QString::fromUtf8(c.mutations));
    Type(window.randomCount, QString::number(c.count));
    Type(window.randomJobCounts, QString::fromUtf8(c.jobCounts));
    Type(window.replicates, QString::number(c.replicates));
    if (window.useCurrentInstance->isChecked() != c.current) {
      Click(window.useCurrentInstance, QPoint(8, window.useCurrentInstance->height() / 2));  // on its box
    }
    QCOMPARE(window.useCurrentInstance->isChecked(), c.current);
    const QString expected = c.expected == unknown ? unknown : Planned(c.expected);
    QTRY_COMPARE(window.plannedRuns->text(), expected);
    QCOMPARE(window.studyProgress->isTextVisible(), !c.bar.isEmpty());
    if (!c.bar.isEmpty()) {
      QCOMPARE(window.studyProgress->text(), c.bar);
      const QString label = QStringLiteral("Przebiegi: %1").arg(c.bar).replace(QStringLiteral(" / "), QStringLiteral(" z "));
      QCOMPARE(window.progressText->text(), label);
    }
  }
}

// A study whose results file holds every run, written here with chosen
// makespans: "Uruchom" resumes it without running anything. Among the GA
// configurations, 1 and 2 tie at the least mean gap from different gaps;
// among the hybrid ones, 0 and 1 tie, and 2 misses by a float's last bit.
// Then another study is loaded: the old results go.
void WindowStudyTest::TiesAtTheBestAreMarkedAndAnotherStudyClearsTheResults() {
  // The main window's decimal separator, as the program takes it at start.
  SetDecimalSeparator(DecimalSeparatorFromSymbol(QLocale::system().decimalPoint().toStdString()));
  const QChar separator = qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("pl_PL")) ? QLatin1Char(',')
                                                                                             : QLatin1Char('.');
  QCOMPARE(DecimalSeparator(), static_cast<char32_t>(separator.unicode()));
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;

  const QString studyPath = folder_.filePath(QStringLiteral("ties.json"));
  WriteFile(studyPath, QStringLiteral(R"({"name": "remisy", "seed": 4, "replicates": 2,
    "methods": ["ga", "hybrid", "optimum"],
    "configurations": {"grid": {"populationSize": [100, 150, 200], "generationCount": 2, "parentPoolSize": 20,
                                "pmxFrom": 2, "mutationPerMille": 10}},
    "instances": [{"random": {"jobCounts": 7, "count": 1, "preset": 1, "seed": 5}}]})"));
  const ResolvedStudy study =
      ResolveStudy(ReadStudyFile(studyPath.toStdString()), QFileInfo(studyPath).absolutePath().toStdString());
  const float justAbove = std::nextafter(100.0f, 200.0f);
  const float ga[3][2] = {{101, 102}, {101, 101}, {100, 102}};
  const float hybrid[3][2] = {{100, 100}, {100, 100}, {100, justAbove}};
  {
    ResultsWriter writer(DefaultResultsPath(studyPath.toStdString(), Shard{}), study);
    const StudyShape shape{3, 1, 2};
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 2; ++r) {
        RunRecord record;
        record.study = writer.Fingerprint();
        record.key = {c, 0, r};
        record.run = RunIndexOf(shape, record.key);
        record.seed = RunSeed(study.seed, c, 0, r);
        record.ga = ga[c][r];
        record.hybrid = hybrid[c][r];
        record.optimum = 100;
        record.seconds = 0.25;
        writer.Append(record);
      }
    }
  }

  answers_ = {studyPath};
  Click(window.loadStudy);
  QTRY_COMPARE(window.plannedRuns->text(), Planned(QStringLiteral("3 × 1 × 2 = 6 przebiegów")));
  QCOMPARE(window.studyProgress->text(), QStringLiteral("0 / 6"));
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
  QVERIFY(answers_.empty());
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono: 6 przebiegów (6 wcześniej")),
           qPrintable(window.studyStatus->text()));
  QCOMPARE(window.studyProgress->text(), QStringLiteral("6 / 6"));
  QCOMPARE(window.progressText->text(), QStringLiteral("Przebiegi: 6 z 6"));
  // Every gap is to the optimum: no note, the gap axis as always.
  QVERIFY(window.gapToBestFoundNote->isHidden());
  QCOMPARE(window.gapChart->chart()->axes(Qt::Vertical).front()->titleText(),
           QString::fromUtf8("Odchylenie od optimum [%]"));

  const auto decimals = [&](const char* text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), separator); };
  struct Shown {
    QString caption;
    std::set<int> best;
    int reference;
    QString gapTexts[3];
    QString shareTexts[3];
  };
  const Shown methods[] = {
      {QStringLiteral("GA"), {1, 2}, 1, {decimals("1.5000"), decimals("1.0000"), decimals("1.0000")},
       {decimals("0.0"), decimals("0.0"), decimals("50.0")}},
      {QStringLiteral("hybryda"), {0, 1}, 0, {decimals("0.0000"), decimals("0.0000"), decimals("0.0000")},
       {decimals("100.0"), decimals("100.0"), decimals("50.0")}},
  };
  CheckKeyColumnsInView(window, "ties");
  if (QTest::currentTestFailed()) return;
  for (const Shown& shown : methods) {
    if (window.tableMethod->currentText() != shown.caption) ChooseTableMethod(window, shown.caption);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(window.sortedTable->rowCount(), 3);
    const QString pTip =
        window.sortedTable->headerData(StudyTableModel::kPValue, Qt::Horizontal, Qt::ToolTipRole).toString();
    QVERIFY2(pTip.contains(QStringLiteral("wobec konfiguracji %1 ").arg(shown.reference)), qPrintable(pTip));
    QVERIFY2(pTip.contains(QStringLiteral("odstępów od optimum")), qPrintable(pTip));
    QVERIFY2(pTip.contains(decimals("0.05")), qPrintable(pTip));
    for (int row = 0; row < 3; ++row) {
      const QString what = QStringLiteral("%1, configuration %2").arg(shown.caption).arg(row);
      QCOMPARE(SortValue(window, row, StudyTableModel::kConfiguration), double(row));
      const bool best = shown.best.count(row) > 0;
      QVERIFY2(Cell(window, row, StudyTableModel::kBest) == (best ? QStringLiteral("★ najlepsza") : QString()),
               qPrintable(what));
      for (int column = 0; column < StudyTableModel::kColumnCount; ++column) {
        const QModelIndex index = window.sortedTable->index(row, column);
        QVERIFY2(index.data(Qt::FontRole).value<QFont>().bold() == best, qPrintable(what));
        QVERIFY2(index.data(Qt::BackgroundRole).isValid() == best, qPrintable(what));
      }
      QCOMPARE(Cell(window, row, StudyTableModel::kGapMean), shown.gapTexts[row]);
      QCOMPARE(Cell(window, row, StudyTableModel::kOptimumShare), shown.shareTexts[row]);
      QCOMPARE(Cell(window, row, StudyTableModel::kPValue),
               row == shown.reference ? QStringLiteral("odniesienie") : QStringLiteral("1"));
      QVERIFY2(Cell(window, row, StudyTableModel::kMeanSeconds) == decimals("0.250000"), qPrintable(what));
    }
  }
  // Every header says what its numbers are.
  for (int column = 0; column < StudyTableModel::kColumnCount; ++column) {
    QVERIFY(!window.sortedTable->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
  }
  // The CSV keeps its points, and marks both ties of each method.
  const QString csv = folder_.filePath(QStringLiteral("ties.csv"));
  answers_ = {csv};
  Click(window.exportCsv);
  const QString table = FileText(csv);
  for (const char* line : {"1,150,2,20,2,4,10,ga,2,0,101,0,101,101,101,1,0,1,1,1,0,0.250000,yes,,,,,\n",
                           "2,200,2,20,2,4,10,ga,2,0,101,1.4142135623730951,100,101,102,1,1.4142135623730951,0,1,2,0.5,"
                           "0.250000,yes,2,2,1.5,1,yes\n",
                           "1,150,2,20,2,4,10,hybrid,2,0,100,0,100,100,100,0,0,0,0,0,1,0.250000,yes,2,0,0,1,yes\n"}) {
    QVERIFY2(table.contains(QString::fromLatin1(line)), line);
  }
  QCOMPARE(table.count(QStringLiteral(",yes,")), 4);

  // Another study loaded: no table, no method to switch, empty charts, and
  // the bar back at the new study's count.
  QVERIFY(!window.gapChart->chart()->series().isEmpty());
  const QString otherPath = folder_.filePath(QStringLiteral("other.json"));
  WriteFile(otherPath, QStringLiteral(R"({"name": "inne", "replicates": 3, "methods": ["ga"],
    "configurations": [{"populationSize": 100, "generationCount": 2, "parentPoolSize": 20, "pmxFrom": 2,
                        "mutationPerMille": 10}],
    "instances": [{"random": {"jobCounts": [7, 8], "count": 2, "preset": 1, "seed": 5}}]})"));
  answers_ = {otherPath};
  Click(window.loadStudy);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Wczytano")), qPrintable(window.studyStatus->text()));
  QCOMPARE(window.sortedTable->rowCount(), 0);
  QCOMPARE(window.tableModel->Summary().rows.size(), std::size_t{0});
  QCOMPARE(window.tableMethod->count(), 0);
  QVERIFY(window.gapChart->chart()->series().isEmpty());
  QVERIFY(window.convergenceChart->chart()->series().isEmpty());
  QCOMPARE(window.plannedRuns->text(), Planned(QStringLiteral("1 × 4 × 3 = 12 przebiegów")));
  QCOMPARE(window.studyProgress->text(), QStringLiteral("0 / 12"));
  QCOMPARE(window.progressText->text(), QStringLiteral("Przebiegi: 0 z 12"));
}

// A study on an instance of 7 jobs, whose optimum is known, and one of 26,
// beyond the exact search: the note under the tabs names the second, whose
// gaps are to the best value found, and the box plot's axis says so; a
// study of the first alone shows no note.
void WindowStudyTest::GapsToTheBestFoundAreSaidUnderTheTabs() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  const QString studyPath = folder_.filePath(QStringLiteral("reach.json"));
  WriteFile(studyPath, QStringLiteral(R"({"name": "zasięg", "seed": 3, "replicates": 2,
    "methods": ["ga", "optimum"],
    "configurations": {"grid": {"populationSize": [100, 150], "generationCount": 2, "parentPoolSize": 20,
                                "pmxFrom": 2, "mutationPerMille": 10}},
    "instances": [{"random": {"jobCounts": [7, 26], "count": 1, "preset": 1, "seed": 5}}]})"));
  const ResolvedStudy study =
      ResolveStudy(ReadStudyFile(studyPath.toStdString()), QFileInfo(studyPath).absolutePath().toStdString());
  QCOMPARE(study.instances.size(), std::size_t{2});
  {
    ResultsWriter writer(DefaultResultsPath(studyPath.toStdString(), Shard{}), study);
    const StudyShape shape{2, 2, 2};
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < 2; ++i) {
        for (int r = 0; r < 2; ++r) {
          RunRecord record;
          record.study = writer.Fingerprint();
          record.key = {c, i, r};
          record.run = RunIndexOf(shape, record.key);
          record.seed = RunSeed(study.seed, c, i, r);
          record.ga = static_cast<float>((i == 0 ? 100 : 400) + 2 * c + r);
          if (i == 0) record.optimum = 100;  // out of reach at 26 jobs: none, and no error
          record.seconds = 0.25;
          writer.Append(record);
        }
      }
    }
  }
  answers_ = {studyPath};
  Click(window.loadStudy);
  QVERIFY(window.gapToBestFoundNote->isHidden());
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono: 8 przebiegów (8 wcześniej")),
           qPrintable(window.studyStatus->text()));

  const StudySummary library = SummarizeResultFiles({window.ResultsPath().toStdString()}).summary;
  QVERIFY(library.instances[1].gapToBestFound);
  QVERIFY(window.gapToBestFoundNote->isVisible());
  QCOMPARE(window.gapToBestFoundNote->text(),
           QString::fromUtf8("Odchylenie liczone od najlepszej znalezionej wartości (dokładne optimum poza zasięgiem) "
                             "na 1 z 2 zadań: ") +
               QString::fromStdString(library.instances[1].name));
  QCOMPARE(window.gapChart->chart()->axes(Qt::Vertical).front()->titleText(),
           QString::fromUtf8("Odchylenie od optimum lub od najlepszej znalezionej wartości [%]"));
  // Under the table, and under the chart when its tab is chosen.
  QCOMPARE(window.resultTabs->currentWidget(), window.configurationTable);
  const int noteTop = window.gapToBestFoundNote->mapTo(&window, QPoint(0, 0)).y();
  QVERIFY(noteTop >= window.resultTabs->mapTo(&window, QPoint(0, window.resultTabs->height())).y());
  QTabBar* tabs = window.resultTabs->tabBar();
  Click(tabs, tabs->tabRect(window.resultTabs->indexOf(window.gapChart)).center());
  QCOMPARE(window.resultTabs->currentWidget(), window.gapChart);
  QVERIFY(window.gapToBestFoundNote->isVisible());

  // A study whose gaps are all to the optimum clears the note.
  const QString basePath = folder_.filePath(QStringLiteral("base.json"));
  WriteFile(basePath, QStringLiteral(R"({"replicates": 1, "methods": ["ga", "optimum"],
    "configurations": [{"populationSize": 100, "generationCount": 2, "parentPoolSize": 20, "pmxFrom": 2}],
    "instances": [{"random": {"jobCounts": 7, "count": 1, "preset": 1, "seed": 5}}]})"));
  answers_ = {basePath};
  Click(window.loadStudy);
  QVERIFY(window.gapToBestFoundNote->isHidden());
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 30000);
  QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono: 1 przebiegów")),
           qPrintable(window.studyStatus->text()));
  QVERIFY(window.gapToBestFoundNote->isHidden());
  QCOMPARE(window.gapChart->chart()->axes(Qt::Vertical).front()->titleText(),
           QString::fromUtf8("Odchylenie od optimum [%]"));
}

// "Diagram CD…" on a finished study of three configurations on four
// instances: the SVG file is the library's diagram text of the table's
// method, byte for byte; a name ending in ".png" gets that drawing as a PNG
// picture of the drawing's size.
void WindowStudyTest::TheCriticalDifferenceDiagramIsSavedAsSvgAndPng() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QVERIFY(!window.exportDiagram->isEnabled());  // nothing run yet
  const QString studyPath = folder_.filePath(QStringLiteral("cd.json"));
  WriteFile(studyPath, QStringLiteral(R"({"name": "cd", "seed": 2, "replicates": 2,
    "methods": ["ga", "hybrid", "optimum"],
    "configurations": {"grid": {"populationSize": 100, "generationCount": 2, "parentPoolSize": 20,
                                "pmxFrom": 2, "mutationPerMille": [0, 10, 50]}},
    "instances": [{"random": {"jobCounts": 7, "count": 4, "preset": 1, "seed": 5}}]})"));
  const ResolvedStudy study =
      ResolveStudy(ReadStudyFile(studyPath.toStdString()), QFileInfo(studyPath).absolutePath().toStdString());
  {
    ResultsWriter writer(DefaultResultsPath(studyPath.toStdString(), Shard{}), study);
    const StudyShape shape{3, 4, 2};
    for (int c = 0; c < 3; ++c) {
      for (int i = 0; i < 4; ++i) {
        for (int r = 0; r < 2; ++r) {
          RunRecord record;
          record.study = writer.Fingerprint();
          record.key = {c, i, r};
          record.run = RunIndexOf(shape, record.key);
          record.seed = RunSeed(study.seed, c, i, r);
          // Configuration 2 the best on every instance, 0 the worst on most.
          record.ga = static_cast<float>(110 - 4 * c + ((i + r + c) % 3));
          record.hybrid = static_cast<float>(105 - c);
          record.optimum = 100;
          record.seconds = 0.25;
          writer.Append(record);
        }
      }
    }
  }
  answers_ = {studyPath};
  Click(window.loadStudy);
  QSignalSpy ended(&window, &StudyWindow::StudyEnded);
  Click(window.runStudy);
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
  QVERIFY(window.exportDiagram->isEnabled());

  const MergedResults library = SummarizeResultFiles({window.ResultsPath().toStdString()});
  const std::optional<CriticalDifferenceDiagram> diagram =
      StudyDiagram(library.study.configurations, library.compared, "ga", CaptionLanguage::polish);
  QVERIFY(diagram.has_value());
  QCOMPARE(diagram->labels.front(), std::string("0: mutacja 0‰"));
  const std::string expected = CriticalDifferenceSvg(*diagram);
  QCOMPARE(window.tableModel->ShownMethod(), std::string("ga"));

  const QString svgPath = folder_.filePath(QStringLiteral("cd.svg"));
  answers_ = {svgPath};
  Click(window.exportDiagram);
  QVERIFY(answers_.empty());
  QCOMPARE(window.studyStatus->text(), QStringLiteral("Zapisano %1").arg(svgPath));
  QCOMPARE(FileText(svgPath).toStdString(), expected);

  // The drawing's size, from the text's own width and height.
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral(R"re(<svg [^>]*width="([0-9.]+)" height="([0-9.]+)")re"))
          .match(QString::fromStdString(expected));
  QVERIFY(size.hasMatch());
  const QSize pixels(static_cast<int>(std::ceil(size.captured(1).toDouble())),
                     static_cast<int>(std::ceil(size.captured(2).toDouble())));
  const QString pngPath = folder_.filePath(QStringLiteral("cd.png"));
  answers_ = {pngPath};
  Click(window.exportDiagram);
  QCOMPARE(window.studyStatus->text(), QStringLiteral("Zapisano %1").arg(pngPath));
  QFile png(pngPath);
  QVERIFY(png.open(QIODevice::ReadOnly));
  QVERIFY(png.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
  png.close();
  const QImage picture(pngPath, "PNG");
  QVERIFY(!picture.isNull());
  QCOMPARE(picture.size(), pixels);
  // Drawn: lines and texts in black on the white ground.
  int dark = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
  }
  QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
  QCOMPARE(qGray(picture.pixel(0, 0)), 255);

  // The hybrid's diagram once the table shows the hybrid.
  ChooseTableMethod(window, QStringLiteral("hybryda"));
  if (QTest::currentTestFailed()) return;
  answers_ = {svgPath};
  Click(window.exportDiagram);
  QCOMPARE(FileText(svgPath).toStdString(),
           CriticalDifferenceSvg(*StudyDiagram(library.study.configurations, library.compared, "hybrid",
                                               CaptionLanguage::polish)));
}

SCHED_WINDOW_TEST_MAIN(WindowStudyTest)
#include "window_study_test.moc"
