/*
 * Draws the report's box plots and convergence lines as standalone SVG documents. Each one starts
 * with Open (XML declaration, white background, title), adds a value axis from ValueAxis on a
 * Scale widened by ScaleOf, and then the marks of each configuration. Every coordinate goes
 * through C and every text through XmlEscaped. Each plot uses one vertical range over all its
 * series, so all of them read on the same axis.
 */
#include "app/study/report_plots_svg.h"

#include "app/study/svg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace sched {

namespace {

// The plot area begins at x 70 and y 40 and is 220 high; the title sits above it at y 18, and the
// axis labels sit in the 50 pixels added below.
constexpr double kLeft = 70, kTop = 40, kHeight = 220;
// Colours are chosen by line index modulo 8, so a ninth line repeats the first colour.
constexpr std::array<const char*, 8> kPalette{"#1b9e77", "#d95f02", "#7570b3", "#e7298a",
                                              "#66a61e", "#e6ab02", "#a6761d", "#666666"};

std::string C(double value) { return FixedText(value, 2); }

std::string Open(double width, double height, std::string_view title) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + C(width) +
         "\" height=\"" + C(height) + "\" viewBox=\"0 0 " + C(width) + " " + C(height) +
         "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\">\n  <rect x=\"0\" y=\"0\" width=\"" + C(width) +
         "\" height=\"" + C(height) + "\" fill=\"white\"/>\n  <text class=\"title\" x=\"" + C(width / 2) +
         "\" y=\"18\" text-anchor=\"middle\">" + XmlEscaped(title) + "</text>\n";
}

// extra is appended inside the tag as it stands, so it must be attribute text that starts with a
// space, as the median's stroke-width is.
std::string Line(const char* cls, double x1, double y1, double x2, double y2, const std::string& extra = {}) {
  return std::string("  <line class=\"") + cls + "\" x1=\"" + C(x1) + "\" y1=\"" + C(y1) + "\" x2=\"" + C(x2) +
         "\" y2=\"" + C(y2) + "\" stroke=\"black\"" + extra + "/>\n";
}

// Only the text content is escaped; cls and anchor are written as given, and the callers here pass
// string literals.
std::string Text(const char* cls, double x, double y, const char* anchor, std::string_view text) {
  return std::string("  <text class=\"") + cls + "\" x=\"" + C(x) + "\" y=\"" + C(y) + "\" text-anchor=\"" + anchor +
         "\">" + XmlEscaped(text) + "</text>\n";
}

struct Scale {
  double lo, hi;
  // SVG y grows downward, so lo maps to the bottom (260) and hi to the top (40); for example, lo
  // 0, hi 10 and v 5 give 150.
  double Y(double v) const { return kTop + kHeight - (v - lo) / (hi - lo) * kHeight; }
};

Scale ScaleOf(double lo, double hi) {
  // Adds 5 % on each side. A single value gets 5 % of its size, and at least 0.5, so the range
  // never has zero width: 0 becomes -0.5 .. 0.5 and 100 becomes 95 .. 105.
  const double pad = hi > lo ? (hi - lo) * 0.05 : std::max(std::abs(lo) * 0.05, 0.5);
  return {lo - pad, hi + pad};
}

std::string ValueAxis(const Scale& s, std::string_view valueName) {
  std::string svg = Line("axis", kLeft, kTop, kLeft, kTop + kHeight);
  const double step = (s.hi - s.lo) / 5;
  // The decimals follow the tick step: a step of 0.2 gives ceil(0.699) + 1 = 2 decimals, a step of
  // 25 gives -1 + 1 = 0, and the result is clamped to 0 .. 6.
  const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))) + 1, 0, 6);
  // Six ticks, from the padded lo up to the padded hi.
  for (int t = 0; t <= 5; ++t) {
    const double v = s.lo + step * t;
    svg += Line("tick", kLeft - 4, s.Y(v), kLeft, s.Y(v));
    svg += Text("tick-label", kLeft - 6, s.Y(v) + 4, "end", FixedText(v, decimals));
  }
  const double y = kTop + kHeight / 2;
  // The label is rotated about its own anchor point (14, y), so it reads bottom to top beside the
  // axis.
  svg += "  <text class=\"label\" x=\"14\" y=\"" + C(y) + "\" text-anchor=\"middle\" transform=\"rotate(-90 14 " +
         C(y) + ")\">" + XmlEscaped(valueName) + "</text>\n";
  return svg;
}

}  // namespace

