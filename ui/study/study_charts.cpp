#include "ui/study/study_charts.h"

#include "app/study/box_plot_values.h"
#include "app/text_file.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace sched {

namespace {

// The rows of one method: ga when recorded, else the first method.
std::vector<const ConfigurationSummary*> RowsOfOneMethod(const StudySummary& summary) {
  std::string method = "ga";
  if (std::none_of(summary.rows.begin(), summary.rows.end(), [](const auto& r) { return r.method == "ga"; }) &&
      !summary.rows.empty()) {
    method = summary.rows.front().method;
  }
  std::vector<const ConfigurationSummary*> rows;
  for (const ConfigurationSummary& row : summary.rows) {
    if (row.method == method) rows.push_back(&row);
  }
  return rows;
}

QChart* FreshChart(QChartView& view, const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  QChart* old = view.chart();
  view.setChart(chart);
  delete old;
  return chart;
}

// The values of the settings that differ between the study's configurations,
// joined by "/"; the configuration's number when none differs.
QString VariedLabel(const ConfigurationSummary& row, const std::vector<const ConfigurationSummary*>& rows) {
  using Member = std::int32_t GaSettings::*;
  static constexpr Member kMembers[] = {&GaSettings::populationSize, &GaSettings::generationCount,
                                        &GaSettings::parentPoolSize, &GaSettings::pmxFrom,
                                        &GaSettings::mutationPerMille};
  QStringList parts;
  for (const Member member : kMembers) {
    const bool varies = std::any_of(rows.begin(), rows.end(), [&](const ConfigurationSummary* other) {
      return other->settings.*member != rows.front()->settings.*member;
    });
    if (varies) parts << QString::number(row.settings.*member);
  }
  return parts.isEmpty() ? QString::number(row.configuration) : parts.join(QLatin1Char('/'));
}

// The names of the settings VariedLabel shows.
QString VariedNames(const std::vector<const ConfigurationSummary*>& rows) {
  using Member = std::int32_t GaSettings::*;
  static constexpr std::pair<Member, const char*> kMembers[] = {
      {&GaSettings::populationSize, "populacja"}, {&GaSettings::generationCount, "pokolenia"},
      {&GaSettings::parentPoolSize, "pula"},      {&GaSettings::pmxFrom, "PMX od"},
      {&GaSettings::mutationPerMille, "mutacja ‰"}};
  QStringList names;
  for (const auto& [member, name] : kMembers) {
    const bool varies = std::any_of(rows.begin(), rows.end(), [&](const ConfigurationSummary* other) {
      return other->settings.*member != rows.front()->settings.*member;
    });
    if (varies) names << QString::fromUtf8(name);
  }
  return names.isEmpty() ? QStringLiteral("konfiguracja") : names.join(QLatin1Char('/'));
}

}  // namespace

QString ConfigurationLabel(std::size_t configuration, const GaSettings& s) {
  return QStringLiteral("%1: %2/%3/%4/%5/%6")
      .arg(configuration)
      .arg(s.populationSize)
      .arg(s.generationCount)
      .arg(s.parentPoolSize)
      .arg(s.pmxFrom)
      .arg(s.mutationPerMille);
}

void ClearStudyCharts(QChartView& gapView, QChartView& convergenceView) {
  for (QChartView* view : {&gapView, &convergenceView}) FreshChart(*view, QString());
}

void ShowGapBoxes(QChartView& view, const StudySummary& summary, const std::vector<std::vector<double>>& gaps) {
  const std::vector<const ConfigurationSummary*> rows = RowsOfOneMethod(summary);
  QChart* chart = FreshChart(view, QStringLiteral("Odstęp od optimum w procentach według: ") + VariedNames(rows));
  auto* series = new QBoxPlotSeries;
  series->setName(QStringLiteral("odstęp"));
  QStringList categories;
  double low = 0, high = 0;
  for (const ConfigurationSummary* row : rows) {
    if (row->configuration >= gaps.size()) continue;
    const std::optional<BoxPlotValues> box = BoxPlotOf(gaps[row->configuration]);
    if (!box) continue;
    const QString label = VariedLabel(*row, rows);
    auto* set = new QBoxSet(box->minimum, box->lowerQuartile, box->median, box->upperQuartile, box->maximum, label);
    series->append(set);
    categories << label;
    low = std::min(low, box->minimum);
    high = std::max(high, box->maximum);
  }
  chart->addSeries(series);
  chart->legend()->hide();
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  chart->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  auto* y = new QValueAxis;
  y->setRange(low, high > low ? high * 1.05 : low + 1);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
}

void ShowConvergence(QChartView& view, const StudySummary& summary) {
  QChart* chart = FreshChart(view, QStringLiteral("Zbieżność: średni najlepszy Cmax w pokoleniu"));
  auto* x = new QValueAxis;
  x->setTitleText(QStringLiteral("pokolenie"));
  x->setLabelFormat(QStringLiteral("%d"));
  auto* y = new QValueAxis;
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  double low = 0, high = 0, last = 1;
  bool any = false;
  for (const ConfigurationSummary* row : RowsOfOneMethod(summary)) {
    if (row->convergence.empty()) continue;
    auto* series = new QLineSeries;
    series->setName(ConfigurationLabel(row->configuration, row->settings));
    for (std::size_t g = 0; g < row->convergence.size(); ++g) {
      const double best = row->convergence[g].best;
      series->append(static_cast<double>(g), best);
      low = any ? std::min(low, best) : best;
      high = any ? std::max(high, best) : best;
      any = true;
    }
    last = std::max(last, static_cast<double>(row->convergence.size() - 1));
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
  }
  x->setRange(0, last);
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickInterval(std::max(1.0, std::ceil(last / 10)));
  const double margin = high > low ? (high - low) * 0.05 : 1;
  y->setRange(low - margin, high + margin);
  chart->legend()->setAlignment(Qt::AlignRight);
}

namespace {

// Writes the bytes with the one writer of whole files (text_file.h): a
// failure leaves the old file.
void SaveChart(const QString& path, const QByteArray& bytes) {
  try {
    WriteTextFile(std::filesystem::path(QFile::encodeName(path).toStdString()),
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const FileError& error) {
    throw std::runtime_error("Nie można zapisać pliku " + path.toStdString() + ": " + error.Reason());
  }
}

}  // namespace

void ExportChartPng(QChartView& view, const QString& path) {
  const QPixmap picture = view.grab();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
    throw std::runtime_error("Nie można utworzyć obrazu PNG dla " + path.toStdString());
  }
  SaveChart(path, bytes);
}

void ExportChartSvg(QChartView& view, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(view.size());
  generator.setViewBox(QRect(QPoint(0, 0), view.size()));
  generator.setTitle(view.chart() ? view.chart()->title() : QString());
  QPainter painter;
  if (!painter.begin(&generator)) throw std::runtime_error("Nie można utworzyć rysunku SVG dla " + path.toStdString());
  view.render(&painter);
  painter.end();
  SaveChart(path, bytes);
}

}  // namespace sched
