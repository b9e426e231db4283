#pragma once
// "Zbieżność": the last genetic algorithm run generation by generation, from
// its per-generation record: the best, mean and worst Cmax of the sorted
// population (generation 0 is the initial population), with level lines for
// the heuristic, the hybrid and the optimum when they were computed on the
// same jobs. Under the mouse, anywhere on the plot, the three values of the
// nearest generation show below the chart and as a tooltip.

#include "app/shown_results.h"
#include "solvers/generation_record.h"
#include "ui/views/result_view.h"

#include <QLabel>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace sched {

class ConvergenceView : public ResultView {
  Q_OBJECT

 public:
  // `shown`: what the main window shows; it outlives the view.
  ConvergenceView(QWidget* owner, const ShownResults& shown);

  void Refresh() override;

  QChart* chart;
  QValueAxis* osPokolenie;
  QValueAxis* osCmax;
  QChartView* zbieznoscWykres;  // the chart
  QLabel* zbieznoscUwaga;       // what the chart shows, or why it is empty
  QLabel* zbieznoscWartosc;     // the values under the mouse
  QPushButton* zbieznoscPng;
  QPushButton* zbieznoscSvg;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const ShownResults& shown_;
  // The mouse is over the plot at generation `x` (in axis units).
  void GenerationHovered(qreal x);
  void ShowValue(const QString& text);

  GenerationLog log_;  // the record drawn
};

}  // namespace sched
