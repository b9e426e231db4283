// The study window's charts and the convergence view as a reader meets them,
// driven through the window system: hints that say what to do where there is
// nothing to draw, exports only once there is a chart, legends that name the
// settings that differ, ten colours and more, axis titles with units, the
// method in the titles, and the numbers with the main window's decimal
// separator (a comma on a Polish desktop).

#include "app/conversions.h"
#include "app/result_text.h"
#include "ui/study/study_charts.h"
#include "ui/study/study_window.h"
#include "ui/tform1.h"
#include "ui/views/chart_support.h"
#include "ui/views/convergence_view.h"
#include "tests/file_answers.h"
#include "window_test_support.h"

#include <QAbstractAxis>
#include <QBoxPlotSeries>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>

#include <deque>
#include <set>

using namespace sched;

namespace {

QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

void ClickAt(QWidget* widget, QPoint at) {
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}

// Clicks into the field, selects what it holds and types `text` over it.
void Type(QWidget* field, const QString& text) {
  Click(field);
  QTRY_VERIFY(field->hasFocus());
  QWindow* window = WindowOf(field);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Delete);
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

// The texts of the chart's scene as they are drawn: title, axis titles and
// labels, legend.
QStringList SceneTexts(const QChartView* view) {
  QStringList texts;
  for (const QGraphicsItem* item : view->scene()->items()) {
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text != nullptr && text->isVisible()) {
      texts << text->toPlainText();
    }
  }
  return texts;
}

QStringList LegendTexts(const QChart* chart) {
  QStringList texts;
  for (const QLegendMarker* marker : chart->legend()->markers()) texts << marker->label();
  return texts;
}

QString AxisTitle(const QChart* chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart->axes(orientation);
  return axes.isEmpty() ? QString() : axes.front()->titleText();
}

}  // namespace

class WindowStudyChartsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ResetDecimalSeparator();
    // As the program starts: reals with the desktop's decimal symbol.
    SetDecimalSeparator(DecimalSeparatorFromSymbol(QLocale::system().decimalPoint().toStdString()));
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() {
    window_ = nullptr;
    form_.reset();
    fileAnswers_.reset();
  }

  void StudyChartsNameTheSettingsAndExportOnceDrawn();
  void ConvergenceWithoutRecordedGenerationsSaysWhatToDo();
  void ConvergenceViewExportsOnlyARun();

 private:
  // Badania › Badanie parametrów…, with the mouse; sets window_.
  void OpenStudyWindow() {
    TForm1& form = *form_;
    QTest::mouseClick(WindowOf(form.MainMenu1), Qt::LeftButton, {},
                      form.MainMenu1->mapTo(&form, form.MainMenu1->actionGeometry(form.Badania1->menuAction()).center()));
    QTRY_VERIFY_WITH_TIMEOUT(form.Badania1->isVisible(), 5000);
    QTest::mouseClick(form.Badania1->windowHandle(), Qt::LeftButton, {},
                      form.Badania1->actionGeometry(form.badanie1).center());
    QTRY_VERIFY(form.studyWindow != nullptr && form.studyWindow->isVisible());
    window_ = form.studyWindow;
    QVERIFY(ShowActive(*window_));
    fileAnswers_ = std::make_unique<FileAnswers>(answers_);
  }

  void ShowTab(int tab) {
    QTabBar* tabs = window_->resultTabs->tabBar();
    ClickAt(tabs, tabs->tabRect(tab).center());
    QCOMPARE(window_->resultTabs->currentIndex(), tab);
  }

  // Types a study of small random instances and runs it to its end.
  void RunStudy(const QString& population, const QString& pool, const QString& mutation, const QString& name) {
    StudyWindow& window = *window_;
    Type(window.populationSizeValues, population);
    Type(window.generationCountValues, QStringLiteral("3"));
    Type(window.parentPoolSizeValues, pool);
    Type(window.pmxFromValues, QStringLiteral("2"));
    Type(window.mutationPerMilleValues, mutation);
    Type(window.randomCount, QStringLiteral("1"));
    Type(window.randomJobCounts, QStringLiteral("7"));
    Type(window.randomSeed, QStringLiteral("5"));
    Type(window.replicates, QStringLiteral("3"));
    Type(window.threads, QStringLiteral("2"));
    answers_ = {folder_.filePath(name)};
    QSignalSpy ended(&window, &StudyWindow::StudyEnded);
    Click(window.runStudy);
    QTRY_VERIFY2_WITH_TIMEOUT(ended.count() == 1, qPrintable(window.studyStatus->text()), 60000);
    QVERIFY2(window.studyStatus->text().startsWith(QStringLiteral("Zakończono")),
             qPrintable(window.studyStatus->text()));
  }

  std::unique_ptr<TForm1> form_;
  StudyWindow* window_ = nullptr;
  std::deque<QString> answers_;
  std::unique_ptr<FileAnswers> fileAnswers_;
  QTemporaryDir folder_;
};

