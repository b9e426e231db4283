#pragma once
// A study's tables as a paper shows them, in LaTeX (booktabs) and Markdown:
// one table per method of the genetic algorithm, one row per configuration
// with the settings that differ, the runs, the mean ± sd of the compared
// value (the gap in %, or the Cmax where the optimum is not recorded), the
// share of runs at the optimum, the Wilcoxon test against the method's best
// configuration with Holm-corrected p-values (configuration_comparison.h) and
// its +/−/≈ mark at alpha. The best configurations' means are in bold. The
// caption names the study, its instances, its seed and replicates, the
// runs present and the test.
//
// The LaTeX text is a whole document that pdflatex compiles as written
// (article, booktabs, textcomp, T1 with UTF-8 input); a paper takes its
// table environment. Texts from files are escaped for LaTeX (and for
// Markdown tables); characters outside Latin-1 and Latin Extended-A, which
// the T1 fonts lack, are written as "?" in LaTeX. Numbers never follow the
// process locale.

#include "app/study/comparison_marks.h"
#include "app/study/summarize_results.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sched {

struct SummaryDocumentRow {
  std::size_t configuration = 0;
  std::vector<std::string> settings;  // per setting column
  std::int64_t runs = 0;
  std::optional<double> mean, sd;     // of the compared value
  std::optional<double> optimumShare;  // 0..1
  std::optional<double> adjustedPValue;
  std::optional<ComparisonMark> mark;  // none for the reference and a row without a test
  bool best = false;
  bool reference = false;
};

struct SummaryDocumentTable {
  std::string method;  // "ga", "hybrid"
  bool byGap = false;
  std::vector<SummaryDocumentRow> rows;
};

struct SummaryDocument {
  std::string study;
  std::vector<std::string> instances;
  std::uint64_t seed = 1;
  std::int32_t replicates = 1;
  std::int64_t finishedRuns = 0, totalRuns = 0;
  double alpha = 0.05;
  std::vector<std::string> settingHeaders;
  std::vector<SummaryDocumentTable> tables;
};

SummaryDocument SummaryDocumentOf(const MergedResults& merged, double alpha);

std::string SummaryLatex(const SummaryDocument& document);
std::string SummaryMarkdown(const SummaryDocument& document);

// `text` with LaTeX's special characters as commands.
std::string LatexEscaped(const std::string& text);

// The decimals the text table gives the compared value's mean.
int ComparedDecimals(bool byGap);

}  // namespace sched
