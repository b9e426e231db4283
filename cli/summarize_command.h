#pragma once
// shortsched-cli summarize: merges the results files of a study (the whole
// run, or its shards) into the per-configuration tables: as an aligned text
// table for a terminal, as CSV or JSON for other programs, or as LaTeX
// (booktabs) and Markdown tables for papers and notes, with +/−/≈ marks at
// --alpha.

#include "cli/sub_command.h"

#include <string>
#include <vector>

namespace sched::cli {

struct SummarizeOptions {
  std::vector<std::string> files;
  std::string format = "text";  // text, csv, json, latex or markdown
  double alpha = 0.05;           // the marks' level in latex and markdown
};

int RunSummarize(const SummarizeOptions& options);

// Adds "summarize" with its options to the program.
SubCommand AddSummarizeCommand(CLI::App& app);

}  // namespace sched::cli
