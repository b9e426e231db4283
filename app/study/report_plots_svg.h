#pragma once
// The report's plots of a study's runs as SVG text, with no toolkit:
//
// - box plots: one box per configuration (minimum, quartiles, median,
//   maximum; box_plot_values.h) on a shared value axis, named by the
//   configuration's number under it;
// - convergence: the mean best value per generation, one line per
//   configuration, with its number at the line's end.
//
// Numbers are written with std::to_chars, texts escaped for XML; elements
// carry classes "box" (data-configuration), "convergence-line"
// (data-configuration), "axis", "label".

#include "app/study/box_plot_values.h"
#include "app/study/study_summary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

struct NamedBox {
  std::size_t configuration = 0;
  std::optional<BoxPlotValues> box;  // none: no values, left empty
};

// Whole SVG documents; std::invalid_argument without a box with values.
std::string BoxPlotsSvg(const std::vector<NamedBox>& boxes, std::string_view title, std::string_view valueName);

struct NamedConvergence {
  std::size_t configuration = 0;
  std::vector<ConvergencePoint> points;  // generation 0 first
};

// std::invalid_argument without a line of two points or more.
std::string ConvergenceSvg(const std::vector<NamedConvergence>& lines, std::string_view title);

}  // namespace sched
