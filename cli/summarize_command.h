#pragma once
// shortsched-cli summarize: merges the results files of a study (the whole
// run, or its shards) into the per-configuration tables: as an aligned text
// table for a terminal, or as CSV or JSON for other programs.

#include "cli/sub_command.h"

#include <string>
#include <vector>

namespace sched::cli {

struct SummarizeOptions {
  std::vector<std::string> files;
  std::string format = "text";  // text, csv or json
};

int RunSummarize(const SummarizeOptions& options);

// Adds "summarize" with its options to the program.
SubCommand AddSummarizeCommand(CLI::App& app);

}  // namespace sched::cli
