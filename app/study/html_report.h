#pragma once
// A study's results as one self-contained HTML file for a paper's author: no
// script, no style sheet or picture from elsewhere, no link out. In order:
//
// 1. the study's name and the runs present;
// 2. "Which setting matters most": per method, the variance decomposition of
//    the mean gap over the grid (setting_effects.h), the most important
//    setting named, and the main-effect, interaction and
//    parallel-coordinates plots (effect_plots_svg.h); on configurations that
//    are no full grid, only the parallel coordinates;
// 3. per method, the table (summary_document.h: mean ± sd, best in bold,
//    Holm-corrected Wilcoxon p against the best, +/−/≈ marks), the Friedman
//    test, the post-hoc comparisons of every pair on mean ranks with Holm's
//    correction, the pairs that differ significantly after correction, the
//    critical-difference diagram, box plots of the compared value and the
//    convergence when runs recorded it;
// 4. the instances' references;
// 5. the study as its results header holds it (a study file the `study`
//    command runs as it is), and the commands that reproduce the report.
//
// Every text from the files is escaped for HTML; plots are inline SVG. The
// text is also well-formed XML (every element closed), so XML tools read it.

#include "app/study/summarize_results.h"

#include <string>
#include <vector>

namespace sched {

struct HtmlReportOptions {
  double alpha = 0.05;
  // The results files as the command named them, for the commands that reproduce it.
  std::vector<std::string> resultFiles;
  std::string output = "report.html";
};

std::string HtmlReport(const MergedResults& merged, const HtmlReportOptions& options);

}  // namespace sched