std::string BoxPlotsSvg(const std::vector<NamedBox>& boxes, std::string_view title, std::string_view valueName) {
  // any records whether lo and hi have been set yet; configurations without a box add nothing to
  // the range.
  double lo = 0, hi = 0;
  bool any = false;
  for (const NamedBox& b : boxes) {
    if (!b.box) continue;
    lo = any ? std::min(lo, b.box->minimum) : b.box->minimum;
    hi = any ? std::max(hi, b.box->maximum) : b.box->maximum;
    any = true;
  }
  if (!any) throw std::invalid_argument("BoxPlotsSvg: no values");
  const Scale s = ScaleOf(lo, hi);
  constexpr double kStep = 48;
  // Each configuration takes 48 pixels, even one without a box, plus a 20-pixel right margin; for
  // example, 3 configurations give 70 + 144 + 20 = 234.
  const double width = kLeft + kStep * static_cast<double>(boxes.size()) + 20;
  std::string svg = Open(width, kTop + kHeight + 50, title);
  svg += ValueAxis(s, valueName);
  svg += Line("axis", kLeft, kTop + kHeight, width - 10, kTop + kHeight);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const double x = kLeft + kStep * (static_cast<double>(i) + 0.5);
    // The label is written even for a configuration without a box, so every configuration keeps
    // its slot.
    svg += Text("label", x, kTop + kHeight + 16, "middle", std::to_string(boxes[i].configuration));
    if (!boxes[i].box) continue;
    const BoxPlotValues& b = *boxes[i].box;
    svg += "  <g class=\"box\" data-configuration=\"" + std::to_string(boxes[i].configuration) + "\">\n";
    svg += Line("whisker", x, s.Y(b.minimum), x, s.Y(b.lowerQuartile));
    svg += Line("whisker", x, s.Y(b.upperQuartile), x, s.Y(b.maximum));
    svg += Line("whisker", x - 8, s.Y(b.minimum), x + 8, s.Y(b.minimum));
    svg += Line("whisker", x - 8, s.Y(b.maximum), x + 8, s.Y(b.maximum));
    // The upper quartile has the smaller y, so it gives the top of the box and the height comes
    // out non-negative.
    svg += "  <rect x=\"" + C(x - 15) + "\" y=\"" + C(s.Y(b.upperQuartile)) + "\" width=\"30\" height=\"" +
           C(s.Y(b.lowerQuartile) - s.Y(b.upperQuartile)) + "\" fill=\"#cfe0f0\" stroke=\"black\"/>\n";
    svg += Line("median", x - 15, s.Y(b.median), x + 15, s.Y(b.median), " stroke-width=\"2\"");
    svg += "  </g>\n";
  }
  svg += Text("label", kLeft + (width - kLeft) / 2, kTop + kHeight + 38, "middle", "configuration");
  return svg + "</svg>\n";
}

std::string ConvergenceSvg(const std::vector<NamedConvergence>& lines, std::string_view title) {
  std::size_t generations = 0;
  double lo = 0, hi = 0;
  bool any = false;
  for (const NamedConvergence& line : lines) {
    // Lines of fewer than two points are left out of both the range and the drawing. generations
    // is taken from the longest line, so the divisor in x is at least 1.
    if (line.points.size() < 2) continue;
    generations = std::max(generations, line.points.size());
    for (const ConvergencePoint& p : line.points) {
      lo = any ? std::min(lo, p.best) : p.best, hi = any ? std::max(hi, p.best) : p.best, any = true;
    }
  }
  if (!any) throw std::invalid_argument("ConvergenceSvg: no line of two points");
  const Scale s = ScaleOf(lo, hi);
  constexpr double kWidth = 520;
  const double width = kLeft + kWidth + 60;
  const auto x = [&](std::size_t g) {
    // Generation g is placed at g / (generations - 1) of the 520-pixel width, so a shorter line
    // stops before the right edge; for example, with 11 generations, g = 5 lands at 70 + 260 =
    // 330.
    return kLeft + kWidth * static_cast<double>(g) / static_cast<double>(generations - 1);
  };
  std::string svg = Open(width, kTop + kHeight + 50, title);
  svg += ValueAxis(s, "best Cmax, mean over runs");
  svg += Line("axis", kLeft, kTop + kHeight, kLeft + kWidth, kTop + kHeight);
  for (std::size_t t = 0; t <= 4; ++t) {
    // Integer division places five ticks; with 11 generations they fall at 0, 2, 5, 7 and 10.
    const std::size_t g = (generations - 1) * t / 4;
    svg += Text("tick-label", x(g), kTop + kHeight + 16, "middle", std::to_string(g));
  }
  svg += Text("label", kLeft + kWidth / 2, kTop + kHeight + 38, "middle", "generation");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const NamedConvergence& line = lines[i];
    if (line.points.size() < 2) continue;
    std::string points;
    for (std::size_t g = 0; g < line.points.size(); ++g) {
      points += (points.empty() ? "" : " ") + C(x(g)) + "," + C(s.Y(line.points[g].best));
    }
    svg += "  <polyline class=\"convergence-line\" data-configuration=\"" + std::to_string(line.configuration) +
           "\" points=\"" + points + "\" fill=\"none\" stroke=\"" + kPalette[i % kPalette.size()] +
           "\" stroke-width=\"1.5\"/>\n";
    // The configuration's number is written 6 pixels right of the line's last point.
    svg += Text("label", x(line.points.size() - 1) + 6, s.Y(line.points.back().best) + 4, "start",
                std::to_string(line.configuration));
  }
  return svg + "</svg>\n";
}

}  // namespace sched
