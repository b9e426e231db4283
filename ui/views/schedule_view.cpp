/*
 * Draws up to two chosen shown results as Gantt rows, one filled area per job bar, with hatched
 * bands for machine idle time and dashed d/D marks. Job numbers and mark labels are separate
 * graphics items placed over the chart in scene pixels. Refresh refills both choosers, keeping
 * earlier choices, and calls Draw; a change in either chooser also calls Draw. Draw discards all
 * earlier series, items and rows_ and rebuilds them. Hover lambdas hold row and bar indices into
 * rows_, and PlaceJobNumbers reruns whenever the plot area changes.
 */
#include "ui/views/schedule_view.h"

#include "app/result_text.h"
#include "ui/views/chart_support.h"
#include "ui/views/view_export.h"
#include "ui/views/view_words.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>

#include <algorithm>

namespace sched {

namespace {

QString Number(Extended value) { return QString::fromStdString(FormatNumber(value)); }

QString Hint() { return QCoreApplication::translate("sched::ScheduleView", "Wskaż pasek, aby odczytać początek S, czas p i koniec C zadania."); }

// Half the height of a bar, in rows.
constexpr qreal kHalfBar = 0.32;

// Twenty colours that tell neighbouring jobs apart: hues around the circle,
// alternately lighter and darker.
QColor JobColour(int job) {
  // Steps of 7 over 20 slots of 18 degrees. Because 7 and 20 share no factor, jobs 0 to 19 use
  // every hue once, with consecutive jobs 126 degrees apart: job 0 gets 0, job 1 126, job 2 252
  // and job 3 18. Colours repeat from job 20 on.
  const int hue = (job * 7 % 20) * 18;
  return QColor::fromHsv(hue, job % 2 == 0 ? 150 : 200, job % 2 == 0 ? 235 : 190);
}

// The first entry of the second chooser; it has no data, so Draw draws no row for it.
QString NoResult() { return QCoreApplication::translate("sched::ScheduleView", "brak"); }

// A row's label: the method above its Cmax, two short lines that the axis
// shows whole (one long line would be cut to "Cmax 3519,376464...").
QString RowLabel(const ShownResult& result) {
  // The caption is escaped because the label is rich text with <br>, so characters such as & or <
  // show as they are.
  return QStringLiteral("%1<br>Cmax %2")
      .arg(MethodCaption(result.method).toHtmlEscaped(), Number(result.row.cmax));
}

// "d = 50" or "D = 120": a mark's label.
QString MarkText(const ScheduleMark& mark) {
  return QStringLiteral("%1 = %2")
      .arg(mark.which == ScheduleMark::Which::shorteningStart ? QStringLiteral("d") : QStringLiteral("D"),
           Number(mark.time));
}

// The colour of the marks d and D.
QColor MarkColour() { return QColor(150, 20, 20); }

}  // namespace

ScheduleView::ScheduleView(QWidget* owner, const ShownResults& shown)
    : ResultView(owner, "Harmonogram", QCoreApplication::translate("sched::ScheduleView", "Harmonogram (wykres Gantta)")),
      shown_(shown) {
  auto* layout = new QVBoxLayout(this);
  auto* choosers = new QHBoxLayout;
  harmonogramWynikOpis = new QLabel(QCoreApplication::translate("sched::ScheduleView", "&Wynik:"), this);
  harmonogramWynikOpis->setObjectName(QStringLiteral("harmonogramWynikOpis"));
  harmonogramWynik1 = new QComboBox(this);
  harmonogramWynik1->setObjectName(QStringLiteral("harmonogramWynik1"));
  // The buddy makes the & mnemonic in the label focus this chooser.
  harmonogramWynikOpis->setBuddy(harmonogramWynik1);
  harmonogramWynik2Opis = new QLabel(QCoreApplication::translate("sched::ScheduleView", "&Porównaj z:"), this);
  harmonogramWynik2Opis->setObjectName(QStringLiteral("harmonogramWynik2Opis"));
  harmonogramWynik2 = new QComboBox(this);
  harmonogramWynik2->setObjectName(QStringLiteral("harmonogramWynik2"));
  harmonogramWynik2Opis->setBuddy(harmonogramWynik2);
  for (QComboBox* chooser : {harmonogramWynik1, harmonogramWynik2}) {
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  choosers->addWidget(harmonogramWynikOpis);
  choosers->addWidget(harmonogramWynik1);
  choosers->addSpacing(16);
  choosers->addWidget(harmonogramWynik2Opis);
  choosers->addWidget(harmonogramWynik2);
  choosers->addStretch(1);
  layout->addLayout(choosers);

  harmonogramUwaga = new QLabel(this);
  harmonogramUwaga->setObjectName(QStringLiteral("harmonogramUwaga"));
  harmonogramUwaga->setWordWrap(true);
  layout->addWidget(harmonogramUwaga);

  chart = MakeChart("harmonogramChart", QString());
  chart->legend()->hide();
  osCzas = AddValueAxis(chart, Qt::AlignBottom, QCoreApplication::translate("sched::ScheduleView", "czas"), "osCzas");
  osWynik = new QCategoryAxis;
  osWynik->setObjectName(QStringLiteral("osWynik"));
  osWynik->setLabelsFont(ChartFont(12));
  osWynik->setGridLineVisible(false);
  // Without this, the two-line row labels would be cut.
  osWynik->setTruncateLabels(false);
  chart->addAxis(osWynik, Qt::AlignLeft);
  harmonogramWykres = MakeChartView(chart, this, "harmonogramWykres");
  harmonogramWykres->setMinimumSize(760, 300);
  layout->addWidget(harmonogramWykres, 1);

  harmonogramWartosc = new QLabel(Hint(), this);
  harmonogramWartosc->setObjectName(QStringLiteral("harmonogramWartosc"));
  harmonogramWartosc->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(harmonogramWartosc);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  harmonogramPng = AddButton(buttons, "harmonogramPng", QCoreApplication::translate("sched::ScheduleView", "Zapisz PNG…"));
  harmonogramSvg = AddButton(buttons, "harmonogramSvg", QCoreApplication::translate("sched::ScheduleView", "Zapisz SVG…"));
  layout->addLayout(buttons);

  connect(harmonogramPng, &QPushButton::clicked, this,
          [this] { ExportPng(this, harmonogramWykres, QCoreApplication::translate("sched::ScheduleView", "harmonogram.png")); });
  connect(harmonogramSvg, &QPushButton::clicked, this, [this] {
    ExportSvg(this, harmonogramWykres, QCoreApplication::translate("sched::ScheduleView", "harmonogram.svg"), windowTitle());
  });
  for (QComboBox* chooser : {harmonogramWynik1, harmonogramWynik2}) {
    // FillChoosers blocks these signals while refilling, so Draw runs once per refill instead of
    // once per change.
    connect(chooser, &QComboBox::currentIndexChanged, this, &ScheduleView::Draw);
  }
  // Label positions are in scene pixels, so a resize or a new axis range must move them.
  connect(chart, &QChart::plotAreaChanged, this, &ScheduleView::PlaceJobNumbers);
  Refresh();
}

void ScheduleView::Refresh() { FillChoosers(); }

void ScheduleView::FillChoosers() {
  // Saved before clear(), which discards the selection.
  const QVariant first = harmonogramWynik1->currentData();
  const QVariant second = harmonogramWynik2->currentData();
  {
    const QSignalBlocker block1(harmonogramWynik1);
    const QSignalBlocker block2(harmonogramWynik2);
    harmonogramWynik1->clear();
    harmonogramWynik2->clear();
    harmonogramWynik2->addItem(NoResult());
    for (const ShownResult& result : ShownResultList(shown_)) {
      const QString caption = MethodCaption(result.method);
      const int method = static_cast<int>(result.method);
      harmonogramWynik1->addItem(caption, method);
      harmonogramWynik2->addItem(caption, method);
    }
    // The choice made before, or the genetic algorithm's best, or the first.
    int index = harmonogramWynik1->findData(first.isValid() ? first : static_cast<int>(ShownMethod::gaBest));
    harmonogramWynik1->setCurrentIndex(index >= 0 ? index : 0);
    // No earlier choice, or the "brak" entry chosen before (it has no data), keeps the second
    // chooser on "brak"; a choice that is no longer listed falls back to it too.
    index = second.isValid() ? harmonogramWynik2->findData(second) : 0;
    harmonogramWynik2->setCurrentIndex(index >= 0 ? index : 0);
  }
  // Called directly because the blocked signals did not call it.
  Draw();
}

void ScheduleView::Draw() {
  RemoveSeries(chart);
  for (QGraphicsSimpleTextItem* number : jobNumbers_) delete number;
  jobNumbers_.clear();
  for (QGraphicsSimpleTextItem* label : markLabels_) delete label;
  markLabels_.clear();
  rows_.clear();
  // Iterates over a copy of the label list, so removing categories does not disturb the loop.
  for (const QString& label : osWynik->categoriesLabels()) osWynik->remove(label);
  harmonogramWartosc->setText(Hint());

  // The first chooser gives row 0 and the second row 1; a choice with no data or with no shown
  // result adds no row, and choosing the same method twice draws it twice.
  for (const QComboBox* chooser : {harmonogramWynik1, harmonogramWynik2}) {
    const QVariant method = chooser->currentData();
    if (!method.isValid()) continue;
    if (auto result = FindShownResult(shown_, static_cast<ShownMethod>(method.toInt()))) {
      std::vector<ScheduleBar> bars = ScheduleBars(result->instance, result->row.order);
      std::vector<ScheduleMark> marks = ScheduleMarks(result->instance);
      // Each row uses its own result's instance, so the two rows may come from different jobs.
      rows_.push_back({std::move(*result), std::move(bars), {}, std::move(marks), {}, {}});
    }
  }
  osCzas->setVisible(!rows_.empty());
  osWynik->setVisible(!rows_.empty());
  if (rows_.empty()) {
    harmonogramUwaga->setText(QCoreApplication::translate("sched::ScheduleView", "Brak wyników: uruchom „Oblicz”."));
    EnableChartExport({harmonogramPng, harmonogramSvg}, harmonogramWykres);
    return;
  }

  // The time axis from 0 (or the earliest time, should a job end before it
  // starts) to the latest completion.
  qreal low = 0;
  qreal high = 0;
  for (const Row& row : rows_) {
    for (const ScheduleBar& bar : row.bars) {
      // Including starts guards the lower bound against a job that ends before it starts.
      low = std::min<qreal>({low, bar.start, bar.completion});
      high = std::max<qreal>({high, bar.start, bar.completion});
    }
  }
  // The marks d and D widen the axis when they lie close enough to the
  // schedule to be read with it; one far beyond would squeeze the bars.
  const qreal scheduleEnd = high;
  QStringList farMarks;
  for (const Row& row : rows_) {
    for (const ScheduleMark& mark : row.marks) {
      // A mark within twice the schedule's end (at least 2) widens the axis; one farther out is
      // only named in the note. With a schedule ending at 300, D = 550 is drawn and D = 700 is
      // not.
      if (mark.time <= 2 * std::max<qreal>(scheduleEnd, 1)) {
        low = std::min<qreal>(low, mark.time);
        high = std::max<qreal>(high, mark.time);
      } else {
        farMarks << MarkText(mark);
      }
    }
  }
  // Both rows may carry the same mark.
  farMarks.removeDuplicates();
  // When every time is equal, for example all 0, the range becomes low to low + 1.
  SetAxisRange(osCzas, low, high > low ? high : low + 1, 10);
  const int rowCount = static_cast<int>(rows_.size());
  // Rows are centred on the integers 0 to rowCount − 1, and each band reaches half a unit on
  // either side.
  osWynik->setRange(-0.5, rowCount - 0.5);
  osWynik->setStartValue(-0.5);
  // Top row first: row r is centred at rowCount - 1 - r; categories go up.
  for (int r = rowCount - 1; r >= 0; --r) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    // Category bounds must ascend, so rows are appended from the bottom up. With two rows, row 1
    // ends at 0.5 (centre 0) and row 0 at 1.5 (centre 1), so row 0 is on top.
    osWynik->append(RowLabel(row.result), rowCount - r - 0.5);
  }

  for (int r = 0; r < rowCount; ++r) {
    Row& row = rows_[static_cast<std::size_t>(r)];
    const qreal centre = rowCount - 1 - r;
    for (std::size_t k = 0; k < row.bars.size(); ++k) {
      const ScheduleBar& bar = row.bars[k];
      // A bar is the area between two flat two-point lines; reparenting the lines to the area
      // keeps them with it.
      auto* upper = new QLineSeries;
      auto* lower = new QLineSeries;
      upper->append(bar.start, centre + kHalfBar);
      upper->append(bar.completion, centre + kHalfBar);
      lower->append(bar.start, centre - kHalfBar);
      lower->append(bar.completion, centre - kHalfBar);
      auto* area = new QAreaSeries(upper, lower);
      upper->setParent(area);
      lower->setParent(area);
      area->setObjectName(QStringLiteral("pasek_%1_%2").arg(r).arg(k));
      area->setName(QStringLiteral("zadanie %1").arg(bar.job + 1));  // as its fields a, b name it
      area->setColor(JobColour(bar.job));
      QPen edge(QColor(40, 40, 40));
      edge.setWidthF(1);
      area->setPen(edge);
      chart->addSeries(area);
      area->attachAxis(osCzas);
      area->attachAxis(osWynik);
      // Captures indices rather than a row reference; the lambda looks up rows_ at hover time,
      // which matches only while the series drawn from it remain.
      connect(area, &QAreaSeries::hovered, this, [this, r, k](const QPointF&, bool state) {
        if (state) BarHovered(rows_[static_cast<std::size_t>(r)], k);
      });
      row.series.push_back(area);

      // The number is a child item of the chart, placed in PlaceJobNumbers; it sits above the
      // series and ignores hovering, so it does not block the bar's hover.
      auto* number = new QGraphicsSimpleTextItem(QString::number(bar.job + 1), chart);
      number->setFont(ChartFont(12, true));
      number->setZValue(10);
      number->setAcceptHoverEvents(false);
      jobNumbers_.push_back(number);
    }
  }

  // Drawn after every bar exists and after the time axis has its range, which DrawMarks reads.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    DrawIdleGaps(r);
    DrawMarks(r);
  }

