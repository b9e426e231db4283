#pragma once
// Pieces the chart views share. A chart keeps its axes for its whole life and
// gets new series on every refresh: axes taken off a chart and made anew
// leave their old labels on the scene in this version of Qt Charts.
//
// Every chart of the program takes its series' colours and line styles from
// SeriesPen, writes its numbers with the main window's decimal separator
// (ChartLocale), and shows a hint in place of an empty chart (ShowChartHint).

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

namespace sched {

// The scalable face the charts write in (the window's bitmap face does not
// turn for a vertical axis title), at a pixel size.
QFont ChartFont(int pixelSize, bool bold = false);

// The number of colours of the series palette.
inline constexpr int kSeriesColours = 10;

// Colour `index` modulo kSeriesColours of the series palette: Paul Tol's
// "muted" qualitative scheme (nine colours that stay apart under the common
// colour-vision deficiencies and in grey print), then black.
QColor SeriesColour(int index);

// The pen of the series at `index`: its colour from SeriesColour, and a line
// style per round of ten (solid, dashed, dotted, dash-dotted, then again),
// so that forty series differ in colour or style.
QPen SeriesPen(int index, qreal width = 2);

// The fill of the area or box of the series at `index`: its colour at
// `alpha`, solid in the first round of ten, then hatched a way per round, so
// that a legend's marker tells the rounds apart as the line style does.
QBrush SeriesBrush(int index, int alpha);

// A locale whose decimal separator is the one the main window reads and
// writes reals with (result_text.h's DecimalSeparator), without group
// separators: a comma on a Polish desktop.
QLocale ChartLocale();

// Makes the chart's axes write their numbers in ChartLocale.
void UseWindowNumbers(QChart* chart);

// A chart with its title, fonts, the window's numbers and a legend at the
// bottom.
QChart* MakeChart(const char* name, const QString& title);

// A value axis named `name` with its title, added to `chart` at `alignment`.
QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title, const char* name);

// Sets the axis to [low, high] with ticks at round multiples (1, 2 or 5
// times a power of ten) of which there are at most about `ticks`, counted
// from 0, labelled with as many decimals as the step has; the step is at
// least `minimumStep` (1 for an axis of whole numbers).
void SetAxisRange(QValueAxis* axis, qreal low, qreal high, int ticks, qreal minimumStep = 0);

// Deletes the chart's series; the axes stay.
void RemoveSeries(QChart* chart);

// A chart view with antialiasing, no frame, named `name`, showing `chart`.
QChartView* MakeChartView(QChart* chart, QWidget* parent, const char* name);

// Shows `hint` (what to do to get a chart) in the middle of the view in
// place of its chart, which is hidden; an empty hint shows the chart again.
// The hint is a label named after the view with "Hint" appended.
void ShowChartHint(QChartView* view, const QString& hint);

// The hint the view shows, or an empty text when it shows its chart.
QString ChartHint(const QChartView* view);

// Whether the view shows a chart with at least one series: only then is
// there something to save as a picture.
bool ShowsChart(const QChartView* view);

}  // namespace sched
