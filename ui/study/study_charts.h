#pragma once
// The study window's charts: a box plot of the gap per configuration, and
// the mean convergence (mean best Cmax per generation) per configuration;
// and their export as PNG and SVG.
//
// Both charts show one method of the genetic algorithm, named in their
// titles: "ga" when the study records it, else the hybrid. Configuration k
// of the method has colour and line style k of the program's series palette
// (chart_support.h) in both charts, and a legend entry that names the
// settings in which the study's configurations differ ("pula 500, mutacja
// 25‰"). A chart with nothing to show shows instead what to do to fill it.
// Where some instance's exact optimum was out of reach, the box plot's axis
// says that its gaps are to the optimum or to the best value found.

#include "app/study/study_summary.h"

#include <QChartView>
#include <QString>

#include <vector>

namespace sched {

// The captions of the study window's controls the hints name, as the window
// shows them (mnemonic marks are dropped).
struct StudyChartCaptions {
  QString run = QStringLiteral("Uruchom");
  QString recordGenerations = QStringLiteral("zapisuj przebieg pokoleń (zbieżność)");
  QString optimum = QStringLiteral("optimum");
};

// Both charts as before any run: no chart, a hint to run the study.
void ClearStudyCharts(QChartView& gapChart, QChartView& convergenceChart, const StudyChartCaptions& captions = {});

// One box per configuration that has gaps; `gaps[c]` holds configuration c's.
void ShowGapBoxes(QChartView& view, const StudySummary& summary, const std::vector<std::vector<double>>& gaps,
                  const StudyChartCaptions& captions = {});

// One line per configuration whose runs recorded their generations.
void ShowConvergence(QChartView& view, const StudySummary& summary, const StudyChartCaptions& captions = {});

// Whether `tab` is a chart view that shows a chart: only then do the export
// buttons have something to save.
bool ShowsStudyChart(const QWidget* tab);

// Both throw std::runtime_error naming the file when it cannot be written,
// or when the view shows no chart (a blank picture is never written).
void ExportChartPng(QChartView& view, const QString& path);
void ExportChartSvg(QChartView& view, const QString& path);

}  // namespace sched