void WindowStudyChartsTest::StudyChartsNameTheSettingsAndExportOnceDrawn() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;

  // Before a run: each chart tab says to run the study, and there is
  // nothing to export.
  for (const int tab : {1, 2}) {
    ShowTab(tab);
    auto* view = qobject_cast<QChartView*>(window.resultTabs->currentWidget());
    QVERIFY(view != nullptr);
    const QString hint = ChartHint(view);
    QVERIFY2(hint.contains(QStringLiteral("„%1”").arg(window.runStudy->text())), qPrintable(hint));
    auto* label = view->findChild<QLabel*>(view->objectName() + QStringLiteral("Hint"));
    QVERIFY(label != nullptr && label->isVisible());
    QVERIFY(!view->chart()->isVisible());
    QVERIFY(!window.exportPng->isEnabled());
    QVERIFY(!window.exportSvg->isEnabled());
  }

  // 2 x 2 x 3 = 12 configurations: population, pool and mutation differ.
  RunStudy(QStringLiteral("150, 200"), QStringLiteral("20, 30"), QStringLiteral("0:50:25"),
           QStringLiteral("charts.json"));
  if (QTest::currentTestFailed()) return;
  QStringList expected;
  for (const int population : {150, 200}) {
    for (const int pool : {20, 30}) {
      for (const int mutation : {0, 25, 50}) {
        expected << QStringLiteral("populacja %1, pula %2, mutacja %3‰").arg(population).arg(pool).arg(mutation);
      }
    }
  }

  // The box plot: a box per configuration, named in the legend, the method
  // in the title, the gap's unit on its axis; exports once it is shown.
  ShowTab(1);
  QVERIFY(window.exportPng->isEnabled() && window.exportSvg->isEnabled());
  QChart* gap = window.gapChart->chart();
  QVERIFY(ChartHint(window.gapChart).isEmpty() && gap->isVisible());
  QCOMPARE(LegendTexts(gap), expected);
  QVERIFY2(gap->title().startsWith(QStringLiteral("GA:")), qPrintable(gap->title()));
  QCOMPARE(AxisTitle(gap, Qt::Vertical), QStringLiteral("Odchylenie od optimum [%]"));
  QVERIFY(AxisTitle(gap, Qt::Horizontal).startsWith(QStringLiteral("Konfiguracja")));

  // The convergence: a line per configuration in the same order, twelve
  // pens of which ten colours differ, and the two beyond ten differ in style.
  ShowTab(2);
  QVERIFY(window.exportPng->isEnabled() && window.exportSvg->isEnabled());
  QChart* convergence = window.convergenceChart->chart();
  QCOMPARE(LegendTexts(convergence), expected);
  QVERIFY2(convergence->title().startsWith(QStringLiteral("GA:")), qPrintable(convergence->title()));
  QVERIFY(AxisTitle(convergence, Qt::Horizontal).startsWith(QStringLiteral("Pokolenie")));
  QVERIFY(AxisTitle(convergence, Qt::Vertical).contains(QStringLiteral("Cmax")));
  std::set<QRgb> colours;
  std::set<std::pair<QRgb, int>> pens;
  for (QAbstractSeries* series : convergence->series()) {
    const QPen pen = qobject_cast<QLineSeries*>(series)->pen();
    colours.insert(pen.color().rgb());
    pens.insert({pen.color().rgb(), static_cast<int>(pen.style())});
  }
  QCOMPARE(colours.size(), std::size_t{10});
  QCOMPARE(pens.size(), std::size_t{12});
  // The box of a configuration has the colour of its line.
  const auto* firstBox = qobject_cast<QBoxPlotSeries*>(gap->series().value(0));
  QVERIFY(firstBox != nullptr);
  QCOMPARE(firstBox->boxSets().value(0)->pen().color().rgb(),
           qobject_cast<QLineSeries*>(convergence->series().value(0))->pen().color().rgb());
  for (int k = 0; k < 12; ++k) {  // and its legend entry that colour
    const QColor box = gap->legend()->markers().value(k)->brush().color();
    const QColor line = qobject_cast<QLineSeries*>(convergence->series().value(k))->pen().color();
    QVERIFY2(box.rgb() == line.rgb(), qPrintable(QString::number(k)));
  }

  // Numbers on the axes with the window's decimal separator: the gap axis
  // steps by less than one.
  const QString separator = QLocale::system().decimalPoint();
  if (qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("pl_PL"))) QCOMPARE(separator, QStringLiteral(","));
  const QString wrong = separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
  ShowTab(1);
  const auto* gapAxis = qobject_cast<QValueAxis*>(gap->axes(Qt::Vertical).value(0));
  QVERIFY(gapAxis != nullptr);
  QVERIFY2(gapAxis->tickInterval() < 1, qPrintable(QString::number(gapAxis->tickInterval())));
  const QRegularExpression fraction(QStringLiteral("^-?\\d+[.,]\\d+$"));
  QStringList fractions;
  for (const QString& text : SceneTexts(window.gapChart)) {
    if (fraction.match(text).hasMatch()) fractions << text;
  }
  QVERIFY2(!fractions.isEmpty(), qPrintable(SceneTexts(window.gapChart).join(QStringLiteral(" | "))));
  for (const QString& text : fractions) {
    QVERIFY2(text.contains(separator) && !text.contains(wrong), qPrintable(text));
  }

  // The table tab exports no picture; the charts' pictures are not blank.
  ShowTab(0);
  QVERIFY(!window.exportPng->isEnabled());
  ShowTab(2);
  const QString png = folder_.filePath(QStringLiteral("zbieznosc.png"));
  answers_ = {png};
  Click(window.exportPng);
  const QImage picture(png);
  QVERIFY(!picture.isNull());
  std::set<QRgb> shades;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) shades.insert(picture.pixel(x, y));
  }
  QVERIFY(shades.size() > 20);

  // tools/study-window-screenshot.sh: the window with its charts.
  if (const QString shot = qEnvironmentVariable("SCHED_STUDY_CHARTS_SCREENSHOT"); !shot.isEmpty()) {
    ShowTab(1);
    QVERIFY(window.grab().save(shot));
    ShowTab(2);
    QVERIFY(window.grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-convergence.png"))));
  }

  // Cleared (another study loaded): the hints again, no chart to export.
  ClearStudyCharts(*window.gapChart, *window.convergenceChart);
  for (QChartView* view : {window.gapChart, window.convergenceChart}) {
    QVERIFY(ChartHint(view).contains(QStringLiteral("„Uruchom”")));
    QVERIFY(!ShowsChart(view));
    QVERIFY(view->chart()->series().isEmpty());
  }
  ShowTab(1);
  QVERIFY(!window.exportPng->isEnabled() && !window.exportSvg->isEnabled());
}

