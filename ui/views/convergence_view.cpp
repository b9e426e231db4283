/*
 * Draws the last genetic algorithm run as three line series over the generations (best, mean and
 * worst Cmax). It adds dashed horizontal levels for the heuristic, hybrid and optimum when they
 * were computed on the same jobs, and reports the nearest generation's values under the mouse.
 * Refresh rebuilds the chart from the shown results and stores the generation record in log_,
 * which eventFilter and GenerationHovered then read; an empty log_ turns hovering off. The
 * constructor creates the chart, axes and labels once and ends with Refresh, so these must exist
 * before the first Refresh runs.
 */
#include "ui/views/convergence_view.h"

#include "app/result_text.h"
#include "app/shown_result_list.h"
#include "ui/views/chart_support.h"
#include "ui/views/view_export.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace sched {

namespace {

// Formats through FormatNumber, so the hover text and the note write numbers the same way.
QString Number(Extended value) { return QString::fromStdString(FormatNumber(value)); }

// ShowValue compares text against this to tell the hint from a value, so both must come from this
// one function.
QString Hint() { return QCoreApplication::translate("sched::ConvergenceView", "Wskaż pokolenie na wykresie, aby odczytać jego wartości."); }

// A level line of another method, when it was computed on the jobs of the
// genetic algorithm's run.
struct Level {
  // The series' object name.
  const char* name;
  // Shown in the legend and in the note.
  QString caption;
  int colour;  // in the series palette
  // The height of the level line, drawn from generation 0 to the last.
  float cmax;
};

}  // namespace

ConvergenceView::ConvergenceView(QWidget* owner, const ShownResults& shown)
    : ResultView(owner, "Zbieznosc", QCoreApplication::translate("sched::ConvergenceView", "Zbieżność algorytmu genetycznego")),
      shown_(shown) {
  auto* layout = new QVBoxLayout(this);
  zbieznoscUwaga = new QLabel(this);
  zbieznoscUwaga->setObjectName(QStringLiteral("zbieznoscUwaga"));
  zbieznoscUwaga->setWordWrap(true);
  layout->addWidget(zbieznoscUwaga);

  chart = MakeChart("zbieznoscChart",
                    QCoreApplication::translate("sched::ConvergenceView", "Algorytm genetyczny: Cmax populacji w kolejnych pokoleniach"));
  osPokolenie = AddValueAxis(chart, Qt::AlignBottom, QCoreApplication::translate("sched::ConvergenceView", "Pokolenie (0: populacja początkowa)"),
                             "osPokolenie");
  // Generations are whole numbers, so the labels show no decimals.
  osPokolenie->setLabelFormat(QStringLiteral("%d"));
  osCmax = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("Cmax"), "osCmax");
  zbieznoscWykres = MakeChartView(chart, this, "zbieznoscWykres");
  zbieznoscWykres->setMinimumSize(640, 420);
  // Mouse tracking makes the viewport send MouseMove without a pressed button; the filter routes
  // these moves to eventFilter.
  zbieznoscWykres->viewport()->setMouseTracking(true);
  zbieznoscWykres->viewport()->installEventFilter(this);
  layout->addWidget(zbieznoscWykres, 1);

  zbieznoscWartosc = new QLabel(Hint(), this);
  zbieznoscWartosc->setObjectName(QStringLiteral("zbieznoscWartosc"));
  zbieznoscWartosc->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(zbieznoscWartosc);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  zbieznoscPng = AddButton(buttons, "zbieznoscPng", QCoreApplication::translate("sched::ConvergenceView", "Zapisz PNG…"));
  zbieznoscSvg = AddButton(buttons, "zbieznoscSvg", QCoreApplication::translate("sched::ConvergenceView", "Zapisz SVG…"));
  layout->addLayout(buttons);
  connect(zbieznoscPng, &QPushButton::clicked, this,
          [this] { ExportPng(this, zbieznoscWykres, QCoreApplication::translate("sched::ConvergenceView", "zbieznosc.png")); });
  connect(zbieznoscSvg, &QPushButton::clicked, this, [this] {
    ExportSvg(this, zbieznoscWykres, QCoreApplication::translate("sched::ConvergenceView", "zbieznosc.svg"), chart->title());
  });
  // Fills the chart, or shows the empty-state hint, before the window is first shown.
  Refresh();
}

