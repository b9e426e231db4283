#pragma once
// Pieces the chart views share.

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

namespace sched {

// Takes every series and axis off the chart and deletes them.
void ClearChart(QChart* chart);

// A value axis over [low, high] with ticks at round multiples (1, 2 or 5
// times a power of ten) of which there are at most about `ticks`, counted
// from 0, and the given title.
QValueAxis* MakeValueAxis(const QString& title, qreal low, qreal high, int ticks, const char* name);

// A chart view with antialiasing, no border, named `name`, showing `chart`.
QChartView* MakeChartView(QChart* chart, QWidget* parent, const char* name);

}  // namespace sched
