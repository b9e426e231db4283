#pragma once
// shortsched-cli report: a study's results files (the whole run, or its
// shards) into one self-contained HTML report (app/study/html_report.h):
// which setting matters most, the tables with Friedman and Holm-corrected
// tests and +/−/≈ marks, box plots, convergence, the critical-difference
// diagram and the effect plots as inline SVG, the study and the commands
// that reproduce it.

#include "cli/sub_command.h"

#include <string>
#include <vector>

namespace sched::cli {

struct ReportOptions {
  std::vector<std::string> files;
  std::string output = "report.html";
  double alpha = 0.05;
};

int RunReport(const ReportOptions& options);

// Adds "report" with its options to the program.
SubCommand AddReportCommand(CLI::App& app);

}  // namespace sched::cli
