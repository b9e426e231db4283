#pragma once
// Pieces the chart views share. A chart keeps its axes for its whole life and
// gets new series on every refresh: axes taken off a chart and made anew
// leave their old labels on the scene in this version of Qt Charts.

#include <QFont>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

namespace sched {

// The scalable face the charts write in (the window's bitmap face does not
// turn for a vertical axis title), at a pixel size.
QFont ChartFont(int pixelSize, bool bold = false);

// A chart with its title, fonts and a legend at the bottom.
QChart* MakeChart(const char* name, const QString& title);

// A value axis named `name` with its title, added to `chart` at `alignment`.
QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title, const char* name);

// Sets the axis to [low, high] with ticks at round multiples (1, 2 or 5
// times a power of ten) of which there are at most about `ticks`, counted
// from 0.
void SetAxisRange(QValueAxis* axis, qreal low, qreal high, int ticks);

// Deletes the chart's series; the axes stay.
void RemoveSeries(QChart* chart);

// A chart view with antialiasing, no frame, named `name`, showing `chart`.
QChartView* MakeChartView(QChart* chart, QWidget* parent, const char* name);

}  // namespace sched
