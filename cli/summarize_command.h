#pragma once
// shortsched-cli summarize: merges the results files of a study (the whole
// run, or its shards) into the per-configuration tables: as an aligned text
// table for a terminal, or as CSV or JSON for other programs.

#include <string>
#include <vector>

namespace sched::cli {

struct SummarizeOptions {
  std::vector<std::string> files;
  std::string format = "text";  // text, csv or json
};

int RunSummarize(const SummarizeOptions& options);

}  // namespace sched::cli
