/*
 * Draws three SVG plots of a study's settings. The main-effects plot has one panel per factor, and
 * the interactions plot one panel per factor pair, both on one shared value axis built from a
 * SettingEffects. The parallel-coordinates plot draws one line per configuration, coloured by its
 * value. The helpers in the anonymous namespace write the document head, texts, lines, axes and
 * polylines as strings. Every number goes through FixedText and every text through XmlEscaped, and
 * each plot appends its closing svg tag itself.
 */
#include "app/study/effect_plots_svg.h"

#include "app/study/svg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace sched {

namespace {

// Panel geometry in px: panels are 230 wide, the plot area is 130 tall starting 40 from the top,
// and kLeft leaves room for the value axis left of the first panel.
constexpr double kPanelWidth = 230, kPanelHeight = 210, kLeft = 60, kTop = 40, kPlotHeight = 130;
// Eight colours; interaction lines cycle through them when a factor has more values.
constexpr std::array<const char*, 8> kPalette{"#1b9e77", "#d95f02", "#7570b3", "#e7298a",
                                              "#66a61e", "#e6ab02", "#a6761d", "#666666"};

std::string C(double value) { return FixedText(value, 2); }

// Opens the document and paints a white background of the full size; callers append the elements
// and the closing tag.
std::string Open(double width, double height) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + C(width) +
         "\" height=\"" + C(height) + "\" viewBox=\"0 0 " + C(width) + " " + C(height) +
         "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\">\n  <rect x=\"0\" y=\"0\" width=\"" + C(width) +
         "\" height=\"" + C(height) + "\" fill=\"white\"/>\n";
}

std::string Text(const char* cls, double x, double y, const char* anchor, std::string_view text,
                 const std::string& extra = {}) {
  return std::string("  <text class=\"") + cls + "\" x=\"" + C(x) + "\" y=\"" + C(y) + "\" text-anchor=\"" + anchor +
         "\"" + extra + ">" + XmlEscaped(text) + "</text>\n";
}

std::string Line(const char* cls, double x1, double y1, double x2, double y2, const std::string& extra) {
  return std::string("  <line class=\"") + cls + "\" x1=\"" + C(x1) + "\" y1=\"" + C(y1) + "\" x2=\"" + C(x2) +
         "\" y2=\"" + C(y2) + "\"" + extra + "/>\n";
}

// A value axis from lo to hi (lo < hi) mapped onto [top + height, top].
struct Scale {
  // The defaults map 0..1 onto the standard plot area.
  double lo = 0, hi = 1, top = kTop, height = kPlotHeight;
  // Larger values lie higher: v = lo maps to top + height and v = hi maps to top. It needs hi >
  // lo, which ScaleOf makes sure of.
  double Y(double v) const { return top + height - (v - lo) / (hi - lo) * height; }
};

Scale ScaleOf(double lo, double hi) {
  // A flat range is padded by 5 % of its value, at least 0.5: lo = hi = 20 becomes 19..21.
  if (!(hi > lo)) {
    const double pad = std::max(std::abs(lo) * 0.05, 0.5);
    return {lo - pad, hi + pad};
  }
  // Otherwise each side gets 8 % of the range: 10..20 becomes 9.2..20.8.
  const double pad = (hi - lo) * 0.08;
  return {lo - pad, hi + pad};
}

// Decimals that tell apart ticks `step` apart.
int DecimalsFor(double step) { return std::clamp(static_cast<int>(std::ceil(-std::log10(step))) + 1, 0, 6); }

// The y axis at x with five ticks, their numbers left of it.
std::string ValueAxis(const Scale& s, double x, std::string_view valueName) {
  std::string svg = Line("axis", x, s.top, x, s.top + s.height, " stroke=\"black\"");
  // Five ticks at quarter steps of the padded range. DecimalsFor(step) gives one decimal past the
  // step's first significant digit: a step of 2.9 gives 1 decimal, 0.29 gives 2.
  const double step = (s.hi - s.lo) / 4;
  for (int t = 0; t <= 4; ++t) {
    const double v = s.lo + step * t, y = s.Y(v);
    svg += Line("tick", x - 4, y, x, y, " stroke=\"black\"");
    svg += Text("tick-label", x - 6, y + 4, "end", FixedText(v, DecimalsFor(step)));
  }
  // The value name is turned a quarter turn to read upward, 46 px left of the axis and centred on
  // the plot height.
  svg += "  <text class=\"label\" x=\"" + C(x - 46) + "\" y=\"" + C(s.top + s.height / 2) +
         "\" text-anchor=\"middle\" transform=\"rotate(-90 " + C(x - 46) + " " + C(s.top + s.height / 2) + ")\">" +
         XmlEscaped(valueName) + "</text>\n";
  return svg;
}

