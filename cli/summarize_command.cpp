/*
 * Implements the summarize sub-command. AddSummarizeCommand binds the command-line options into
 * one shared SummarizeOptions and returns a closure that runs RunSummarize on it once parsing is
 * done. RunSummarize merges the results files into a summary, warns when runs are missing, and
 * writes the summary to standard output in the chosen format. The plain-text format is built in
 * this file: TextCell formats one cell, SummaryText aligns the cells into columns, and Fixed and
 * Significant write numbers without depending on the locale.
 */
#include "cli/summarize_command.h"

#include "app/computing_time.h"
#include "app/study/study_error.h"
#include "app/study/setting_columns.h"
#include "app/study/summarize_results.h"
#include "app/study/summary_document.h"
#include "app/study/summary_columns.h"
#include "app/study/summary_tables.h"
#include "cli/alpha_option.h"
#include "cli/exit_status.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <type_traits>
#include <variant>

namespace sched::cli {

namespace {

// Numbers as the C locale writes them, whatever the process locale.
std::string Fixed(double value, int decimals) {
  char text[400];  // the largest double has 309 digits
  // to_chars returns the end of what it wrote, and that end bounds the string. For example, -0.001
  // with 2 decimals gives "-0.00", which the next step turns into "0.00".
  std::string fixed(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
  // A value that rounds to zero reads as 0, whatever its sign.
  if (fixed.front() == '-' && fixed.find_first_not_of("-0.") == std::string::npos) fixed.erase(0, 1);
  return fixed;
}

// Writes in the general format with `digits` significant digits. For example, 1234.5 with 3 digits
// gives "1.23e+03", and 0.0012345 gives "0.00123".
std::string Significant(double value, int digits) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
}

// A cell of the text: numbers with the column's decimals (or significant
// digits), "-" for a value that does not exist.
std::string TextCell(const SummaryColumn& column, const ConfigurationSummary& row) {
  // A column's textCell, when set, replaces its cell for the text output only.
  const SummaryCell cell = column.textCell != nullptr ? column.textCell(row) : column.cell(row);
  return std::visit(
      [&column](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "-";
        } else if constexpr (std::is_same_v<T, double>) {
          if (std::isnan(value)) return "-";
          // A negative textDecimals means that many significant digits, with no scaling. Otherwise
          // the value is first multiplied by textFactor. For example, a factor of 100 with 1
          // decimal turns 0.1234 into "12.3".
          return column.textDecimals < 0 ? Significant(value, -column.textDecimals)
                                         : Fixed(column.textFactor * value, column.textDecimals);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return std::to_string(value);
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "yes" : "no";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else {
          // The one remaining alternative is a value with a seconds member, which SecondsText
          // formats.
          return SecondsText(value.seconds);
        }
      },
      cell);
}

// One row per configuration and method, columns aligned: settings and the
// method left, numbers right. Cmax and gap as mean, sd, min, median, max.
std::string SummaryText(const StudySummary& summary) {
  const std::vector<const GaSettingRow*> settings = SummarySettingColumns(summary);
  std::vector<std::string> head{"config"};
  for (const GaSettingRow* setting : settings) head.emplace_back(setting->textHeader);
  // The +1 also left-aligns the first summary column after the settings. For example, config plus
  // two settings gives leftColumns 4: cells 0–3 are padded on the right and the rest on the left.
  const std::size_t leftColumns = head.size() + 1;
  std::vector<const SummaryColumn*> columns;
  for (const SummaryColumn& column : SummaryColumns()) {
    // A column with an empty textHeader is left out of the text table.
    if (column.textHeader.empty()) continue;
    columns.push_back(&column);
    head.emplace_back(column.textHeader);
  }
  std::vector<std::vector<std::string>> table{head};
  for (const ConfigurationSummary& row : summary.rows) {
    std::vector<std::string> cells{std::to_string(row.configuration)};
    for (const GaSettingRow* setting : settings) cells.push_back(SummarySettingCell(*setting, row.settings));
    for (const SummaryColumn* column : columns) cells.push_back(TextCell(*column, row));
    table.push_back(std::move(cells));
  }
  // Each width is the longest cell in that column, header included. Every row has as many cells as
  // the header.
  std::vector<std::size_t> width(head.size(), 0);
  for (const auto& cells : table) {
    for (std::size_t i = 0; i < cells.size(); ++i) width[i] = std::max(width[i], cells[i].size());
  }
  std::string text = summary.name + ": " + std::to_string(summary.finishedRuns) + " of " +
                     std::to_string(summary.totalRuns) + " runs\n";
  for (const auto& cells : table) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Never negative, because width[i] is at least the size of every cell in column i.
      const std::string pad(width[i] - cells[i].size(), ' ');
      line += (i > 0 ? "  " : "") + (i < leftColumns ? cells[i] + pad : pad + cells[i]);
    }
    // Removes the padding that a left-aligned last cell leaves at the end of the line.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text + GapToBestFoundNote(summary);
}

}  // namespace