  QString note = QCoreApplication::translate("sched::ScheduleView", "Paski: zadania w kolejności wyniku, każde od początku S do końca C; "
                                "długość paska to czas wykonania p = a − b·S.");
  const auto anyRow = [this](auto&& holds) { return std::any_of(rows_.begin(), rows_.end(), holds); };
  if (anyRow([](const Row& row) { return row.result.instance.kind != InstanceKind::base; })) {
    QStringList kinds;
    for (const Row& row : rows_) kinds << KindCaption(row.result.instance.kind);
    kinds.removeDuplicates();
    note += QCoreApplication::translate("sched::ScheduleView", " Rodzaj instancji: %1.").arg(kinds.join(QStringLiteral(", ")));
  }
  if (anyRow([](const Row& row) { return HasReleaseTimes(row.result.instance.kind); })) {
    note += QCoreApplication::translate("sched::ScheduleView", " Zadanie nie zaczyna się przed swoim terminem dostępności r: "
                                        "S = max(C poprzedniego, r); zakreskowany odcinek to bezczynność maszyny.");
  }
  if (anyRow([](const Row& row) { return HasBoundedShortening(row.result.instance.kind); })) {
    note += QCoreApplication::translate("sched::ScheduleView", " Skracanie działa tylko między liniami d i D: "
                                        "p = a − b·(min(max(S, d), D) − d).");
  }
  if (!farMarks.isEmpty()) {
    note += QCoreApplication::translate("sched::ScheduleView", " Poza wykresem, daleko za końcem harmonogramu: %1.")
                .arg(farMarks.join(QStringLiteral(", ")));
  }
  if (rowCount == 2 && !SameJobs(rows_[0].result.instance, rows_[1].result.instance)) {
    note += QCoreApplication::translate("sched::ScheduleView", " Uwaga: oba wyniki obliczono dla różnych zadań.");
  }
  harmonogramUwaga->setText(note);
  // Placed now because plotAreaChanged fires only when the plot area changes.
  PlaceJobNumbers();
  EnableChartExport({harmonogramPng, harmonogramSvg}, harmonogramWykres);
}