// A study run without its generations recorded: the convergence tab says
// which box to tick, by its caption; the box plot is there.
void WindowStudyChartsTest::ConvergenceWithoutRecordedGenerationsSaysWhatToDo() {
  OpenStudyWindow();
  if (QTest::currentTestFailed()) return;
  StudyWindow& window = *window_;
  QVERIFY(window.recordGenerations->isChecked());
  ClickAt(window.recordGenerations, QPoint(8, window.recordGenerations->height() / 2));
  QTRY_VERIFY(!window.recordGenerations->isChecked());
  RunStudy(QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("0, 20"), QStringLiteral("bez.json"));
  if (QTest::currentTestFailed()) return;

  ShowTab(2);
  const QString hint = ChartHint(window.convergenceChart);
  QVERIFY2(hint.contains(QStringLiteral("Zaznacz „%1”").arg(window.recordGenerations->text())), qPrintable(hint));
  QVERIFY(window.convergenceChart->chart()->axes().isEmpty());
  QVERIFY(!window.convergenceChart->chart()->isVisible());
  QVERIFY(!window.exportPng->isEnabled() && !window.exportSvg->isEnabled());
  if (const QString shot = qEnvironmentVariable("SCHED_STUDY_CHARTS_SCREENSHOT"); !shot.isEmpty()) {
    QVERIFY(window.grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-hint.png"))));
  }
  // A click on the disabled button, or an export called anyway, writes no
  // blank picture.
  const QString png = folder_.filePath(QStringLiteral("pusty.png"));
  answers_ = {png};
  Click(window.exportPng);
  QVERIFY(!QFileInfo::exists(png));
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, ExportChartPng(*window.convergenceChart, png));
  QVERIFY(!QFileInfo::exists(png));
  answers_.clear();

  ShowTab(1);
  QVERIFY(ChartHint(window.gapChart).isEmpty());
  QCOMPARE(LegendTexts(window.gapChart->chart()), QStringList({QStringLiteral("mutacja 0‰"), QStringLiteral("mutacja 20‰")}));
  QVERIFY(window.exportPng->isEnabled());
}

