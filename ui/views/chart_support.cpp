#include "ui/views/chart_support.h"

#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>

#include <cmath>

namespace sched {

void ClearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
}

QValueAxis* MakeValueAxis(const QString& title, qreal low, qreal high, int ticks, const char* name) {
  auto* axis = new QValueAxis;
  axis->setObjectName(QString::fromLatin1(name));
  axis->setTitleText(title);
  axis->setRange(low, high);
  const qreal span = high - low;
  if (span > 0 && std::isfinite(span)) {
    const qreal raw = span / ticks;
    const qreal power = std::pow(10.0, std::floor(std::log10(raw)));
    qreal step = power;
    for (const qreal factor : {1.0, 2.0, 5.0, 10.0}) {
      step = factor * power;
      if (step >= raw) break;
    }
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
  }
  axis->setLabelFormat(QStringLiteral("%g"));
  return axis;
}

QChartView* MakeChartView(QChart* chart, QWidget* parent, const char* name) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

}  // namespace sched