void ScheduleView::DrawIdleGaps(std::size_t r) {
  Row& row = rows_[r];
  const qreal centre = static_cast<qreal>(rows_.size()) - 1 - static_cast<qreal>(r);
  // One slot per bar, null where the machine does not wait, so idle[k] belongs to bar k.
  row.idle.assign(row.bars.size(), nullptr);
  for (std::size_t k = 0; k < row.bars.size(); ++k) {
    const ScheduleBar& bar = row.bars[k];
    // Written as a negated comparison, so a NaN idle time is skipped as well.
    if (!(bar.Idle() > 0)) continue;
    // A thinner band than the bars, hatched: the machine waits.
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    upper->append(bar.ready, centre + kHalfBar / 2);
    upper->append(bar.start, centre + kHalfBar / 2);
    lower->append(bar.ready, centre - kHalfBar / 2);
    lower->append(bar.start, centre - kHalfBar / 2);
    auto* area = new QAreaSeries(upper, lower);
    upper->setParent(area);
    lower->setParent(area);
    area->setObjectName(QStringLiteral("bezczynnosc_%1_%2").arg(r).arg(k));
    area->setName(QCoreApplication::translate("sched::ScheduleView", "bezczynność przed zadaniem %1").arg(bar.job + 1));
    area->setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    QPen edge(QColor(90, 90, 90));
    edge.setWidthF(1);
    edge.setStyle(Qt::DotLine);
    area->setPen(edge);
    chart->addSeries(area);
    area->attachAxis(osCzas);
    area->attachAxis(osWynik);
    connect(area, &QAreaSeries::hovered, this, [this, r, k](const QPointF&, bool state) {
      if (state) IdleHovered(rows_[r], k);
    });
    row.idle[k] = area;
  }
}