// x of value index v of `count` in a panel starting at `left`.
double LevelX(double left, std::size_t v, std::size_t count) {
  const double inner = kPanelWidth - 50;
  // A single value sits at left + 90. Otherwise the values spread over 180 px from left + 10, so
  // three values fall at 10, 100 and 190 past left.
  return count < 2 ? left + inner / 2 : left + 10 + inner * static_cast<double>(v) / static_cast<double>(count - 1);
}

std::string Polyline(const char* cls, const std::vector<std::pair<double, double>>& points, const std::string& colour,
                     const std::string& data) {
  std::string p;
  // Points are written as x,y pairs separated by spaces; each point also gets a dot of radius 3 in
  // the line's colour.
  for (const auto& [x, y] : points) p += (p.empty() ? "" : " ") + C(x) + "," + C(y);
  std::string svg = std::string("  <polyline class=\"") + cls + "\"" + data + " points=\"" + p +
                    "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n";
  for (const auto& [x, y] : points) {
    svg += "  <circle cx=\"" + C(x) + "\" cy=\"" + C(y) + "\" r=\"3\" fill=\"" + colour + "\"/>\n";
  }
  return svg;
}

// The x labels of a factor's values under a panel.
std::string LevelLabels(const EffectFactor& f, double left, const Scale& s) {
  std::string svg;
  for (std::size_t v = 0; v < f.values.size(); ++v) {
    // Each value's label sits 16 px below the plot area, centred under that value's x.
    svg += Text("tick-label", LevelX(left, v, f.values.size()), s.top + s.height + 16, "middle",
                SettingValueText(*f.setting, f.values[v]));
  }
  return svg;
}

std::string Hex(int v) {
  // Writes two lowercase hex digits of v. RampColour's rounded interpolation between stops keeps v
  // within 0..255.
  const char* digits = "0123456789abcdef";
  return {digits[v / 16], digits[v % 16]};
}

// Blue at 0, yellow at 0.5, red at 1.
std::string RampColour(double t) {
  constexpr std::array<std::array<double, 3>, 3> stops{{{44, 123, 182}, {240, 200, 60}, {215, 25, 28}}};
  t = std::clamp(t, 0.0, 1.0);
  // The lower half blends blue into yellow and the upper half yellow into red, with u rescaling t
  // within its half. For t = 0.75, i = 1 and u = 0.5, which gives #e4712c.
  const std::size_t i = t < 0.5 ? 0 : 1;
  const double u = (t - 0.5 * static_cast<double>(i)) * 2;
  std::string colour = "#";
  for (std::size_t c = 0; c < 3; ++c) {
    colour += Hex(static_cast<int>(std::lround(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * u)));
  }
  return colour;
}

}  // namespace

std::string FactorTitle(const EffectFactor& factor) {
  std::string title(factor.setting->englishShort);
  // A unit, when the setting has one, follows in parentheses.
  if (!factor.setting->unit.empty()) title.append(" (").append(factor.setting->unit).append(")");
  return title;
}

std::string MainEffectsSvg(const SettingEffects& effects, std::string_view valueName) {
  // The scale takes in the grand mean as well as every level mean, so the dashed grand-mean line
  // stays inside the plot.
  double lo = effects.grandMean, hi = effects.grandMean;
  for (const MainEffect& m : effects.main) {
    for (const double v : m.means) lo = std::min(lo, v), hi = std::max(hi, v);
  }
  const Scale s = ScaleOf(lo, hi);
  // One panel per factor, plus the value-axis margin and 10 px on the right.
  const double width = kLeft + kPanelWidth * static_cast<double>(effects.factors.size()) + 10;
  std::string svg = Open(width, kPanelHeight);
  svg += Text("title", width / 2, 18, "middle", "Main effects on the " + std::string(valueName));
  svg += ValueAxis(s, kLeft, valueName);
  for (std::size_t i = 0; i < effects.factors.size(); ++i) {
    const EffectFactor& f = effects.factors[i];
    const double left = kLeft + kPanelWidth * static_cast<double>(i);
    svg += "  <g class=\"panel\" data-setting=\"" + XmlEscaped(f.setting->key) + "\">\n";
    svg += Line("axis", left, s.top + s.height, left + kPanelWidth - 30, s.top + s.height, " stroke=\"black\"");
    svg += Line("grand-mean", left, s.Y(effects.grandMean), left + kPanelWidth - 30, s.Y(effects.grandMean),
                " stroke=\"#888888\" stroke-dasharray=\"4 3\"");
    std::vector<std::pair<double, double>> points;
    for (std::size_t v = 0; v < f.values.size(); ++v) {
      // main[i] belongs to factors[i] and holds one mean per value, in the factor's value order.
      points.emplace_back(LevelX(left, v, f.values.size()), s.Y(effects.main[i].means[v]));
    }
    svg += Polyline("effect-line", points, kPalette[0], {});
    svg += LevelLabels(f, left, s);
    // The share is shown as a percentage with one decimal: a share of 0.123 reads 12.3 %.
    svg += Text("label", left + (kPanelWidth - 30) / 2, s.top + s.height + 34, "middle",
                FactorTitle(f) + " (" + FixedText(effects.main[i].share * 100, 1) + " %)");
    svg += "  </g>\n";
  }
  return svg + "</svg>\n";
}

