#include "ui/views/chart_support.h"

#include <QtCharts/QAbstractSeries>
#include <QtCharts/QLegend>

#include <cmath>

namespace sched {

QFont ChartFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QChart* MakeChart(const char* name, const QString& title) {
  auto* chart = new QChart;
  chart->setObjectName(QString::fromLatin1(name));
  chart->setTitle(title);
  chart->setTitleFont(ChartFont(14, true));
  chart->legend()->setFont(ChartFont(12));
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title, const char* name) {
  auto* axis = new QValueAxis;
  axis->setObjectName(QString::fromLatin1(name));
  axis->setTitleText(title);
  axis->setTitleFont(ChartFont(13, true));
  axis->setLabelsFont(ChartFont(12));
  axis->setLabelFormat(QStringLiteral("%g"));
  chart->addAxis(axis, alignment);
  return axis;
}

void SetAxisRange(QValueAxis* axis, qreal low, qreal high, int ticks) {
  axis->setRange(low, high);
  const qreal span = high - low;
  if (!(span > 0) || !std::isfinite(span)) return;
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

void RemoveSeries(QChart* chart) { chart->removeAllSeries(); }

QChartView* MakeChartView(QChart* chart, QWidget* parent, const char* name) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

}  // namespace sched
