#pragma once
// "Harmonogram": the schedule of a shown result as a Gantt chart, one bar
// per job on a time axis from 0, each bar from the job's start S to its
// completion C by the makespan rule (app/schedule_bars.h), so the last bar
// ends at the result's Cmax. A second result can be drawn below the first on
// the same time axis. Hovering a bar shows the job's S, p and C.
//
// Each bar is an area series between two two-point lines, (S, top)-(C, top)
// and (S, bottom)-(C, bottom): the chart places it from the exact values,
// on the same axis as everything else, and reports hovering per bar. Bars of
// one job have the same colour in both rows. The job numbers are texts on
// the chart, placed at the bars' centres whenever the plot area changes.
//
// An instance with release times may leave the machine idle before a job:
// the gap from the previous completion to the job's start is a hatched grey
// area, and hovering it tells how long the machine waits and for which
// release. An instance of a bounded kind has its shortening window's start d
// and end D marked as dashed vertical lines across its row, each labelled.

#include "app/schedule_bars.h"
#include "app/shown_result_list.h"
#include "app/shown_results.h"
#include "ui/views/result_view.h"

#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <optional>
#include <vector>

namespace sched {

class ScheduleView : public ResultView {
  Q_OBJECT

 public:
  // `shown`: what the main window shows; it outlives the view.
  ScheduleView(QWidget* owner, const ShownResults& shown);

  void Refresh() override;

  QLabel* harmonogramWynikOpis;
  QComboBox* harmonogramWynik1;  // the result drawn on top
  QLabel* harmonogramWynik2Opis;
  QComboBox* harmonogramWynik2;  // "brak" or the result drawn below it
  QLabel* harmonogramUwaga;      // what is drawn, or why nothing is
  QChart* chart;
  QValueAxis* osCzas;
  QCategoryAxis* osWynik;  // one category per drawn result
  QChartView* harmonogramWykres;
  QLabel* harmonogramWartosc;  // S, p and C of the bar under the mouse
  QPushButton* harmonogramPng;
  QPushButton* harmonogramSvg;

  // One drawn row: the result and its bars, top row first.
  struct Row {
    ShownResult result;
    std::vector<ScheduleBar> bars;
    std::vector<QAreaSeries*> series;  // bar k's series
    std::vector<ScheduleMark> marks;    // d and D of its instance, when bounded
    std::vector<QAreaSeries*> idle;     // bar k's idle gap, or null when it has none
    std::vector<QLineSeries*> markLines;  // mark m's line
  };
  const std::vector<Row>& Rows() const { return rows_; }

 private:
  const ShownResults& shown_;
  // Fills the choosers from the shown results, keeping the chosen methods
  // where they still exist, then draws.
  void FillChoosers();
  void Draw();
  void DrawIdleGaps(std::size_t r);
  void DrawMarks(std::size_t r);
  void PlaceJobNumbers();
  void BarHovered(const Row& row, std::size_t k);
  void IdleHovered(const Row& row, std::size_t k);

  std::vector<Row> rows_;
  std::vector<QGraphicsSimpleTextItem*> jobNumbers_;  // bar by bar, row by row
  std::vector<QGraphicsSimpleTextItem*> markLabels_;  // mark by mark, row by row
};

}  // namespace sched