int RunSummarize(const SummarizeOptions& options) {
  std::vector<std::filesystem::path> files(options.files.begin(), options.files.end());
  MergedResults merged;
  try {
    merged = SummarizeResultFiles(files);
  } catch (const StudyError& e) {
    std::cerr << "shortsched-cli: " << e.what() << "\n";
    return kUsage;
  }
  const StudySummary& summary = merged.summary;
  // Incomplete results are still summarized; the shortfall only produces a warning.
  if (summary.finishedRuns < summary.totalRuns) {
    std::cerr << "shortsched-cli: warning: the results hold " << summary.finishedRuns << " of " << summary.totalRuns
              << " runs; " << summary.totalRuns - summary.finishedRuns << " runs are missing\n";
  }
  // csv and json take the summary directly. latex and markdown go through SummaryDocumentOf, which
  // takes alpha. Any other format string falls through to text.
  if (options.format == "csv") {
    std::cout << SummaryCsv(merged.summary);
  } else if (options.format == "json") {
    std::cout << SummaryJsonText(merged.summary);
  } else if (options.format == "latex") {
    std::cout << SummaryLatex(SummaryDocumentOf(merged, options.alpha));
  } else if (options.format == "markdown") {
    std::cout << SummaryMarkdown(SummaryDocumentOf(merged, options.alpha));
  } else {
    std::cout << SummaryText(merged.summary);
  }
  std::cout.flush();
  // Flushing first makes a failed write show in the stream state, so it returns kFailure rather
  // than kSuccess.
  return std::cout ? kSuccess : kFailure;
}

SubCommand AddSummarizeCommand(CLI::App& app) {
  // The options must outlive this function: the bound options write into them during parsing, and
  // the returned closure holds this pointer, which keeps them alive.
  const auto summarize = std::make_shared<SummarizeOptions>();
  CLI::App* command = app.add_subcommand(
      "summarize", "Merge results files (a whole study or its shards) into the per-configuration tables");
  command->add_option("RESULTS", summarize->files, "Results files of one study")->required()->type_name("FILE");
  command->add_option("-f,--format", summarize->format, "Output: text, csv, json, latex or markdown [text]")
      ->check(CLI::IsMember({"text", "csv", "json", "latex", "markdown"}));
  // An aliasing pointer to alpha that shares ownership of the whole options object.
  AddAlphaOption(*command, std::shared_ptr<double>(summarize, &summarize->alpha),
                 "Level of the +/-/~ marks in latex and markdown (Holm-corrected Wilcoxon against the best) [0.05]");
  return {command, "Usage: shortsched-cli summarize [--format text|csv|json|latex|markdown] [--alpha A] RESULTS...",
          [summarize] { return RunSummarize(*summarize); }};
}

}  // namespace sched::cli
