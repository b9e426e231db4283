/*
 * Builds the study window's two charts from a StudySummary and saves them as files. Both charts
 * start from RowsOfOneMethod, so configuration k of the chosen method gets the k-th legend label,
 * pen and brush in either chart. EmptyHint and each chart's own checks decide whether a hint is
 * shown instead, on a blank chart made by FreshChart. Every Show call replaces the view's chart,
 * so axes and series never carry over from an earlier call. Exports refuse a view with no chart
 * and turn the writer's FileError into a runtime_error that names the path.
 */
#include "ui/study/study_charts.h"

#include "app/study/box_plot_values.h"
#include "app/study/varied_settings_label.h"
#include "app/text_file.h"
#include "ui/toolkit/language.h"
#include "ui/views/chart_support.h"
#include "ui/views/view_export.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sched {

namespace {

// The rows of the charts' method: ga when recorded, else the first method.
std::vector<const ConfigurationSummary*> RowsOfOneMethod(const StudySummary& summary) {
  // The method defaults to "ga". An empty summary keeps that default and returns no rows, which
  // EmptyHint then reports.
  std::string method = "ga";
  if (std::none_of(summary.rows.begin(), summary.rows.end(), [](const auto& r) { return r.method == "ga"; }) &&
      !summary.rows.empty()) {
    method = summary.rows.front().method;
  }
  // These are pointers into summary.rows, so they stay valid only while the summary passed in is
  // alive and unchanged.
  std::vector<const ConfigurationSummary*> rows;
  for (const ConfigurationSummary& row : summary.rows) {
    if (row.method == method) rows.push_back(&row);
  }
  return rows;
}

// The method as the window's method boxes name it, to begin a title.
QString MethodTitle(const std::string& method) {
  if (method == "ga") return QStringLiteral("GA");
  if (method == "hybrid") return QCoreApplication::translate("sched::StudyCharts", "Hybryda");
  // Any other method name is shown as it was recorded.
  return QString::fromStdString(method);
}

// The legend entries of the rows: the settings in which they differ.
QStringList Labels(const std::vector<const ConfigurationSummary*>& rows) {
  // VariedSettingsLabels gets every row's settings at once so it can compare them. Callers then
  // index the result by row position, labels[k] for rows[k].
  std::vector<GaSettings> settings;
  settings.reserve(rows.size());
  for (const ConfigurationSummary* row : rows) settings.push_back(row->settings);
  QStringList labels;
  for (const std::string& label : VariedSettingsLabels(settings, InstalledCaptionLanguage())) {
    labels << QString::fromStdString(label);
  }
  return labels;
}

// A caption as the user reads it: "&&" is an ampersand, a single "&" marks
// the mnemonic.
QString Shown(QString caption) {
  // Double ampersands are parked on a placeholder character first, so that removing the single
  // ones leaves them intact. For example, "A&&&B" becomes A, placeholder, &B; then A, placeholder,
  // B; then "A&B".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The hint names the run button by its caption as shown, with the mnemonic mark removed.
QString RunHint(const StudyChartCaptions& captions) {
  return QCoreApplication::translate("sched::StudyCharts", "Brak wyników. Ustaw badanie po lewej i kliknij „%1”: wykres pojawi się po pierwszych "
                        "przebiegach.")
      .arg(Shown(captions.run));
}

// What to do when the summary gives the chart nothing to draw, or empty
// when it does; `drawable` says whether the rows hold the chart's values.
QString EmptyHint(const StudySummary& summary, const std::vector<const ConfigurationSummary*>& rows) {
  // The checks run in this order: no finished runs first, then no rows of the method. An empty
  // result means the chart can be drawn.
  if (summary.finishedRuns == 0) return QCoreApplication::translate("sched::StudyCharts", "Badanie trwa: wykres pojawi się po pierwszych przebiegach.");
  if (rows.empty()) {
    return QCoreApplication::translate("sched::StudyCharts", "Badanie nie obejmuje GA ani hybrydy: zaznacz jedną z tych metod i uruchom badanie "
                          "ponownie.");
  }
  return {};
}

// Makes a titled chart with animation off and the legend on the right, installs it in the view and
// only then deletes the previous chart, which the view no longer holds. The chart's object name is
// derived from the view's, so each chart can be found by name.
QChart* FreshChart(QChartView& view, const QString& title) {
  QChart* chart = MakeChart("", title);
  chart->setObjectName(view.objectName() + QStringLiteral("Chart"));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignRight);
  QChart* old = view.chart();
  view.setChart(chart);
  delete old;
  return chart;
}

// Shows `hint` in place of a chart, on a fresh empty chart (no axes left
// from before).
void ShowEmpty(QChartView& view, const QString& hint) {
  // The chart has an empty title, no series and no axes, so only the hint is visible.
  FreshChart(view, QString());
  ShowChartHint(&view, hint);
}

// Four significant digits in the charts' locale. For example, 12.3456 becomes 12.35, with that
// locale's decimal separator.
QString Number(double value) { return ChartLocale().toString(value, 'g', 4); }

}  // namespace