std::string InteractionsSvg(const SettingEffects& effects, std::string_view valueName) {
  // Without pairs there is no panel to draw.
  if (effects.pairs.empty()) throw std::invalid_argument("InteractionsSvg: fewer than two factors");
  double lo = effects.grandMean, hi = effects.grandMean;
  std::size_t legendRows = 0;
  for (const PairEffect& p : effects.pairs) {
    for (const auto& row : p.means) {
      for (const double v : row) lo = std::min(lo, v), hi = std::max(hi, v);
    }
    // Each panel's legend lists the second factor's values, so the longest legend sets the extra
    // height, 14 px per row.
    legendRows = std::max(legendRows, effects.factors[p.second].values.size());
  }
  const Scale s = ScaleOf(lo, hi);
  const double width = kLeft + kPanelWidth * static_cast<double>(effects.pairs.size()) + 10;
  const double height = kPanelHeight + 14 * static_cast<double>(legendRows);
  std::string svg = Open(width, height);
  svg += Text("title", width / 2, 18, "middle", "Interactions of two settings on the " + std::string(valueName));
  svg += ValueAxis(s, kLeft, valueName);
  for (std::size_t p = 0; p < effects.pairs.size(); ++p) {
    const PairEffect& pair = effects.pairs[p];
    const EffectFactor& first = effects.factors[pair.first];
    const EffectFactor& second = effects.factors[pair.second];
    const double left = kLeft + kPanelWidth * static_cast<double>(p);
    svg += "  <g class=\"panel\" data-setting=\"" + XmlEscaped(first.setting->key) + " " +
           XmlEscaped(second.setting->key) + "\">\n";
    svg += Line("axis", left, s.top + s.height, left + kPanelWidth - 30, s.top + s.height, " stroke=\"black\"");
    for (std::size_t w = 0; w < second.values.size(); ++w) {
      std::vector<std::pair<double, double>> points;
      for (std::size_t v = 0; v < first.values.size(); ++v) {
        // means[v][w]: v runs over the first factor's values along x, w over the second factor's
        // values, one line per w.
        points.emplace_back(LevelX(left, v, first.values.size()), s.Y(pair.means[v][w]));
      }
      const std::string value = SettingValueText(*second.setting, second.values[w]);
      const std::string colour = kPalette[w % kPalette.size()];
      svg += Polyline("interaction-line", points, colour, " data-level=\"" + XmlEscaped(value) + "\"");
      // Legend rows start 50 px below the plot area, under the value labels and the panel's label.
      const double y = s.top + s.height + 50 + 14 * static_cast<double>(w);
      svg += Line("legend", left + 10, y - 4, left + 28, y - 4, " stroke=\"" + colour + "\" stroke-width=\"2\"");
      svg += Text("legend", left + 32, y, "start", std::string(second.setting->englishShort) + " " + value);
    }
    svg += LevelLabels(first, left, s);
    svg += Text("label", left + (kPanelWidth - 30) / 2, s.top + s.height + 34, "middle",
                FactorTitle(first) + " (" + FixedText(pair.share * 100, 1) + " %)");
    svg += "  </g>\n";
  }
  return svg + "</svg>\n";
}