void ScheduleView::DrawMarks(std::size_t r) {
  Row& row = rows_[r];
  const qreal centre = static_cast<qreal>(rows_.size()) - 1 - static_cast<qreal>(r);
  // Marks beyond the axis end are the ones the note names instead.
  const double axisEnd = osCzas->max();
  for (const ScheduleMark& mark : row.marks) {
    if (mark.time > axisEnd) continue;  // named in the note instead
    const bool start = mark.which == ScheduleMark::Which::shorteningStart;
    // Across the row's band, so that rows of other instances keep theirs.
    auto* line = new QLineSeries;
    // PlaceJobNumbers reads the "znacznik_d" prefix to put the label on the right side; startsWith
    // is case-sensitive, so "znacznik_D" does not match it.
    line->setObjectName(QStringLiteral("%1_%2").arg(start ? QStringLiteral("znacznik_d") : QStringLiteral("znacznik_D")).arg(r));
    line->setName(MarkText(mark));
    // The line spans the row's whole band, from centre − 0.5 to centre + 0.5.
    line->append(mark.time, centre - 0.5);
    line->append(mark.time, centre + 0.5);
    QPen pen(MarkColour());
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    chart->addSeries(line);
    line->attachAxis(osCzas);
    line->attachAxis(osWynik);
    row.markLines.push_back(line);

    auto* label = new QGraphicsSimpleTextItem(MarkText(mark), chart);
    label->setFont(ChartFont(11, true));
    label->setBrush(MarkColour());
    label->setZValue(11);
    label->setAcceptHoverEvents(false);
    // Labels are stored in the order the mark lines are, row by row, and PlaceJobNumbers pairs
    // them in that order.
    markLabels_.push_back(label);
  }
}