// Both views get the same run hint, and their previous charts are deleted.
void ClearStudyCharts(QChartView& gapChart, QChartView& convergenceChart, const StudyChartCaptions& captions) {
  ShowEmpty(gapChart, RunHint(captions));
  ShowEmpty(convergenceChart, RunHint(captions));
}

void ShowGapBoxes(QChartView& view, const StudySummary& summary, const std::vector<std::vector<double>>& gaps,
                  const StudyChartCaptions& captions) {
  // Past this line EmptyHint guarantees that rows is non-empty, which the later rows.front() calls
  // rely on.
  const std::vector<const ConfigurationSummary*> rows = RowsOfOneMethod(summary);
  if (const QString hint = EmptyHint(summary, rows); !hint.isEmpty()) return ShowEmpty(view, hint);
  const QStringList labels = Labels(rows);

  // One series of one box per configuration: the boxes stand side by side,
  // each in its configuration's colour, named in the legend.
  std::vector<QBoxPlotSeries*> series;
  // Both bounds start at zero, so the value axis always takes in 0. For example, boxes from 2 to
  // 10 leave low 0 and high 10.
  double low = 0, high = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ConfigurationSummary& row = *rows[k];
    // A configuration with no entry in gaps, or whose gaps give no box, is skipped but keeps its
    // index k. This keeps each colour tied to the configuration's position among the rows.
    if (row.configuration >= gaps.size()) continue;
    const std::optional<BoxPlotValues> box = BoxPlotOf(gaps[row.configuration]);
    if (!box) continue;
    const QString& label = labels[static_cast<qsizetype>(k)];
    auto* set = new QBoxSet(box->minimum, box->lowerQuartile, box->median, box->upperQuartile, box->maximum, label);
    // Colour k is chosen by position among this method's rows, the same k that the convergence
    // chart uses.
    const QPen pen = SeriesPen(static_cast<int>(k), 1.5);
    const QBrush fill = SeriesBrush(static_cast<int>(k), 110);
    set->setPen(pen);
    set->setBrush(fill);
    auto* boxes = new QBoxPlotSeries;
    boxes->setName(label);
    boxes->setPen(pen);  // the legend's marker
    boxes->setBrush(fill);
    boxes->append(set);
    const int runs = static_cast<int>(gaps[row.configuration].size());
    // The tooltip lambda copies the set pointer, label and run count, and uses the view as its
    // context object. It hides the tip when the pointer leaves or another box is hovered, and
    // reads the numbers back from the set.
    QObject::connect(boxes, &QBoxPlotSeries::hovered, &view, [&view, set, label, runs](bool on, QBoxSet* hovered) {
      if (!on || hovered != set) return QToolTip::hideText();
      QToolTip::showText(QCursor::pos(),
                         QCoreApplication::translate("sched::StudyCharts", "%1: mediana %2 %, kwartyle %3–%4 %, od %5 do %6 % (%7 przebiegów)")
                             .arg(label, Number(set->at(QBoxSet::Median)), Number(set->at(QBoxSet::LowerQuartile)),
                                  Number(set->at(QBoxSet::UpperQuartile)), Number(set->at(QBoxSet::LowerExtreme)),
                                  Number(set->at(QBoxSet::UpperExtreme)))
                             .arg(runs),
                         &view);
    });
    series.push_back(boxes);
    low = std::min(low, box->minimum);
    high = std::max(high, box->maximum);
  }
  // Every row was skipped. The message depends on whether any instance recorded an optimum, since
  // gaps are measured against it.
  if (series.empty()) {
    const bool optimumRecorded = std::any_of(summary.instances.begin(), summary.instances.end(),
                                             [](const InstanceSummary& i) { return i.optimum.has_value(); });
    return ShowEmpty(view, optimumRecorded
                               ? QCoreApplication::translate("sched::StudyCharts", "Żaden przebieg %1 nie dał wyniku: brak odchyleń do pokazania.")
                                     .arg(MethodTitle(rows.front()->method))
                               : QCoreApplication::translate("sched::StudyCharts", "Odchylenie liczy się względem optimum: zaznacz metodę „%1” i "
                                                "uruchom badanie ponownie.")
                                     .arg(Shown(captions.optimum)));
  }

  const QString method = MethodTitle(rows.front()->method);
  QChart* chart = FreshChart(view, QStringLiteral("%1: odchylenie Cmax od optimum w przebiegach").arg(method));
  chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
  // There is one category, named after the method. All boxes stand on it side by side, told apart
  // by colour and legend.
  auto* x = new QBarCategoryAxis;
  x->setTitleText(QCoreApplication::translate("sched::StudyCharts", "Konfiguracja (kolory jak w legendzie)"));
  x->append(method);
  // Where an exact optimum was out of reach, its instance's gaps are to the
  // best value found (the note under the tabs names those instances).
  const bool toBestFound = !InstancesWithGapToBestFound(summary).empty();
  auto* y = AddValueAxis(chart, Qt::AlignLeft,
                         toBestFound ? QCoreApplication::translate("sched::StudyCharts",
                                                                   "Odchylenie od optimum lub od najlepszej znalezionej wartości [%]")
                                     : QCoreApplication::translate("sched::StudyCharts", "Odchylenie od optimum [%]"),
                         "gapAxis");
  // The category axis copies the value axis's fonts so that both axes look alike.
  x->setTitleFont(y->titleFont());
  x->setLabelsFont(y->labelsFont());
  chart->addAxis(x, Qt::AlignBottom);
  // Adds 5% headroom above the highest box: low 0 and high 10 give an axis from 0 to 10.5. When
  // every gap is equal (say all 0), high is not above low and the range becomes 0 to 1.
  SetAxisRange(y, low, high > low ? high + (high - low) * 0.05 : low + 1, 8);
  // Series are added only after both axes exist, so that each series can attach to them.
  for (QBoxPlotSeries* boxes : series) {
    chart->addSeries(boxes);
    boxes->attachAxis(x);
    boxes->attachAxis(y);
  }
  // An empty hint clears any hint left over from an earlier call.
  ShowChartHint(&view, QString());
}