void ConvergenceView::Refresh() {
  // Clears what the previous Refresh drew, and resets the value line to the hint.
  RemoveSeries(chart);
  ShowValue(Hint());
  const ShownResults& shown = shown_;
  // Both a genetic result and a non-empty record are needed; log_.front() and log_.back() below
  // rely on the record being non-empty.
  const bool drawn = shown.geneticAlgorithm && !shown.generationLog.empty();
  osPokolenie->setVisible(drawn);
  osCmax->setVisible(drawn);
  if (!drawn) {
    // An empty log_ makes eventFilter ignore mouse moves while nothing is drawn.
    log_.clear();
    const QString hint =
        QCoreApplication::translate("sched::ConvergenceView", "Brak przebiegu algorytmu genetycznego: uruchom „Oblicz” w grupie „Parametry ewolucji”.");
    zbieznoscUwaga->clear();  // the hint stands in the chart's place
    ShowChartHint(zbieznoscWykres, hint);
    EnableChartExport({zbieznoscPng, zbieznoscSvg}, zbieznoscWykres);
    return;
  }
  ShowChartHint(zbieznoscWykres, QString());
  // log_ keeps the record that was drawn, so hovering reads the same values as the chart.
  log_ = shown.generationLog;
  const JobInstance& jobs = shown.geneticAlgorithmInstance;
  // The last record's generation number bounds the x axis and the level lines; a record of
  // generations 0 to 50 gives 50.
  const int generations = log_.back().generation;

  // Each series reads one field of a record through a function pointer; the captureless lambdas
  // below convert to it.
  struct Line {
    const char* name;
    QString caption;
    int colour;  // in the series palette
    qreal (*value)(const GenerationRecord&);
  };
  const Line lines[] = {
      {"najlepszy", QCoreApplication::translate("sched::ConvergenceView", "najlepszy"), 2,
       [](const GenerationRecord& r) { return static_cast<qreal>(r.best); }},
      {"sredni", QCoreApplication::translate("sched::ConvergenceView", "średni"), 0,
       [](const GenerationRecord& r) { return static_cast<qreal>(r.mean); }},
      {"najgorszy", QCoreApplication::translate("sched::ConvergenceView", "najgorszy"), 1,
       [](const GenerationRecord& r) { return static_cast<qreal>(r.worst); }},
  };
  // The y range starts from the first best value rather than from 0, so it fits the data; every
  // plotted value widens it.
  qreal low = log_.front().best;
  qreal high = low;
  std::vector<QLineSeries*> series;
  for (const Line& line : lines) {
    auto* s = new QLineSeries;
    s->setObjectName(QString::fromLatin1(line.name));
    s->setName(line.caption);
    s->setPen(SeriesPen(line.colour));
    for (const GenerationRecord& record : log_) {
      const qreal y = line.value(record);
      s->append(record.generation, y);
      low = std::min(low, y);
      high = std::max(high, y);
    }
    series.push_back(s);
  }

  std::vector<Level> levels;
  QStringList missing;
  // A level is drawn only when its result exists and was computed on the genetic run's jobs;
  // otherwise its caption goes to `missing` with the reason. The 0 passed for an absent result is
  // never drawn, because `exists` is then false.
  const auto level = [&](const char* name, const char* caption, int colour, bool exists, bool sameJobs,
                         float cmax) {
    if (exists && sameJobs) {
      levels.push_back({name, QString::fromUtf8(caption), colour, cmax});
    } else {
      missing << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(caption),
                                               exists ? QCoreApplication::translate("sched::ConvergenceView", "wynik dla innych zadań")
                                                      : QCoreApplication::translate("sched::ConvergenceView", "brak wyniku"));
    }
  };
  level("heurystyka", "heurystyka", 6, shown.heuristic.has_value(),
        SameJobs(shown.heuristicInstance, jobs), shown.heuristic ? shown.heuristic->heuristicCmax : 0);
  level("hybryda", "hybryda", 7, shown.hybrid.has_value(), SameJobs(shown.hybridInstance, jobs),
        shown.hybrid ? shown.hybrid->hybridCmax : 0);
  level("optimum", "optimum", 9, shown.search.has_value(), SameJobs(shown.searchInstance, jobs),
        shown.search ? shown.search->searchCmax : 0);
  for (const Level& l : levels) {
    auto* s = new QLineSeries;
    s->setObjectName(QString::fromLatin1(l.name));
    s->setName(l.caption);
    QPen pen = SeriesPen(l.colour, 1.5);
    pen.setStyle(Qt::DashLine);
    s->setPen(pen);
    s->append(0, l.cmax);
    s->append(generations, l.cmax);
    low = std::min<qreal>(low, l.cmax);
    high = std::max<qreal>(high, l.cmax);
    series.push_back(s);
  }

  // The margin is 5% of the span. When all values are equal, it falls back to 1% of the value but
  // at least 1, so the range is never empty: 100..120 gives 1, a flat 500 gives 5, a flat 20 gives
  // 1.
  const qreal margin = high > low ? (high - low) * 0.05 : std::max<qreal>(1, std::abs(high) * 0.01);
  // Keeping at least 1 gives a non-empty x range when only generation 0 was recorded.
  SetAxisRange(osPokolenie, 0, std::max(generations, 1), 10, 1);
  SetAxisRange(osCmax, low - margin, high + margin, 8);
  for (QLineSeries* s : series) {
    // A series must be added to the chart before it can be attached to the chart's axes.
    chart->addSeries(s);
    s->attachAxis(osPokolenie);
    s->attachAxis(osCmax);
  }

  // States n and the generation count, then lists the drawn levels with their values and the
  // methods without a line with their reasons.
  QString note = QCoreApplication::translate("sched::ConvergenceView", "Ostatni przebieg algorytmu genetycznego: n = %1, %2 pokoleń; pokolenie 0 to "
                                "populacja początkowa.")
                     .arg(jobs.jobCount)
                     .arg(generations);
  QStringList shownLevels;
  for (const Level& l : levels) shownLevels << QStringLiteral("%1 %2").arg(l.caption, Number(l.cmax));
  if (!shownLevels.isEmpty()) note += QCoreApplication::translate("sched::ConvergenceView", " Linie: %1.").arg(shownLevels.join(QStringLiteral(", ")));
  if (!missing.isEmpty()) note += QCoreApplication::translate("sched::ConvergenceView", " Bez linii: %1.").arg(missing.join(QStringLiteral(", ")));
  zbieznoscUwaga->setText(note);
  EnableChartExport({zbieznoscPng, zbieznoscSvg}, zbieznoscWykres);
}