std::string ParallelCoordinatesSvg(std::span<const GaSettings> configurations, std::span<const double> values,
                                   std::string_view valueName) {
  // One value is needed for each configuration.
  if (configurations.empty() || configurations.size() != values.size()) {
    throw std::invalid_argument("ParallelCoordinatesSvg: no configurations, or sizes that differ");
  }
  // lower_bound below treats each factor's values as sorted.
  const std::vector<EffectFactor> factors = EffectFactorsOf(configurations);
  double lo = 0, hi = 0;
  bool any = false;
  // Non-finite values take no part in the range; lo and hi start from the first finite value.
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    lo = any ? std::min(lo, v) : v, hi = any ? std::max(hi, v) : v, any = true;
  }
  // A single value, or no finite one, widens the range to lo..lo + 1 so that Y does not divide by
  // zero. This plot area is 220 px tall and starts at 50.
  const Scale s{lo, hi > lo ? hi : lo + 1, kTop + 10, 220};
  constexpr double kAxisStep = 150, kLeftRoom = 40;
  // One axis per factor plus one for the value, 150 px apart, with 120 px on the right for tick
  // labels and the colour scale.
  const std::size_t axes = factors.size() + 1;
  const double width = kLeftRoom + kAxisStep * static_cast<double>(axes - 1) + 120;
  const double height = s.top + s.height + 60;
  const auto axisX = [&](std::size_t a) { return kLeftRoom + kAxisStep * static_cast<double>(a); };
  // Level 0 is at the bottom; a factor with a single value sits at mid-height.
  const auto levelY = [&](std::size_t v, std::size_t count) {
    return count < 2 ? s.top + s.height / 2
                     : s.top + s.height - s.height * static_cast<double>(v) / static_cast<double>(count - 1);
  };
  std::string svg = Open(width, height);
  svg += Text("title", width / 2, 18, "middle",
              "Configurations in parallel coordinates, coloured by the " + std::string(valueName));
  // Lines first, the axes over them; the worst drawn first so the best lie on top.
  std::vector<std::size_t> order(configurations.size());
  for (std::size_t c = 0; c < order.size(); ++c) order[c] = c;
  // Largest values come first, with non-finite ones taken as infinity, so the least values are
  // drawn last and lie on top.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const double va = std::isfinite(values[a]) ? values[a] : INFINITY;
    const double vb = std::isfinite(values[b]) ? values[b] : INFINITY;
    return va > vb;
  });
  for (const std::size_t c : order) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t a = 0; a < factors.size(); ++a) {
      const EffectFactor& f = factors[a];
      // The index of the configuration's own setting value among the factor's values gives its
      // level on that axis.
      const auto v = static_cast<std::size_t>(
          std::lower_bound(f.values.begin(), f.values.end(), f.setting->get(configurations[c])) - f.values.begin());
      points.emplace_back(axisX(a), levelY(v, f.values.size()));
    }
    const bool finite = std::isfinite(values[c]);
    // A non-finite value is drawn at the bottom of the value axis and in grey.
    points.emplace_back(axisX(factors.size()), finite ? s.Y(values[c]) : s.top + s.height);
    // The colour follows the position in the finite range, from blue at lo to red at hi. With lo =
    // 10 and hi = 20, a value of 15 gives t = 0.5, which is yellow. An unwidened range gives t =
    // 0, which is blue.
    const std::string colour = finite ? RampColour(hi > lo ? (values[c] - lo) / (hi - lo) : 0) : "#bbbbbb";
    std::string p;
    for (const auto& [x, y] : points) p += (p.empty() ? "" : " ") + C(x) + "," + C(y);
    svg += "  <polyline class=\"configuration-line\" data-configuration=\"" + std::to_string(c) +
           "\" data-value=\"" + (finite ? FixedText(values[c], 6) : std::string("none")) + "\" points=\"" + p +
           "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.5\" stroke-opacity=\"0.85\"/>\n";
  }
  for (std::size_t a = 0; a < factors.size(); ++a) {
    const EffectFactor& f = factors[a];
    svg += Line("axis", axisX(a), s.top, axisX(a), s.top + s.height, " stroke=\"black\"");
    for (std::size_t v = 0; v < f.values.size(); ++v) {
      svg += Text("tick-label", axisX(a) - 5, levelY(v, f.values.size()) + 4, "end",
                  SettingValueText(*f.setting, f.values[v]));
    }
    svg += Text("label", axisX(a), s.top + s.height + 20, "middle", FactorTitle(f));
  }
  const double valueX = axisX(factors.size());
  svg += Line("axis", valueX, s.top, valueX, s.top + s.height, " stroke=\"black\"");
  for (int t = 0; t <= 4; ++t) {
    // Five ticks from s.lo to s.hi; this scale has no padding, so the lowest tick is the least
    // finite value.
    const double v = s.lo + (s.hi - s.lo) / 4 * t;
    svg += Text("tick-label", valueX + 6, s.Y(v) + 4, "start", FixedText(v, DecimalsFor((s.hi - s.lo) / 4)));
  }
  svg += Text("label", valueX, s.top + s.height + 20, "middle", valueName);
  // The colour scale: ten steps from the least value (bottom) to the largest.
  for (int i = 0; i < 10; ++i) {
    const double step = s.height / 10;
    // Ten swatches from the bottom up, each coloured at its midpoint t = 0.05, 0.15, ..., 0.95.
    svg += "  <rect class=\"colour-scale\" x=\"" + C(valueX + 70) + "\" y=\"" + C(s.top + s.height - step * (i + 1)) +
           "\" width=\"12\" height=\"" + C(step) + "\" fill=\"" + RampColour((i + 0.5) / 10) + "\"/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace sched