void ShowConvergence(QChartView& view, const StudySummary& summary, const StudyChartCaptions& captions) {
  const std::vector<const ConfigurationSummary*> rows = RowsOfOneMethod(summary);
  if (const QString hint = EmptyHint(summary, rows); !hint.isEmpty()) return ShowEmpty(view, hint);
  // Rows are present but none recorded its generations, so the hint names the checkbox that turns
  // recording on.
  if (std::all_of(rows.begin(), rows.end(), [](const ConfigurationSummary* r) { return r->convergence.empty(); })) {
    return ShowEmpty(view, QCoreApplication::translate("sched::StudyCharts", "Przebieg pokoleń nie został zapisany. Zaznacz „%1” i uruchom badanie "
                                          "ponownie.")
                               .arg(Shown(captions.recordGenerations)));
  }
  const QStringList labels = Labels(rows);
  const QString method = MethodTitle(rows.front()->method);
  QChart* chart = FreshChart(view, QCoreApplication::translate("sched::StudyCharts", "%1: średni najlepszy Cmax w kolejnych pokoleniach").arg(method));
  QValueAxis* x = AddValueAxis(chart, Qt::AlignBottom, QCoreApplication::translate("sched::StudyCharts", "Pokolenie (0: populacja początkowa)"),
                               "generationAxis");
  QValueAxis* y = AddValueAxis(chart, Qt::AlignLeft, QCoreApplication::translate("sched::StudyCharts", "Średni najlepszy Cmax"), "cmaxAxis");
  // last starts at 1, so the generation axis spans at least 0 to 1 even when every series has a
  // single point.
  double low = 0, high = 0, last = 1;
  bool any = false;
  std::vector<QLineSeries*> lines;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ConfigurationSummary& row = *rows[k];
    if (row.convergence.empty()) continue;
    auto* series = new QLineSeries;
    series->setName(labels[static_cast<qsizetype>(k)]);
    series->setPen(SeriesPen(static_cast<int>(k)));
    for (std::size_t g = 0; g < row.convergence.size(); ++g) {
      const double best = row.convergence[g].best;
      series->append(static_cast<double>(g), best);
      // The first point seeds low and high; later points only widen them.
      low = any ? std::min(low, best) : best;
      high = any ? std::max(high, best) : best;
      any = true;
    }
    // Generations are numbered from 0, so 51 entries end at generation 50. Empty rows were skipped
    // above, so size() - 1 cannot wrap.
    last = std::max(last, static_cast<double>(row.convergence.size() - 1));
    lines.push_back(series);
  }
  SetAxisRange(x, 0, last, 10, 1);
  // The margin is 5% of the span on each side. When all values are equal, for example all 200, it
  // is max(1, 2) = 2, which gives 198 to 202. Near zero the margin is at least 1.
  const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(high) * 0.01);
  SetAxisRange(y, low - margin, high + margin, 8);
  for (QLineSeries* series : lines) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
  }
  ShowChartHint(&view, QString());
}

