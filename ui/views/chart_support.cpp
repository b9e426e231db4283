/*
 * Gives every chart the same fonts, series colours, line and fill styles, number locale and axis
 * ticks. It also lets a chart view show a text hint in place of its chart. MakeChart, AddValueAxis
 * and MakeChartView set up the lasting parts, and series are replaced through RemoveSeries. The
 * hint label is found again by its object name. ShowChartHint, ChartHint and ShowsChart therefore
 * depend on the view having its name before the first hint is shown.
 */
#include "ui/views/chart_support.h"

#include "app/result_text.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QLegend>

#include <algorithm>
#include <array>
#include <cmath>

namespace sched {

QFont ChartFont(int pixelSize, bool bold) {
  // The sans-serif style hint lets the font system choose another sans face when this family is
  // not installed.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QColor SeriesColour(int index) {
  // Tol's muted scheme, reordered so that neighbours differ in lightness.
  static constexpr std::array<QRgb, kSeriesColours> kColours = {
      0x332288,  // indigo
      0xCC6677,  // rose
      0x117733,  // green
      0xDDCC77,  // sand
      0x882255,  // wine
      0x88CCEE,  // cyan
      0x999933,  // olive
      0xAA4499,  // purple
      0x44AA99,  // teal
      0x000000,  // black
  };
  // Wraps negative indexes as well: -1 gives colour 9 and 13 gives colour 3, where a plain % would
  // give -1 as the index.
  const int i = ((index % kSeriesColours) + kSeriesColours) % kSeriesColours;
  return QColor::fromRgb(kColours[static_cast<std::size_t>(i)]);
}

QPen SeriesPen(int index, qreal width) {
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
  QPen pen(SeriesColour(index));
  pen.setWidthF(width);
  // The round of ten chooses the style. Index 23 is colour 3 drawn dotted, and index 43 is solid
  // again. std::abs puts -3 in round 0 beside 3.
  pen.setStyle(kStyles[(std::abs(index) / kSeriesColours) % 4]);
  return pen;
}

QBrush SeriesBrush(int index, int alpha) {
  static constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                               Qt::DiagCrossPattern};
  const int round = (std::abs(index) / kSeriesColours) % 4;
  QColor colour = SeriesColour(index);
  // Only the solid round takes the alpha; the hatched rounds keep the palette's full opacity.
  if (round == 0) colour.setAlpha(alpha);
  return QBrush(colour, kStyles[round]);
}

QLocale ChartLocale() {
  // Tries the desktop's locale first, then Polish, and keeps the first whose decimal point matches
  // the window's separator. With neither, it stays on C, whose separator is ".".
  const QString separator = QString::fromStdString(Utf8(DecimalSeparator()));
  QLocale chosen = QLocale::c();
  for (const QLocale& candidate : {QLocale::system(), QLocale(QLocale::Polish, QLocale::Poland)}) {
    if (candidate.decimalPoint() == separator) {
      chosen = candidate;
      break;
    }
  }
  chosen.setNumberOptions(QLocale::OmitGroupSeparator);
  return chosen;
}

void UseWindowNumbers(QChart* chart) {
  chart->setLocale(ChartLocale());
  // Needed besides setLocale; without it the axes go on writing numbers the C way.
  chart->setLocalizeNumbers(true);
}

QChart* MakeChart(const char* name, const QString& title) {
  auto* chart = new QChart;
  chart->setObjectName(QString::fromLatin1(name));
  chart->setTitle(title);
  chart->setTitleFont(ChartFont(14, true));
  chart->legend()->setFont(ChartFont(12));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);  // a line's marker shows its style
  UseWindowNumbers(chart);
  return chart;
}

QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title, const char* name) {
  auto* axis = new QValueAxis;
  axis->setObjectName(QString::fromLatin1(name));
  axis->setTitleText(title);
  axis->setTitleFont(ChartFont(13, true));
  axis->setLabelsFont(ChartFont(12));
  // %g holds only until SetAxisRange sets a fixed count of decimals.
  axis->setLabelFormat(QStringLiteral("%g"));
  chart->addAxis(axis, alignment);
  return axis;
}

void SetAxisRange(QValueAxis* axis, qreal low, qreal high, int ticks, qreal minimumStep) {
  axis->setRange(low, high);
  const qreal span = high - low;
  // An empty, reversed, NaN or infinite span keeps the range just set and leaves the ticks and
  // labels as they were.
  if (!(span > 0) || !std::isfinite(span)) return;
  const qreal raw = span / ticks;
  const qreal power = std::pow(10.0, std::floor(std::log10(raw)));
  qreal step = power;
  // Rounds the raw step up to 1, 2, 5 or 10 times its power of ten. Example: range 0 to 37 with 5
  // ticks gives raw 7.4, power 1, step 10. Range 0 to 3.7 gives raw 0.74, power 0.1, step 1.
  for (const qreal factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= raw) break;
  }
  step = std::max(step, minimumStep);
  axis->setTickType(QValueAxis::TicksDynamic);
  // Ticks count from 0, so a range from 3 with step 5 has ticks at 5, 10 and onward.
  axis->setTickAnchor(0);
  axis->setTickInterval(step);
  // Decimals follow the step: 0.2 gives 1 and 0.05 gives 2. The tiny subtraction keeps 0.1, whose
  // logarithm may land a hair past −1, at one decimal.
  const int decimals = step < 1 ? static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) : 0;
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void RemoveSeries(QChart* chart) { chart->removeAllSeries(); }

QChartView* MakeChartView(QChart* chart, QWidget* parent, const char* name) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

namespace {

QLabel* HintLabel(const QChartView* view) {
  // findChild searches all descendants, so this finds the label inside the viewport.
  return view->findChild<QLabel*>(view->objectName() + QStringLiteral("Hint"));
}

}  // namespace

void ShowChartHint(QChartView* view, const QString& hint) {
  QLabel* label = HintLabel(view);
  // A label is made only for a non-empty hint, so clearing a hint that never existed creates
  // nothing.
  if (label == nullptr && !hint.isEmpty()) {
    label = new QLabel(view->viewport());
    label->setObjectName(view->objectName() + QStringLiteral("Hint"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ChartFont(15));
    label->setStyleSheet(QStringLiteral("color: #404040;"));
    label->setMargin(24);
    auto* layout = new QVBoxLayout(view->viewport());
    layout->setSizeConstraint(QLayout::SetNoConstraint);  // the view keeps its own size rules
    layout->addWidget(label, 0, Qt::AlignCenter);
  }
  if (label != nullptr) {
    label->setText(hint);
    label->setVisible(!hint.isEmpty());
  }
  // Hiding the chart while a hint shows makes ShowsChart report nothing to save.
  if (view->chart() != nullptr) view->chart()->setVisible(hint.isEmpty());
}

QString ChartHint(const QChartView* view) {
  const QLabel* label = HintLabel(view);
  // A hidden label counts as no hint, so a cleared hint keeps its label yet reads back empty.
  return label != nullptr && !label->isHidden() ? label->text() : QString();
}

bool ShowsChart(const QChartView* view) {
  // Checks the view and its chart for null before reading them.
  return view != nullptr && view->chart() != nullptr && ChartHint(view).isEmpty() && view->chart()->isVisible() &&
         !view->chart()->series().isEmpty();
}

}  // namespace sched
