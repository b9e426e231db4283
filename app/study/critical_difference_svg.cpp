/*
 * Builds a critical-difference diagram as one SVG string: title, CD bar, rank axis, group bars,
 * and each configuration's line and label. Texts are appended to the document as they are made.
 * All lines and polylines collect in a separate string, which ends the document inside one
 * black-stroked group. Every coordinate goes through FixedText with two decimals, and every text
 * goes through XmlEscaped.
 */
#include "app/study/critical_difference_svg.h"

#include "app/study/svg_text.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace sched {

namespace {

std::string Coordinate(double value) { return FixedText(value, 2); }

// extra is appended verbatim inside the tag, so it must already be attribute text.
std::string Line(const char* cls, double x1, double y1, double x2, double y2, const std::string& extra = {}) {
  return std::string("  <line class=\"") + cls + "\" x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) +
         "\" x2=\"" + Coordinate(x2) + "\" y2=\"" + Coordinate(y2) + "\"" + extra + "/>\n";
}

std::string Text(const char* cls, double x, double y, const char* anchor, const std::string& text) {
  return std::string("  <text class=\"") + cls + "\" x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) +
         "\" text-anchor=\"" + anchor + "\">" + XmlEscaped(text) + "</text>\n";
}

}  // namespace

std::string CriticalDifferenceSvg(const CriticalDifferenceDiagram& diagram) {
  const std::size_t k = diagram.meanRanks.size();
  // The same exception also covers a label count that differs from the rank count.
  if (k < 2 || diagram.labels.size() != k) throw std::invalid_argument("CriticalDifferenceSvg: fewer than two ranks");

  // The labels' room: an estimate of 7 px per character of 12 px text.
  std::size_t longest = 0;
  // The + 7 leaves room for the rank suffix each label gets, such as " (2.25)".
  for (std::size_t i = 0; i < k; ++i) longest = std::max(longest, diagram.labels[i].size() + 7);
  // A longest label of 10 characters gives (10 + 7) * 7 + 40 = 159 px on each side. The result is
  // kept between 120 and 420 px.
  const double side = std::clamp(static_cast<double>(longest) * 7.0 + 40, 120.0, 420.0);
  // At least 60 px per rank step. With k = 4 the 360 px floor applies; with k = 9 the axis is 480
  // px.
  const double axisLength = std::max(360.0, 60.0 * static_cast<double>(k - 1));
  const double left = side, right = side + axisLength, width = right + side;
  const double axisY = 90;
  // Maps a rank onto the axis, with ranks outside 1..k clamped. With k = 5, rank 3 lands at left +
  // 0.5 * axisLength.
  const auto x = [&](double rank) {
    return left + (std::clamp(rank, 1.0, static_cast<double>(k)) - 1) / static_cast<double>(k - 1) * axisLength;
  };
  constexpr double kGroupStep = 8, kRowStep = 22;
  const double groupTop = axisY + 14;
  // Rows begin below the last group level: 8 px per group, then a 16 px gap.
  const double rowTop = groupTop + static_cast<double>(diagram.groups.size()) * kGroupStep + 16;

  std::vector<std::size_t> order(k);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Orders the configurations by mean rank, the best first; stable_sort keeps index order among
  // equal ranks.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return diagram.meanRanks[a] < diagram.meanRanks[b]; });
  // When k is odd the left side takes the extra configuration: k = 5 puts 3 on the left and 2 on
  // the right.
  const std::size_t leftCount = (k + 1) / 2;
  const double height = rowTop + static_cast<double>(std::max(leftCount, k - leftCount)) * kRowStep + 10;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Coordinate(width) + "\" height=\"" +
         Coordinate(height) + "\" viewBox=\"0 0 " + Coordinate(width) + " " + Coordinate(height) +
         "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
  svg += "  <rect x=\"0\" y=\"0\" width=\"" + Coordinate(width) + "\" height=\"" + Coordinate(height) +
         "\" fill=\"white\"/>\n";
  svg += Text("title", width / 2, 18, "middle",
              "Critical difference (Nemenyi, \u03b1 = " + FixedText(diagram.alpha, 2) + ", N = " +
                  std::to_string(diagram.blocks) + ")");

  std::string lines;
  // The CD bar from rank 1.
  const double cdEnd = x(1 + diagram.criticalDifference);
  lines += Line("cd-bar", left, 44, cdEnd, 44, " stroke-width=\"2\"");
  lines += Line("cd-bar-end", left, 39, left, 49);
  lines += Line("cd-bar-end", cdEnd, 39, cdEnd, 49);
  svg += Text("cd-label", (left + cdEnd) / 2, 34, "middle", "CD = " + FixedText(diagram.criticalDifference, 2));

  // The axis, its ticks (half ranks short) and numbers.
  lines += Line("axis", left, axisY, right, axisY);
  for (std::size_t r = 1; r <= k; ++r) {
    lines += Line("tick", x(static_cast<double>(r)), axisY - 8, x(static_cast<double>(r)), axisY);
    // A shorter tick halfway between each pair of whole ranks.
    if (r < k) lines += Line("tick", x(r + 0.5), axisY - 4, x(r + 0.5), axisY);
    svg += Text("rank", x(static_cast<double>(r)), axisY - 12, "middle", std::to_string(r));
  }

  // The groups, one level each, a little past their ends.
  for (std::size_t g = 0; g < diagram.groups.size(); ++g) {
    const std::vector<std::size_t>& group = diagram.groups[g];
    if (group.empty()) continue;
    // Each group's bar spans its lowest to highest mean rank, whatever order the members come in.
    double low = diagram.meanRanks[group.front()], high = low;
    std::string members;
    for (const std::size_t i : group) {
      low = std::min(low, diagram.meanRanks[i]);
      high = std::max(high, diagram.meanRanks[i]);
      if (!members.empty()) members += ' ';
      members += std::to_string(i);
    }
    // Group g sits on level g, 8 px below the level before, so no two groups share a line.
    const double y = groupTop + static_cast<double>(g) * kGroupStep;
    lines += Line("group", x(low) - 4, y, x(high) + 4, y,
                  " stroke-width=\"3\" stroke-linecap=\"round\" data-members=\"" + members + "\"");
  }

  // Each configuration: down from its rank to its row, then out to its label.
  for (std::size_t position = 0; position < k; ++position) {
    const std::size_t i = order[position];
    const bool onLeft = position < leftCount;
    // Left rows count down from the best and right rows count up from the worst, so positions 0
    // and k - 1 both take row 0. A line nearer the axis end then turns on a higher row than the
    // lines inside it, and no two lines cross.
    const std::size_t row = onLeft ? position : k - 1 - position;
    const double y = rowTop + static_cast<double>(row) * kRowStep;
    const double at = x(diagram.meanRanks[i]);
    // Lines end 12 px beyond the axis ends. Each text sits 4 px further out, anchored away from
    // the axis.
    const double end = onLeft ? left - 12 : right + 12;
    const std::string rank = FixedText(diagram.meanRanks[i], 2);
    lines += "  <polyline class=\"configuration\" data-configuration=\"" + std::to_string(i) + "\" data-rank=\"" +
             rank + "\" points=\"" + Coordinate(at) + "," + Coordinate(axisY) + " " + Coordinate(at) + "," +
             Coordinate(y) + " " + Coordinate(end) + "," + Coordinate(y) + "\"/>\n";
    svg += Text("label", onLeft ? end - 4 : end + 4, y + 4, onLeft ? "end" : "start",
                diagram.labels[i] + " (" + rank + ")");
  }
  // The lines in one group with one stroke, the texts (black fill) before them.
  svg += "  <g stroke=\"black\" fill=\"none\" stroke-width=\"1\">\n" + lines + "  </g>\n</svg>\n";
  return svg;
}

}  // namespace sched
