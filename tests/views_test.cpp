// The result views of the "Widok" menu as a user drives them: the commands
// run from their buttons, the views opened from the menu, choices made with
// the keyboard and the mouse, all through the window system. Each view is
// checked against what the window shows and against the makespan rule.

#include "app/computing_time.h"
#include "app/method_comparison.h"
#include "app/instance_file.h"
#include "app/program_state.h"
#include "app/readable_numbers.h"
#include "app/jobs_fingerprint.h"
#include "app/result_text.h"
#include "app/shown_result_list.h"
#include "app/shown_results.h"
#include "app/text_table.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"
#include "ui/tform1.h"
#include "ui/views/comparison_view.h"
#include "ui/views/convergence_view.h"
#include "ui/views/instance_view.h"
#include "ui/views/schedule_view.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/views/view_export.h"
#include "ui/views/view_words.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <map>
#include <memory>

namespace sched {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Number(Extended value) { return Text(FormatNumber(value)); }

// Where a widget's point lies in its top-level window.
QPoint InWindow(const QWidget* widget, QPoint point) { return widget->mapTo(widget->window(), point); }

// A left click on the widget, delivered to its window.
void Click(QWidget* widget, QPoint point) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, point));
}

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Types the text into the window, key by key.
void Type(QWidget* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// The mouse moved over the point of a chart that shows `value` of `series`.
void Hover(QChartView* view, QPointF value, QAbstractSeries* series) {
  const QPointF scenePoint = view->chart()->mapToScene(view->chart()->mapToPosition(value, series));
  const QPoint point = view->viewport()->mapTo(view->window(), view->mapFromScene(scenePoint));
  QTest::mouseMove(view->window()->windowHandle(), point);
  QCoreApplication::processEvents();
}

// The window made active, as the window system does when it is clicked.
bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// How many different colours a picture holds.
int Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

// The series of a chart named `name`, or null.
template <typename Series>
Series* FindSeries(QChart* chart, const QString& name) {
  for (QAbstractSeries* series : chart->series()) {
    if (series->objectName() == name) return qobject_cast<Series*>(series);
  }
  return nullptr;
}

QStringList SeriesNames(QChart* chart) {
  QStringList names;
  for (QAbstractSeries* series : chart->series()) names << series->objectName();
  return names;
}

// The label of the main window that shows each method's Cmax.
const std::map<ShownMethod, const char*> kCmaxLabel = {
    {ShownMethod::heuristic, "HCmax"}, {ShownMethod::gaBest, "GCmax"}, {ShownMethod::gaSecond, "G2Cmax"},
    {ShownMethod::gaPool, "G3Cmax"},   {ShownMethod::gaLast, "G4Cmax"}, {ShownMethod::hybrid, "SGCmax"},
    {ShownMethod::optimum, "PZCmax"},
};

// A table's texts as its widget shows them.
QList<QStringList> Cells(const QTableWidget* table) {
  QList<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < table->columnCount(); ++c) row << (table->item(r, c) ? table->item(r, c)->text() : QString());
    rows << row;
  }
  return rows;
}

int Column(const QTableWidget* table, const QString& caption) {
  for (int c = 0; c < table->columnCount(); ++c) {
    if (table->horizontalHeaderItem(c)->text() == caption) return c;
  }
  return -1;
}

QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot read %1>").arg(path);
  return QString::fromUtf8(file.readAll());
}

}  // namespace

class ViewsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<ErrorRecorder> errors_;  // no test expects an error box but where it says so

  QString Label(const char* name) const { return form_->findChild<QLabel*>(name)->text(); }

  // Widok › item, with the mouse, through the window system.
  void ChooseView(QAction* item) {
    QMenuBar* bar = form_->MainMenu1;
    Click(bar, bar->actionGeometry(form_->Widok1->menuAction()).center());
    QTRY_VERIFY(form_->Widok1->isVisible());
    Click(form_->Widok1, form_->Widok1->actionGeometry(item).center());
    QTRY_VERIFY(!form_->Widok1->isVisible());
  }

  template <typename View>
  View* OpenView(QAction* item, const char* name) {
    ChooseView(item);
    View* view = form_->findChild<View*>(name);
    if (view == nullptr || !QTest::qWaitForWindowExposed(view)) return nullptr;
    return view;
  }

  // Types `text` into a field, replacing its text, and leaves it with `leave`
  // (Tab or Shift+Tab: onto a button, not onto an empty job field).
  void Enter(QLineEdit* field, const QString& text, Qt::Key leave) {
    QVERIFY(Activate(form_.get()));
    Click(field);
    Key(form_.get(), Qt::Key_A, Qt::ControlModifier);
    Type(form_.get(), text);
    Key(form_.get(), leave);
    QCoreApplication::processEvents();
  }

  void RunMain() {
    Click(form_->Button1);
    QCoreApplication::processEvents();
  }
  void RunSearch() {
    Click(form_->Button2);
    QCoreApplication::processEvents();
  }

  // The chooser's entry of `method` made current with the keyboard: the
  // buddy's shortcut gives it the focus, the arrow keys move.
  void Choose(QComboBox* chooser, Qt::Key shortcut, const QVariant& method) {
    QWidget* view = chooser->window();
    QVERIFY(Activate(view));
    Key(view, shortcut, Qt::AltModifier);
    QTRY_VERIFY(chooser->hasFocus());
    const int target = method.isValid() ? chooser->findData(method) : 0;
    QVERIFY(target >= 0);
    while (chooser->currentIndex() < target) Key(view, Qt::Key_Down);
    while (chooser->currentIndex() > target) Key(view, Qt::Key_Up);
    QCOMPARE(chooser->currentIndex(), target);
  }

  // The bars the schedule view draws for row r, checked against the makespan
  // rule; returns the last bar's end.
  void CheckRow(ScheduleView* view, std::size_t r, const ShownResult& expected) {
    QVERIFY(r < view->Rows().size());
    const ScheduleView::Row& row = view->Rows()[r];
    QCOMPARE(row.result.method, expected.method);
    const std::vector<int>& order = expected.row.order;
    QCOMPARE(row.series.size(), order.size());
    float previous = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
      // The completion of the first k+1 jobs is the makespan of that prefix.
      const float completion = MakespanOfSequence(expected.instance, order.data(), static_cast<int>(k) + 1);
      const QLineSeries* upper = row.series[k]->upperSeries();
      const QLineSeries* lower = row.series[k]->lowerSeries();
      QCOMPARE(upper->count(), 2);
      QCOMPARE(upper->at(0).x(), static_cast<double>(previous));
      QCOMPARE(upper->at(1).x(), static_cast<double>(completion));
      QCOMPARE(lower->at(0).x(), upper->at(0).x());
      QCOMPARE(lower->at(1).x(), upper->at(1).x());
      // The job as its fields name it: job 3 of an order is a4, b4.
      QCOMPARE(row.series[k]->name(), QStringLiteral("zadanie %1").arg(order[k] + 1));
      previous = completion;
    }
    // The last bar ends at the Cmax the main window shows, bit for bit.
    const double end = row.series.back()->upperSeries()->at(1).x();
    QCOMPARE(static_cast<float>(end), expected.row.cmax);
    QCOMPARE(static_cast<double>(static_cast<float>(end)), end);
    QCOMPARE(Number(static_cast<float>(end)), Label(kCmaxLabel.at(expected.method)));
  }

 private slots:
  void init() {
    ResetDecimalSeparator();
    errors_ = std::make_unique<ErrorRecorder>();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() {
    SetFileChooser({});
    form_.reset();
    const QStringList errors = errors_->Texts();
    errors_.reset();
    QCOMPARE(errors, QStringList());
  }

  void viewMenuStandsBetweenOptionsAndInfo() {
    QStringList bar;
    for (QAction* action : form_->MainMenu1->actions()) bar << action->text();
    QCOMPARE(bar, (QStringList{"&Plik", "Opcje", "&Widok", "&Badania", "Info"}));
    QStringList items;
    for (QAction* action : form_->Widok1->actions()) items << action->objectName() + "=" + action->text();
    QCOMPARE(items, (QStringList{"zbieznosc1=Zbieżność", "harmonogram1=Harmonogram", "instancja1=Instancja",
                                 "porownanie1=Porównanie metod"}));
    QCOMPARE(form_->Widok1->objectName(), "Widok1");
  }

  // Each item opens its own window, not modal, with a name on the window and
  // on every control; choosing it again raises the same window.
  void eachItemOpensOneNamedWindow() {
    struct Case {
      QAction* item;
      const char* window;
      QStringList controls;
    };
    const Case cases[] = {
        {form_->zbieznosc1, "Zbieznosc",
         {"zbieznoscWykres", "zbieznoscUwaga", "zbieznoscWartosc", "zbieznoscPng", "zbieznoscSvg"}},
        {form_->harmonogram1, "Harmonogram",
         {"harmonogramWynikOpis", "harmonogramWynik1", "harmonogramWynik2Opis", "harmonogramWynik2",
          "harmonogramUwaga", "harmonogramWykres", "harmonogramWartosc", "harmonogramPng", "harmonogramSvg"}},
        {form_->instancja1, "Instancja", {"instancjaUwaga", "instancjaTabela", "instancjaKopiuj", "instancjaCsv"}},
        {form_->porownanie1, "Porownanie",
         {"porownanieUwaga", "porownanieTabela", "porownanieKopiuj", "porownanieCsv"}},
    };
    for (const Case& c : cases) {
      ChooseView(c.item);
      auto* view = form_->findChild<ResultView*>(c.window);
      QVERIFY2(view != nullptr, c.window);
      QTRY_VERIFY(view->isVisible());
      QVERIFY(view->isWindow());
      QVERIFY(!view->isModal());
      QVERIFY(!view->windowTitle().isEmpty());
      for (const QString& name : c.controls) QVERIFY2(view->findChild<QWidget*>(name) != nullptr, qPrintable(name));
      const QList<QWidget*> unnamed = [&] {
        QList<QWidget*> list;
        for (QWidget* child : view->findChildren<QWidget*>()) {
          const bool control = qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child) ||
                               qobject_cast<QComboBox*>(child) || qobject_cast<QTableWidget*>(child) ||
                               qobject_cast<QChartView*>(child);
          if (control && child->objectName().isEmpty()) list << child;
        }
        return list;
      }();
      QVERIFY(unnamed.isEmpty());
      // The main window stays usable: the view is not modal.
      QVERIFY(form_->isEnabled());
      // Closed by the window system, then chosen again.
      QCloseEvent close;
      QCoreApplication::sendEvent(view->windowHandle(), &close);
      QTRY_VERIFY(!view->isVisible());
      ChooseView(c.item);
      QTRY_VERIFY(view->isVisible());
      QCOMPARE(form_->findChildren<ResultView*>(c.window).size(), 1);
    }
  }

  void convergenceDrawsTheGenerationRecord() {
    RunMain();
    auto* view = OpenView<ConvergenceView>(form_->zbieznosc1, "Zbieznosc");
    QVERIFY(view != nullptr);
    const GenerationLog& log = form_->shownResults.generationLog;
    QCOMPARE(static_cast<int>(log.size()), form_->state.gaSettings.generationCount + 1);
    struct Line {
      const char* name;
      double (*value)(const GenerationRecord&);
    };
    const Line lines[] = {
        {"najlepszy", [](const GenerationRecord& r) { return static_cast<double>(r.best); }},
        {"sredni", [](const GenerationRecord& r) { return static_cast<double>(r.mean); }},
        {"najgorszy", [](const GenerationRecord& r) { return static_cast<double>(r.worst); }},
    };
    for (const Line& line : lines) {
      auto* series = FindSeries<QLineSeries>(view->chart, line.name);
      QVERIFY2(series != nullptr, line.name);
      QCOMPARE(series->count(), static_cast<int>(log.size()));
      for (int g = 0; g < series->count(); ++g) {
        QCOMPARE(series->at(g).x(), static_cast<double>(g));
        QCOMPARE(series->at(g).y(), line.value(log[static_cast<std::size_t>(g)]));
      }
    }
    // The best of the last generation is the best record the window shows.
    QCOMPARE(Number(log.back().best), Label("GCmax"));
    QCOMPARE(Number(log.back().worst), Label("G4Cmax"));

    // Level lines of the heuristic and the hybrid; no optimum before a search.
    QCOMPARE(SeriesNames(view->chart),
             (QStringList{"najlepszy", "sredni", "najgorszy", "heurystyka", "hybryda"}));
    const auto level = [&](const char* name) {
      auto* series = FindSeries<QLineSeries>(view->chart, name);
      return series != nullptr && series->count() == 2 && series->at(0).y() == series->at(1).y()
                 ? Number(static_cast<float>(series->at(0).y()))
                 : QStringLiteral("<no level %1>").arg(name);
    };
    QCOMPARE(level("heurystyka"), Label("HCmax"));
    QCOMPARE(level("hybryda"), Label("SGCmax"));
    QVERIFY(view->zbieznoscUwaga->text().contains("optimum (brak wyniku)"));

    // Axes with their titles, and a legend.
    const auto axes = view->chart->axes();
    QCOMPARE(axes.size(), 2);
    QCOMPARE(axes[0]->titleText(), "Pokolenie (0: populacja początkowa)");
    QCOMPARE(axes[1]->titleText(), "Cmax");
    QCOMPARE(qobject_cast<QValueAxis*>(axes[0])->max(), static_cast<double>(form_->state.gaSettings.generationCount));
    QVERIFY(view->chart->legend()->isVisible());

    // A search on the same jobs, with the view open, adds the optimum.
    RunSearch();
    QCOMPARE(level("optimum"), Label("PZCmax"));

    // Other jobs: the genetic algorithm's run no longer matches the search.
    Enter(form_->a1, "400", Qt::Key_Backtab);
    RunMain();
    QCOMPARE(FindSeries<QLineSeries>(view->chart, "optimum"), nullptr);
    QVERIFY(view->zbieznoscUwaga->text().contains("optimum (wynik dla innych zadań)"));
    QCOMPARE(level("heurystyka"), Label("HCmax"));
    QCOMPARE(FindSeries<QLineSeries>(view->chart, "najlepszy")->at(0).y(),
             static_cast<double>(form_->shownResults.generationLog.front().best));
  }

  // Anywhere on the plot, on a line or between lines, the values of the
  // nearest generation.
  void convergenceShowsTheValuesUnderTheMouse() {
    RunMain();
    auto* view = OpenView<ConvergenceView>(form_->zbieznosc1, "Zbieznosc");
    QVERIFY(view != nullptr);
    const GenerationLog& log = form_->shownResults.generationLog;
    auto* worst = FindSeries<QLineSeries>(view->chart, "najgorszy");
    auto* best = FindSeries<QLineSeries>(view->chart, "najlepszy");
    const auto* cmax = qobject_cast<QValueAxis*>(view->chart->axes(Qt::Vertical).value(0));
    QVERIFY(worst != nullptr && best != nullptr && cmax != nullptr);
    const qreal middle = (cmax->min() + cmax->max()) / 2;
    struct Case {
      QPointF value;
      int generation;
    };
    const Case cases[] = {
        {worst->at(10), 10}, {worst->at(3), 3}, {best->at(0), 0}, {{7.3, middle}, 7}, {{19.6, cmax->max()}, 20},
    };
    for (const Case& c : cases) {
      const GenerationRecord& record = log[static_cast<std::size_t>(c.generation)];
      Hover(view->zbieznoscWykres, c.value, worst);
      QCOMPARE(view->zbieznoscWartosc->text(), QStringLiteral("pokolenie %1: najlepszy %2, średni %3, najgorszy %4")
                                                   .arg(c.generation)
                                                   .arg(Number(record.best), Number(record.mean),
                                                        Number(record.worst)));
    }
  }

  void scheduleBarsFollowTheMakespanRule() {
    RunMain();
    RunSearch();
    auto* view = OpenView<ScheduleView>(form_->harmonogram1, "Harmonogram");
    QVERIFY(view != nullptr);
    // The genetic algorithm's best first, nothing below it.
    QCOMPARE(view->harmonogramWynik1->currentData().toInt(), static_cast<int>(ShownMethod::gaBest));
    QCOMPARE(view->harmonogramWynik2->currentText(), "brak");
    QCOMPARE(view->harmonogramWynik1->count(), 7);
    QCOMPARE(view->Rows().size(), std::size_t{1});

    // Every shown result, chosen in turn.
    for (const ShownResult& result : ShownResultList(form_->shownResults)) {
      Choose(view->harmonogramWynik1, Qt::Key_W, static_cast<int>(result.method));
      QCOMPARE(view->Rows().size(), std::size_t{1});
      CheckRow(view, 0, result);
      const auto* time = qobject_cast<QValueAxis*>(view->chart->axes(Qt::Horizontal).value(0));
      QVERIFY(time != nullptr);
      QCOMPARE(time->min(), 0.0);
      QCOMPARE(time->max(), static_cast<double>(result.row.cmax));
    }

    // Two results on one time scale: the last record above the optimum.
    const auto last = FindShownResult(form_->shownResults, ShownMethod::gaLast);
    const auto optimum = FindShownResult(form_->shownResults, ShownMethod::optimum);
    Choose(view->harmonogramWynik1, Qt::Key_W, static_cast<int>(ShownMethod::gaLast));
    Choose(view->harmonogramWynik2, Qt::Key_P, static_cast<int>(ShownMethod::optimum));
    QCOMPARE(view->Rows().size(), std::size_t{2});
    CheckRow(view, 0, *last);
    CheckRow(view, 1, *optimum);
    const auto* time = qobject_cast<QValueAxis*>(view->chart->axes(Qt::Horizontal).value(0));
    QCOMPARE(time->max(), static_cast<double>(std::max(last->row.cmax, optimum->row.cmax)));
    // The first row stands above the second.
    QVERIFY(view->Rows()[0].series[0]->lowerSeries()->at(0).y() >
            view->Rows()[1].series[0]->upperSeries()->at(0).y());
    Choose(view->harmonogramWynik2, Qt::Key_P, QVariant());
    QCOMPARE(view->Rows().size(), std::size_t{1});
  }

  void hoveringABarShowsItsTimes() {
    RunMain();
    auto* view = OpenView<ScheduleView>(form_->harmonogram1, "Harmonogram");
    QVERIFY(view != nullptr);
    const ScheduleView::Row& row = view->Rows().at(0);
    for (const std::size_t k : {std::size_t{0}, std::size_t{4}, row.bars.size() - 1}) {
      const ScheduleBar& bar = row.bars[k];
      QAreaSeries* series = row.series[k];
      const QPointF centre((series->upperSeries()->at(0).x() + series->upperSeries()->at(1).x()) / 2,
                           (series->upperSeries()->at(0).y() + series->lowerSeries()->at(0).y()) / 2);
      Hover(view->harmonogramWykres, centre, series);
      const Extended p = static_cast<Extended>(bar.completion) - static_cast<Extended>(bar.start);
      QTRY_COMPARE(view->harmonogramWartosc->text(),
                   QStringLiteral("AG: najlepszy osobnik, zadanie %1 (a%1, b%1; numer w kolejności %2), %3. z kolei: "
                                  "S = %4, p = %5, C = %6")
                       .arg(bar.job + 1)
                       .arg(bar.job)
                       .arg(k + 1)
                       .arg(Number(bar.start), Number(p), Number(bar.completion)));
    }
    // The first job runs for its base time.
    QCOMPARE(row.bars[0].start, 0.0f);
    QCOMPARE(row.bars[0].completion, form_->state.jobInstance.baseTime[row.bars[0].job]);
  }

  // An instance of both variant kinds, as an instance file gives it (the
  // fields show a and b): job 1 is released long after the others end, so
  // the machine idles before it whatever the order.
  void MakeVariantInstance() {
    JobInstance& jobs = form_->state.jobInstance;
    jobs.kind = InstanceKind::releaseAndBounded;
    for (int i = 0; i < jobs.jobCount; ++i) jobs.releaseTime[i] = static_cast<float>(25 * i);
    jobs.releaseTime[1] = 6000;
    jobs.shorteningStart = 300;
    jobs.shorteningEnd = 2500.5f;
  }

  void variantScheduleShowsIdleTimeAndTheShorteningWindow() {
    MakeVariantInstance();
    RunMain();
    auto* view = OpenView<ScheduleView>(form_->harmonogram1, "Harmonogram");
    QVERIFY(view != nullptr);
    const ShownResult best = *FindShownResult(form_->shownResults, ShownMethod::gaBest);
    QCOMPARE(best.instance.kind, InstanceKind::releaseAndBounded);
    const ScheduleView::Row& row = view->Rows().at(0);
    const std::vector<int>& order = best.row.order;
    QCOMPARE(row.series.size(), order.size());
    float previous = 0;
    int gaps = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
      // Each bar from max(previous end, r) to the variant makespan of the prefix.
      const float release = best.instance.releaseTime[order[k]];
      const float start = previous < release ? release : previous;
      const float completion = VariantMakespanOfSequence(best.instance, order.data(), static_cast<int>(k) + 1);
      QCOMPARE(row.series[k]->upperSeries()->at(0).x(), static_cast<double>(start));
      QCOMPARE(row.series[k]->upperSeries()->at(1).x(), static_cast<double>(completion));
      // A hatched gap exactly where the machine waits, and nowhere else.
      auto* gap = FindSeries<QAreaSeries>(view->chart, QStringLiteral("bezczynnosc_0_%1").arg(k));
      QCOMPARE(gap != nullptr, start > previous);
      if (gap != nullptr) {
        ++gaps;
        QCOMPARE(gap->upperSeries()->at(0).x(), static_cast<double>(previous));
        QCOMPARE(gap->upperSeries()->at(1).x(), static_cast<double>(start));
        QCOMPARE(gap->brush().style(), Qt::BDiagPattern);
      }
      previous = completion;
    }
    QVERIFY(gaps >= 1);
    QCOMPARE(previous, best.row.cmax);
    QCOMPARE(Number(previous), Label("GCmax"));

    // d and D as dashed lines across the row, within the time axis.
    for (const auto& [name, time] : {std::pair{"znacznik_d_0", 300.0}, std::pair{"znacznik_D_0", 2500.5}}) {
      auto* line = FindSeries<QLineSeries>(view->chart, QString::fromLatin1(name));
      QVERIFY2(line != nullptr, name);
      QCOMPARE(line->count(), 2);
      QCOMPARE(line->at(0).x(), time);
      QCOMPARE(line->at(1).x(), time);
      QCOMPARE(line->pen().style(), Qt::DashLine);
    }
    QVERIFY(view->harmonogramUwaga->text().contains("Rodzaj instancji: terminy dostępności + ograniczone skracanie."));
    QVERIFY(view->harmonogramUwaga->text().contains("zakreskowany odcinek to bezczynność maszyny"));

    // Hovering the wait before job 2 (released at 6000) says how long it is.
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (order[k] != 1) continue;
      const ScheduleBar& bar = row.bars[k];
      QAreaSeries* gap = FindSeries<QAreaSeries>(view->chart, QStringLiteral("bezczynnosc_0_%1").arg(k));
      QVERIFY(gap != nullptr);
      const QPointF centre((bar.ready + bar.start) / 2.0, gap->upperSeries()->at(0).y() - 0.01);
      Hover(view->harmonogramWykres, centre, gap);
      QTRY_COMPARE(view->harmonogramWartosc->text(),
                   QStringLiteral("AG: najlepszy osobnik: maszyna czeka od %1 do %2 (%3) na termin dostępności "
                                  "r = %2 zadania 2 (numer w kolejności 1)")
                       .arg(Number(bar.ready), Number(6000.0f), Number(bar.Idle())));
    }
  }

  void variantInstanceTableAndComparisonNameTheKind() {
    MakeVariantInstance();
    RunMain();
    auto* table = OpenView<InstanceView>(form_->instancja1, "Instancja");
    QVERIFY(table != nullptr);
    const QTableWidget* cells = table->instancjaTabela;
    QStringList header;
    for (int c = 0; c < cells->columnCount(); ++c) header << cells->horizontalHeaderItem(c)->text();
    QCOMPARE(header, (QStringList{"Zadanie", "Nr w kolejnościach", "Pola", "a", "b", "r", "d", "D", "b w setnych",
                                  "b/a", "Miejsce w kolejności heurystyki"}));
    const QString comma = QString(QChar(static_cast<char16_t>(DecimalSeparator())));
    for (int i = 0; i < cells->rowCount(); ++i) {
      QCOMPARE(cells->item(i, 5)->text(), Text(ShortText(form_->state.jobInstance.releaseTime[i], DecimalSeparator())));
      QCOMPARE(cells->item(i, 6)->text(), "300");
      QCOMPARE(cells->item(i, 7)->text(), QStringLiteral("2500%1").arg(comma) + "5");
    }
    QCOMPARE(cells->item(1, 5)->text(), "6000");
    QVERIFY(table->instancjaUwaga->text().contains("Rodzaj instancji: terminy dostępności + ograniczone skracanie."));

    auto* comparison = OpenView<ComparisonView>(form_->porownanie1, "Porownanie");
    QVERIFY(comparison != nullptr);
    const int kind = Column(comparison->porownanieTabela, "Rodzaj instancji");
    QCOMPARE(kind, 1);
    for (const QStringList& row : Cells(comparison->porownanieTabela)) {
      QCOMPARE(row[kind], "terminy dostępności + ograniczone skracanie");
    }
  }

  void instanceTableShowsTheJobs() {
    auto* view = OpenView<InstanceView>(form_->instancja1, "Instancja");
    QVERIFY(view != nullptr);
    const QTableWidget* table = view->instancjaTabela;
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c) header << table->horizontalHeaderItem(c)->text();
    QCOMPARE(header, (QStringList{"Zadanie", "Nr w kolejnościach", "Pola", "a", "b", "b w setnych", "b/a",
                                  "Miejsce w kolejności heurystyki"}));
    // The default rates in hundredths, as typed into the b fields.
    const QStringList hundredths = {"6", "2", "4.5", "3", "3", "5.6", "8.654", "0.6", "6.456", "4"};
    const auto expectRows = [&](int n, const std::vector<int>& heuristic) {
      const QList<QStringList> cells = Cells(table);
      QCOMPARE(cells.size(), n);
      for (int i = 0; i < n; ++i) {
        const float a = form_->state.jobInstance.baseTime[i];
        const float b = form_->state.jobInstance.shorteningRate[i];
        QString place;
        for (std::size_t k = 0; k < heuristic.size(); ++k) {
          if (heuristic[k] == i) place = QString::number(k + 1);
        }
        QCOMPARE(cells[i], (QStringList{QString::number(i + 1), QString::number(i), QStringLiteral("a%1, b%1").arg(i + 1),
                                        Text(ShortText(a, DecimalSeparator())), Text(ShortText(b, DecimalSeparator())),
                                        hundredths[i], Text(RatioText(static_cast<Extended>(b) / a, DecimalSeparator())),
                                        place}));
        // The exact values one hover away.
        const QString shownB = Text(ShortText(b, DecimalSeparator()));
        QCOMPARE(table->item(i, 4)->toolTip(), shownB == Number(b) ? QString() : Number(b));
        QCOMPARE(table->item(i, 6)->toolTip(), Number(static_cast<Extended>(b) / a));
      }
    };
    // Before any command: the default jobs, no heuristic yet.
    expectRows(10, {});
    QCOMPARE(table->item(0, 3)->text(), "380");
    QCOMPARE(table->item(0, 4)->text(), "0.06");
    QCOMPARE(table->item(0, 4)->toolTip(), "0.0599999986588955");
    QCOMPARE(table->item(0, 6)->text(), "1.579E-4");
    QCOMPARE(table->item(7, 6)->text(), "9.677E-6");

    // The heuristic's order 7 3 1 4 9 2 5 8 0 6 once it has run.
    RunMain();
    expectRows(10, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6});

    // A cell cannot be edited.
    QTest::mouseDClick(view->windowHandle(), Qt::LeftButton, {},
                       InWindow(table->viewport(), table->visualItemRect(table->item(1, 3)).center()));
    Type(view, "5");
    Key(view, Qt::Key_Return);
    QCOMPARE(table->item(1, 3)->text(), "320");
    QCOMPARE(form_->state.jobInstance.baseTime[1], 320.0f);

    // Six jobs, typed into the main window: the table follows; the shown
    // heuristic belongs to other jobs.
    Enter(form_->MaskEdit1, "6", Qt::Key_Tab);
    QTRY_COMPARE(table->rowCount(), 6);
    expectRows(6, {});
    QVERIFY(view->instancjaUwaga->text().contains("obliczono dla innych zadań"));
    RunMain();
    expectRows(6, {3, 1, 4, 2, 5, 0});
  }

  void instanceTableCopiesAsTabSeparatedText() {
    RunMain();
    auto* view = OpenView<InstanceView>(form_->instancja1, "Instancja");
    QVERIFY(view != nullptr);
    QTableWidget* table = view->instancjaTabela;
    const TextTable shown = view->instancjaTabela->Table();
    QCOMPARE(static_cast<int>(shown.rows.size()), 10);

    // "Kopiuj tabelę": every row.
    QApplication::clipboard()->clear();
    Click(view->instancjaKopiuj);
    QCOMPARE(QApplication::clipboard()->text(), Text(TabText(shown)));
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 11);
    // Copies take the exact values, not the rounded texts shown.
    QCOMPARE(lines[1],
             "1\t0\ta1, b1\t380\t0.0599999986588955\t6\t" + Number(0.0599999986588954925537109375L / 380) + "\t9");

    // Ctrl+C on a selected row: the header and that row.
    QApplication::clipboard()->clear();
    Click(table->viewport(), table->visualItemRect(table->item(3, 0)).center());
    Key(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Text(TabText({shown.header, {shown.rows[3]}, {shown.exact[3]}})));
    QVERIFY(QApplication::clipboard()->text().contains("\t0.0299999993294477\t"));
    // Ctrl+A, Ctrl+C: everything.
    Key(view, Qt::Key_A, Qt::ControlModifier);
    Key(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Text(TabText(shown)));
  }

  void jobFieldsShowTheirWholeTextAsTooltip() {
    Click(form_->losuj);
    for (int entry = 0; entry < 2 * kMaxJobs; ++entry) {
      LabeledEdit* field = form_->JobField(entry);
      QCOMPARE(field->toolTip(), field->text());
    }
    QVERIFY(form_->b1->text().size() > 4);  // wider than the field shows
    Click(form_->a2);
    Key(form_.get(), Qt::Key_A, Qt::ControlModifier);
    Type(form_.get(), "123.25");
    QCOMPARE(form_->a2->toolTip(), "123.25");
    Key(form_.get(), Qt::Key_Backspace);
    QCOMPARE(form_->a2->toolTip(), "123.2");
  }

  void comparisonShowsGapsAndTheBest() {
    RunMain();
    auto* view = OpenView<ComparisonView>(form_->porownanie1, "Porownanie");
    QVERIFY(view != nullptr);
    QTableWidget* table = view->porownanieTabela;
    const int method = Column(table, "Metoda");
    const int cmax = Column(table, "Cmax");
    const int gap = Column(table, "Luka [%]");
    const int reference = Column(table, "Odniesienie");
    const int order = Column(table, "Kolejność");
    const int time = Column(table, "Czas [s]");
    const int best = Column(table, "Najlepszy");
    QVERIFY(method >= 0 && cmax >= 0 && gap >= 0 && reference >= 0 && order >= 0 && time >= 0 && best >= 0);

    const auto check = [&](const char* referenceText) {
      const std::vector<ShownResult> results = ShownResultList(form_->shownResults);
      QCOMPARE(table->rowCount(), static_cast<int>(results.size()));
      float least = results[0].row.cmax;
      for (const ShownResult& result : results) least = std::min(least, result.row.cmax);
      for (int r = 0; r < table->rowCount(); ++r) {
        const ShownResult& result = results[static_cast<std::size_t>(r)];
        QCOMPARE(table->item(r, method)->text(), MethodCaption(result.method));
        QCOMPARE(table->item(r, cmax)->text(), Label(kCmaxLabel.at(result.method)));
        const Extended expectedGap =
            (static_cast<Extended>(result.row.cmax) - static_cast<Extended>(least)) / least * 100;
        // Two decimals shown, the exact gap one hover away.
        QCOMPARE(table->item(r, gap)->text(), Text(GapText(expectedGap, DecimalSeparator())));
        QCOMPARE(table->item(r, gap)->toolTip(),
                 table->item(r, gap)->text() == Number(expectedGap) ? QString() : Number(expectedGap));
        QCOMPARE(table->item(r, reference)->text(), referenceText);
        QStringList jobs;
        for (const int job : result.row.order) jobs << QString::number(job);
        QCOMPARE(table->item(r, order)->text(), jobs.join(' '));
        const bool timed = result.method != ShownMethod::heuristic && result.method != ShownMethod::hybrid;
        // The monotonic clock's time kept with the result, not the label's reading.
        QCOMPARE(table->item(r, time)->text(),
                 timed ? QString::fromStdString(SecondsText(result.row.seconds.value_or(-1),
                                                            static_cast<char>(DecimalSeparator())))
                       : QString());
        QVERIFY(timed == result.row.seconds.has_value());
        QVERIFY(!table->item(r, time)->text().contains('-') && !table->item(r, time)->text().contains('E'));
        const bool isBest = result.row.cmax == least;
        QCOMPARE(table->item(r, best)->text(), isBest ? QStringLiteral("★") : QString());
        QCOMPARE(table->item(r, method)->font().bold(), isBest);
      }
    };
    // Before a search: against the best value shown.
    check("najlepszy znany");
    const Extended lastGap = (3639.99072265625L - 3519.37646484375L) / 3519.37646484375L * 100;
    QCOMPARE(table->item(4, gap)->text(), DecimalSeparator() == U',' ? "3,43" : "3.43");
    QCOMPARE(table->item(4, gap)->toolTip(), Number(lastGap));
    // Ctrl+C on that row copies the exact gap.
    QVERIFY(Activate(view));
    Click(table->viewport(), table->visualItemRect(table->item(4, method)).center());
    QApplication::clipboard()->clear();
    Key(view, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains('\t' + Number(lastGap) + '\t'));
    // With the optimum of the same jobs.
    RunSearch();
    check("optimum");
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->item(6, best)->text(), "★");

    // A main run on other jobs: two groups, each against its own reference;
    // the optimum of the ten jobs before is greyed, named by its jobs, and
    // not starred against the eight jobs now.
    const JobInstance tenJobs = form_->state.jobInstance;
    Enter(form_->MaskEdit1, "8", Qt::Key_Tab);
    RunMain();
    QVERIFY(Activate(view));
    const int instance = Column(table, "Instancja");
    QCOMPARE(instance, 1);  // beside the method, in sight without scrolling
    QVERIFY(table->columnViewportPosition(instance) + table->columnWidth(instance) <= table->viewport()->width());
    const QString now = Text(JobsFingerprint(form_->state.jobInstance));
    const QString before = Text(JobsFingerprint(tenJobs));
    QVERIFY(now.startsWith("n8-") && before.startsWith("n10-"));
    QCOMPARE(table->item(0, instance)->text(), now + " (bieżąca)");
    QCOMPARE(table->item(6, instance)->text(), before + " (inna)");
    const int gapNow = Column(table, "Luka [%]");
    const int bestNow = Column(table, "Najlepszy");
    QCOMPARE(table->item(6, gapNow)->text(), "0");
    QCOMPARE(table->item(6, Column(table, "Odniesienie"))->text(), "optimum");
    QCOMPARE(table->item(0, Column(table, "Odniesienie"))->text(), "najlepszy znany");
    QCOMPARE(table->item(6, bestNow)->text(), QString());
    QVERIFY(!table->item(6, method)->font().bold());
    QVERIFY(table->item(6, method)->font().italic());
    QCOMPARE(table->item(6, method)->foreground().color(), table->palette().color(QPalette::Disabled, QPalette::Text));
    int stars = 0;
    for (int r = 0; r < 6; ++r) {
      QVERIFY(!table->item(r, method)->font().italic());
      stars += table->item(r, bestNow)->text() == QStringLiteral("★");
    }
    QVERIFY(stars >= 1);  // the best of the eight jobs
    QVERIFY(view->porownanieUwaga->text().contains("2 różnych instancji"));

    // Back to ten jobs in the fields: the open view follows, and now only the
    // optimum, of these jobs, can be starred.
    Enter(form_->MaskEdit1, "10", Qt::Key_Tab);
    QTRY_COMPARE(table->item(6, instance)->text(), before + " (bieżąca)");
    QCOMPARE(table->item(6, bestNow)->text(), "★");
    for (int r = 0; r < 6; ++r) QCOMPARE(table->item(r, bestNow)->text(), QString());
  }

  // Clicking a header sorts the instance table by that column, numbers by
  // value (b/a mixes powers of ten); copies follow the order shown.
  void instanceTableSortsByAClickedHeader() {
    auto* view = OpenView<InstanceView>(form_->instancja1, "Instancja");
    QVERIFY(view != nullptr);
    QTableWidget* table = view->instancjaTabela;
    QHeaderView* header = table->horizontalHeader();
    const auto clickHeader = [&](int column) {
      QVERIFY(Activate(view));
      Click(header->viewport(),
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
      QCoreApplication::processEvents();
    };
    const auto values = [&](int column) {
      std::vector<double> read;
      for (int r = 0; r < table->rowCount(); ++r) {
        double value = 0;
        if (ReadShownNumber(table->item(r, column)->text().toStdString(), value)) read.push_back(value);
      }
      return read;
    };
    const int ratio = Column(table, "b/a");
    const int job = Column(table, "Zadanie");
    clickHeader(ratio);
    std::vector<double> shown = values(ratio);
    QCOMPARE(shown.size(), std::size_t{10});
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    // The job with the least b/a, a8, b8 (9.677E-6), comes first.
    QCOMPARE(table->item(0, job)->text(), "8");
    clickHeader(ratio);
    shown = values(ratio);
    QVERIFY(std::is_sorted(shown.rbegin(), shown.rend()));
    QCOMPARE(table->item(9, job)->text(), "8");

    // Sorted by base time a, the order holds while the jobs change.
    const int a = Column(table, "a");
    clickHeader(a);
    const std::vector<double> ten = values(a);
    QVERIFY(std::is_sorted(ten.begin(), ten.end()));
    Enter(form_->MaskEdit1, "12", Qt::Key_Tab);
    QTRY_COMPARE(table->rowCount(), 12);
    const std::vector<double> twelve = values(a);
    QVERIFY(std::is_sorted(twelve.begin(), twelve.end()));

    // Ctrl+C without a selection copies every row in the order shown.
    QVERIFY(Activate(view));
    table->clearSelection();
    QApplication::clipboard()->clear();
    Key(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 13);
    for (int r = 0; r < 12; ++r) QCOMPARE(lines[r + 1].section('\t', 0, 0), table->item(r, job)->text());
    // So does "Kopiuj tabelę".
    const QString copied = QApplication::clipboard()->text();
    QApplication::clipboard()->clear();
    Click(view->instancjaKopiuj);
    QCOMPARE(QApplication::clipboard()->text(), copied);
  }

  // The rows of a Gantt comparison are labelled in full: method and Cmax,
  // on screen and in the exported picture.
  void scheduleRowLabelsAreWhole() {
    RunMain();
    RunSearch();
    auto* view = OpenView<ScheduleView>(form_->harmonogram1, "Harmonogram");
    QVERIFY(view != nullptr);
    Choose(view->harmonogramWynik1, Qt::Key_W, static_cast<int>(ShownMethod::hybrid));
    Choose(view->harmonogramWynik2, Qt::Key_P, static_cast<int>(ShownMethod::optimum));
    QCOMPARE(view->Rows().size(), std::size_t{2});
    QCoreApplication::processEvents();
    QStringList texts;
    for (QGraphicsItem* item : view->harmonogramWykres->scene()->items()) {
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible()) {
        // Whole, and inside the picture.
        QVERIFY(view->harmonogramWykres->sceneRect().contains(text->sceneBoundingRect()));
        texts << text->toPlainText().replace(QChar(QChar::LineSeparator), '\n');
      }
    }
    for (const auto& [method, label] : {std::pair{ShownMethod::hybrid, "SGCmax"}, std::pair{ShownMethod::optimum, "PZCmax"}}) {
      const QString expected = MethodCaption(method) + "\nCmax " + Label(label);
      QVERIFY2(texts.contains(expected), qPrintable(texts.join(" | ")));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("harmonogram.svg");
    SetFileChooser([&](QWidget*, const FileRequest&) { return std::optional<ChosenFile>(ChosenFile{path, {}}); });
    Click(view->harmonogramSvg);
    const QString svg = ReadFile(path);
    QVERIFY2(svg.contains("Cmax " + Label("SGCmax")) && svg.contains("Cmax " + Label("PZCmax")), qPrintable(svg.left(400)));
  }

  void exportsWriteValidFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList asked;
    QString next;
    SetFileChooser([&](QWidget*, const FileRequest& request) -> std::optional<ChosenFile> {
      asked << request.caption + "|" + request.startPath + "|" + request.filters.join(";;");
      if (next.isEmpty()) return std::nullopt;
      return ChosenFile{next, request.filters.value(0)};
    });
    RunMain();
    RunSearch();

    // Charts: PNG and SVG.
    auto* convergence = OpenView<ConvergenceView>(form_->zbieznosc1, "Zbieznosc");
    auto* schedule = OpenView<ScheduleView>(form_->harmonogram1, "Harmonogram");
    QVERIFY(convergence != nullptr && schedule != nullptr);
    struct Chart {
      QPushButton* png;
      QPushButton* svg;
      QChartView* view;
      QString name;
    };
    const Chart charts[] = {
        {convergence->zbieznoscPng, convergence->zbieznoscSvg, convergence->zbieznoscWykres, "zbieznosc"},
        {schedule->harmonogramPng, schedule->harmonogramSvg, schedule->harmonogramWykres, "harmonogram"},
    };
    for (const Chart& chart : charts) {
      next = dir.filePath(chart.name + ".png");
      Click(chart.png);
      QImage image(next);
      QVERIFY2(!image.isNull(), qPrintable(next));
      QCOMPARE(image.size(), chart.view->viewport()->size());
      QVERIFY(asked.last().contains(chart.name + ".png"));
      // Not blank: the chart's lines, bars and texts are there.
      QVERIFY(Colours(image) > 20);

      next = dir.filePath(chart.name + ".svg");
      Click(chart.svg);
      QSvgRenderer svg(next);
      QVERIFY2(svg.isValid(), qPrintable(next));
      const QString text = ReadFile(next);
      QVERIFY(text.contains("<svg"));
      QVERIFY(text.contains(chart.name == "zbieznosc" ? "Pokolenie" : "czas"));
    }

    // Tables: CSV with "." as the decimal separator.
    auto* instance = OpenView<InstanceView>(form_->instancja1, "Instancja");
    auto* comparison = OpenView<ComparisonView>(form_->porownanie1, "Porownanie");
    QVERIFY(instance != nullptr && comparison != nullptr);
    next = dir.filePath("instancja.csv");
    Click(instance->instancjaCsv);
    QCOMPARE(ReadFile(next), Text(CsvText(instance->instancjaTabela->Table())));
    QCOMPARE(ReadFile(next).split('\n', Qt::SkipEmptyParts).size(), 11);
    QVERIFY(ReadFile(next).startsWith("Zadanie,Nr w kolejnościach,Pola,a,b,b w setnych,b/a,"
                                      "Miejsce w kolejności heurystyki\n1,0,\"a1, b1\",380,0.0599999986588955,6,"));
    // It opens as the same jobs.
    const InstanceFile reopened = ReadInstanceFile(next.toStdString());
    QCOMPARE(reopened.instance.jobCount, form_->state.jobInstance.jobCount);
    for (int i = 0; i < form_->state.jobInstance.jobCount; ++i) {
      QCOMPARE(reopened.instance.baseTime[i], form_->state.jobInstance.baseTime[i]);
      QCOMPARE(reopened.instance.shorteningRate[i], form_->state.jobInstance.shorteningRate[i]);
    }
    next = dir.filePath("porownanie.csv");
    Click(comparison->porownanieCsv);
    const QStringList csv = ReadFile(next).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), 8);
    QCOMPARE(csv[0], "Metoda,Cmax,Luka [%],Odniesienie,Kolejność,Czas [s],Najlepszy");
    QCOMPARE(csv[7], "Optimum (przegląd zupełny),3519.37646484375,0,optimum,7 3 1 4 9 2 5 8 0 6," +
                         QString::fromStdString(SecondsText(form_->shownResults.searchSeconds.value_or(-1))) + ",★");

    // Cancelled: nothing written. Unwritable: an error box, nothing else.
    next.clear();
    const int before = asked.size();
    Click(comparison->porownanieCsv);
    QCOMPARE(asked.size(), before + 1);
    ErrorRecorder errors;
    next = dir.filePath("no-such-folder/porownanie.csv");
    Click(comparison->porownanieCsv);
    QCOMPARE(errors.Texts().size(), 1);
    QVERIFY(errors.Texts()[0].startsWith("Nie można zapisać pliku „" + next + "”"));
    QVERIFY(!QFile::exists(next));
  }

  // Open views show each command's results when it ends, and reading them
  // changes nothing of the program's state.
  void openViewsFollowEveryCommandAndChangeNothing() {
    auto* convergence = OpenView<ConvergenceView>(form_->zbieznosc1, "Zbieznosc");
    auto* schedule = OpenView<ScheduleView>(form_->harmonogram1, "Harmonogram");
    auto* comparison = OpenView<ComparisonView>(form_->porownanie1, "Porownanie");
    QVERIFY(convergence != nullptr && schedule != nullptr && comparison != nullptr);
    QVERIFY(convergence->chart->series().isEmpty());
    QVERIFY(schedule->Rows().empty());
    QCOMPARE(comparison->porownanieTabela->rowCount(), 0);

    for (int run = 0; run < 2; ++run) {
      RunMain();
      const GenerationLog& log = form_->shownResults.generationLog;
      auto* best = FindSeries<QLineSeries>(convergence->chart, "najlepszy");
      auto* worst = FindSeries<QLineSeries>(convergence->chart, "najgorszy");
      QVERIFY(best != nullptr && worst != nullptr);
      for (std::size_t g = 0; g < log.size(); ++g) {
        QCOMPARE(best->at(static_cast<int>(g)).y(), static_cast<double>(log[g].best));
        QCOMPARE(worst->at(static_cast<int>(g)).y(), static_cast<double>(log[g].worst));
      }
      QCOMPARE(Number(static_cast<float>(schedule->Rows().at(0).series.back()->upperSeries()->at(1).x())),
               Label("GCmax"));
      QCOMPARE(comparison->porownanieTabela->item(4, 1)->text(), Label("G4Cmax"));
    }

    const ProgramState state = form_->state;
    const std::uint32_t random = form_->state.randomSource.State();
    for (ResultView* view : form_->findChildren<ResultView*>()) view->Refresh();
    Choose(schedule->harmonogramWynik2, Qt::Key_P, static_cast<int>(ShownMethod::heuristic));
    QVERIFY(form_->state == state);
    QCOMPARE(form_->state.randomSource.State(), random);
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::ViewsTest)
#include "views_test.moc"