void ScheduleView::PlaceJobNumbers() {
  // Draw created job numbers row by row and bar by bar, so a running index pairs each with its
  // bar.
  std::size_t i = 0;
  for (const Row& row : rows_) {
    for (std::size_t k = 0; k < row.bars.size() && i < jobNumbers_.size(); ++k, ++i) {
      const ScheduleBar& bar = row.bars[k];
      QAreaSeries* series = row.series[k];
      // The bar's centre is recovered from its upper edge, which lies kHalfBar above it.
      const qreal centre = series->upperSeries()->at(0).y() - kHalfBar;
      const QPointF from = chart->mapToPosition(QPointF(bar.start, centre), series);
      const QPointF to = chart->mapToPosition(QPointF(bar.completion, centre), series);
      QGraphicsSimpleTextItem* number = jobNumbers_[i];
      const QRectF box = number->boundingRect();
      number->setPos((from.x() + to.x() - box.width()) / 2, from.y() - box.height() / 2);
      // The number is centred on its bar and hidden unless the bar is at least 2 pixels wider than
      // it: with a 12-pixel number, a 14-pixel bar shows it and a 13-pixel one does not.
      number->setVisible(std::abs(to.x() - from.x()) >= box.width() + 2);
    }
  }
  // Each mark's label at the top of its line, right of it ("d") or left of
  // it ("D"), so that the two read apart when they are close.
  std::size_t m = 0;
  for (const Row& row : rows_) {
    for (QLineSeries* line : row.markLines) {
      // Stops if there are fewer labels than lines.
      if (m >= markLabels_.size()) return;
      QGraphicsSimpleTextItem* label = markLabels_[m++];
      // Point 1 is the line's top end, at centre + 0.5.
      const QPointF top = chart->mapToPosition(line->at(1), line);
      const QRectF box = label->boundingRect();
      const bool start = line->objectName().startsWith(QStringLiteral("znacznik_d"));
      label->setPos(start ? top.x() + 3 : top.x() - box.width() - 3, top.y() + 1);
    }
  }
}

