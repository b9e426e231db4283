/*
 * Merges a study's results files into one summary, warns when some runs are missing, renders the
 * HTML report and writes it. AddReportCommand keeps the parsed values in a shared ReportOptions,
 * and the run closure reads that struct after parsing.
 */
#include "cli/report_command.h"

#include "app/study/html_report.h"
#include "app/study/study_error.h"
#include "app/study/summarize_results.h"
#include "app/text_file.h"
#include "cli/alpha_option.h"
#include "cli/exit_status.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace sched::cli {

int RunReport(const ReportOptions& options) {
  std::vector<std::filesystem::path> files(options.files.begin(), options.files.end());
  MergedResults merged;
  try {
    // A results file that cannot be read or merged is a bad argument, so kUsage is returned and
    // nothing is written.
    merged = SummarizeResultFiles(files);
  } catch (const StudyError& e) {
    std::cerr << "shortsched-cli: " << e.what() << "\n";
    return kUsage;
  }
  // Partial results still give a report: with 40 of 60 runs finished, the warning names both
  // counts and the report covers the 40.
  if (merged.summary.finishedRuns < merged.summary.totalRuns) {
    std::cerr << "shortsched-cli: warning: the results hold " << merged.summary.finishedRuns << " of "
              << merged.summary.totalRuns << " runs; the report covers those\n";
  }
  const std::string html = HtmlReport(merged, {options.alpha, options.files, options.output});
  try {
    WriteTextFile(options.output, html);
  } catch (const FileError& e) {
    std::cerr << "shortsched-cli: " << e.what() << "\n";
    return kFailure;
  }
  return kSuccess;
}

SubCommand AddReportCommand(CLI::App& app) {
  const auto report = std::make_shared<ReportOptions>();
  CLI::App* command = app.add_subcommand(
      "report", "Write one self-contained HTML report of a study's results files (tables, tests, plots, effects)");
  command->add_option("RESULTS", report->files, "Results files of one study")->required()->type_name("FILE");
  command->add_option("-o,--output", report->output, "The HTML file to write [report.html]")->type_name("FILE");
  // The aliasing shared_ptr points at report->alpha but shares ownership of the whole struct, so
  // the option writes into the same ReportOptions that the run closure later reads.
  AddAlphaOption(*command, std::shared_ptr<double>(report, &report->alpha),
                 "Significance level of the tests' marks and significant pairs [0.05]");
  return {command, "Usage: shortsched-cli report [-o FILE] [--alpha A] RESULTS...",
          [report] { return RunReport(*report); }};
}

}  // namespace sched::cli
