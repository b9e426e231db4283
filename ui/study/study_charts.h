#pragma once
// The study window's charts: a box plot of the gap per configuration, and
// the mean convergence (mean best Cmax per generation) per configuration;
// and their export as PNG and SVG.

#include "app/study/study_summary.h"

#include <QChartView>
#include <QString>

#include <vector>

namespace sched {

// Short label of a configuration for the charts' axes and legends.
QString ConfigurationLabel(std::size_t configuration, const GaSettings& settings);

// One box per configuration that has gaps; `gaps[c]` holds configuration c's.
void ShowGapBoxes(QChartView& view, const StudySummary& summary, const std::vector<std::vector<double>>& gaps);

// One line per configuration whose runs recorded their generations.
void ShowConvergence(QChartView& view, const StudySummary& summary);

// Empties both charts, as they are before any study: no series, no axes.
void ClearStudyCharts(QChartView& gapView, QChartView& convergenceView);

// Both throw std::runtime_error naming the file when it cannot be written.
void ExportChartPng(QChartView& view, const QString& path);
void ExportChartSvg(QChartView& view, const QString& path);

}  // namespace sched