void ScheduleView::BarHovered(const Row& row, std::size_t k) {
  // k + 1 is the bar's 1-based place in the result, bar.job its 0-based number in the order and
  // bar.job + 1 its field number. Job 3 in third place reads "zadanie 4 (a4, b4; numer w
  // kolejności 3), 3. z kolei".
  const ScheduleBar& bar = row.bars[k];
  // The job as its fields name it (a4, b4: "zadanie 4"); the result orders count from 0.
  const QString text = QCoreApplication::translate("sched::ScheduleView", "%1, zadanie %2 (a%2, b%2; numer w kolejności %3), %4. z kolei: "
                                      "S = %5, p = %6, C = %7")
                           .arg(MethodCaption(row.result.method))
                           .arg(bar.job + 1)
                           .arg(bar.job)
                           .arg(k + 1)
                           .arg(Number(bar.start), Number(bar.Processing()), Number(bar.completion));
  harmonogramWartosc->setText(text);
  // A tooltip appears only while the window is visible.
  if (isVisible()) QToolTip::showText(QCursor::pos(), text, harmonogramWykres);
}

void ScheduleView::IdleHovered(const Row& row, std::size_t k) {
  const ScheduleBar& bar = row.bars[k];
  // %3 appears twice because the wait ends at the job's start, which the text gives as its release
  // time r.
  const QString text =
      QCoreApplication::translate("sched::ScheduleView", "%1: maszyna czeka od %2 do %3 (%4) na termin dostępności "
                                  "r = %3 zadania %5 (numer w kolejności %6)")
          .arg(MethodCaption(row.result.method), Number(bar.ready), Number(bar.start), Number(bar.Idle()))
          .arg(bar.job + 1)
          .arg(bar.job);
  harmonogramWartosc->setText(text);
  if (isVisible()) QToolTip::showText(QCursor::pos(), text, harmonogramWykres);
}

}  // namespace sched