// Only mouse moves over the viewport count, and only while something is drawn. The event always
// goes on to the base class.
bool ConvergenceView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == zbieznoscWykres->viewport() && event->type() == QEvent::MouseMove && !log_.empty() &&
      !chart->series().isEmpty()) {
    // The position is mapped from the view to the scene and then to chart coordinates; only points
    // inside the plot area are turned into an axis value.
    const QPointF scene = zbieznoscWykres->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint());
    const QPointF inChart = chart->mapFromScene(scene);
    if (chart->plotArea().contains(inChart)) {
      // All series share the same axes, so the first one maps the point to a generation, which may
      // be fractional.
      GenerationHovered(chart->mapToValue(inChart, chart->series().front()).x());
    }
  }
  return ResultView::eventFilter(watched, event);
}

void ConvergenceView::GenerationHovered(qreal x) {
  // Picks the record with the nearest generation; min_element keeps the first of equal distances,
  // so at x = 2.5 generation 2 wins over 3.
  const auto nearest = std::min_element(log_.begin(), log_.end(), [&](const auto& p, const auto& q) {
    return std::abs(p.generation - x) < std::abs(q.generation - x);
  });
  ShowValue(QCoreApplication::translate("sched::ConvergenceView", "pokolenie %1: najlepszy %2, średni %3, najgorszy %4")
                .arg(nearest->generation)
                .arg(Number(nearest->best), Number(nearest->mean), Number(nearest->worst)));
}

void ConvergenceView::ShowValue(const QString& text) {
  zbieznoscWartosc->setText(text);
  // A tooltip appears only for a value and only while the window is visible, so resetting to the
  // hint during Refresh shows none.
  if (text != Hint() && isVisible()) QToolTip::showText(QCursor::pos(), text, zbieznoscWykres);
}

}  // namespace sched