// Widok › Zbieżność before and after a run of the genetic algorithm.
void WindowStudyChartsTest::ConvergenceViewExportsOnlyARun() {
  TForm1& form = *form_;
  const auto chooseView = [&] {
    QMenuBar* bar = form.MainMenu1;
    ClickAt(bar, bar->actionGeometry(form.Widok1->menuAction()).center());
    QTRY_VERIFY(form.Widok1->isVisible());
    ClickAt(form.Widok1, form.Widok1->actionGeometry(form.zbieznosc1).center());
    QTRY_VERIFY(!form.Widok1->isVisible());
  };
  chooseView();
  auto* view = form.findChild<ConvergenceView*>(QStringLiteral("Zbieznosc"));
  QVERIFY(view != nullptr && QTest::qWaitForWindowExposed(view));
  QVERIFY(!view->zbieznoscPng->isEnabled() && !view->zbieznoscSvg->isEnabled());
  QVERIFY(ChartHint(view->zbieznoscWykres).contains(QStringLiteral("„Oblicz”")));
  QVERIFY(!view->chart->isVisible());

  Click(form.Button1);
  QTRY_VERIFY_WITH_TIMEOUT(view->zbieznoscPng->isEnabled(), 20000);
  QVERIFY(view->zbieznoscSvg->isEnabled());
  QVERIFY(ChartHint(view->zbieznoscWykres).isEmpty() && view->chart->isVisible());
  QVERIFY(view->chart->title().contains(QStringLiteral("Algorytm genetyczny")));
  QVERIFY(view->osPokolenie->titleText().startsWith(QStringLiteral("Pokolenie")));
  QCOMPARE(view->osCmax->titleText(), QStringLiteral("Cmax"));
  // Its lines in the program's palette, each in its own colour.
  std::set<QRgb> colours;
  for (QAbstractSeries* series : view->chart->series()) {
    const QColor colour = qobject_cast<QLineSeries*>(series)->pen().color();
    bool inPalette = false;
    for (int i = 0; i < kSeriesColours; ++i) inPalette = inPalette || SeriesColour(i) == colour;
    QVERIFY(inPalette);
    colours.insert(colour.rgb());
  }
  QCOMPARE(colours.size(), static_cast<std::size_t>(view->chart->series().size()));
}

SCHED_WINDOW_TEST_MAIN(WindowStudyChartsTest)
#include "window_study_charts_test.moc"