// A tab that is not a chart view reaches ShowsChart as a null pointer.
bool ShowsStudyChart(const QWidget* tab) { return ShowsChart(qobject_cast<const QChartView*>(tab)); }

namespace {

void RefuseEmpty(QChartView& view, const QString& path) {
  // Checked before any rendering, so an empty view never produces a file.
  if (!ShowsChart(&view)) {
    throw std::runtime_error(
        QCoreApplication::translate("sched::StudyCharts", "Wykres jest pusty: nie zapisano pliku %1.").arg(path).toStdString());
  }
}

// Writes the bytes with the views' writer (view_export.h): a failure leaves
// the old file.
void SaveChart(const QString& path, const QByteArray& bytes) {
  try {
    WriteExportFile(path, bytes);
  } catch (const FileError& error) {
    // The file writer's reason is kept in the message, after the path.
    throw std::runtime_error(
        QCoreApplication::translate("sched::StudyCharts", "Nie można zapisać pliku %1: %2").arg(path, QString::fromStdString(error.Reason())).toStdString());
  }
}

}  // namespace

void ExportChartPng(QChartView& view, const QString& path) {
  RefuseEmpty(view, path);
  // The picture is the view as it is shown, at its current size.
  const QByteArray bytes = PngBytes(view.grab().toImage());
  if (bytes.isEmpty()) {
    throw std::runtime_error(QCoreApplication::translate("sched::StudyCharts", "Nie można utworzyć obrazu PNG dla %1").arg(path).toStdString());
  }
  SaveChart(path, bytes);
}

void ExportChartSvg(QChartView& view, const QString& path) {
  RefuseEmpty(view, path);
  // The chart's title goes into the SVG; a view without a chart gives an empty title.
  const QString title = view.chart() ? view.chart()->title() : QString();
  // The view paints itself through the SVG painter, at the view's current size.
  const QByteArray bytes = SvgBytes(view.size(), title, [&view](QPainter& painter) { view.render(&painter); });
  if (bytes.isEmpty()) {
    throw std::runtime_error(QCoreApplication::translate("sched::StudyCharts", "Nie można utworzyć rysunku SVG dla %1").arg(path).toStdString());
  }
  SaveChart(path, bytes);
}

}  // namespace sched
