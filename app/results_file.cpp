/*
 * Writes result rows as CSV, JSON or an aligned table, all built from the same per-row texts.
 * CmaxText and OrderList go through FormatNumber with ".", and SecondsText hands the time to the
 * computing-time formatter. A jobs or instance column or key appears only when NamesJobs finds a
 * row with a fingerprint, checked once per call.
 */
#include "app/results_file.h"

#include "app/ga_settings_table.h"

#include "app/computing_time.h"
#include "app/result_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <locale>
#include <span>
#include <sstream>

namespace sched {

// The separator is fixed at "." and not read from DecimalSeparator, so the files read the same
// under any window setting.
std::string CmaxText(const ResultRow& row) { return FormatNumber(row.cmax, U'.'); }

std::string SecondsText(const ResultRow& row) { return row.seconds ? SecondsText(*row.seconds) : ""; }

std::string OrderList(const ResultRow& row) {
  std::string text;
  for (const int job : row.order) {
    if (!text.empty()) text += ' ';
    // An int has at most 10 digits, so FormatNumber writes it plainly, with no separator or
    // exponent.
    text += FormatNumber(job, U'.');
  }
  return text;
}

namespace {

// Whether some row names the jobs it was computed on.
bool NamesJobs(const std::vector<ResultRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const ResultRow& row) { return !row.instance.empty(); });
}

}  // namespace

std::string ResultsCsv(const std::vector<ResultRow>& rows) {
  const bool jobs = NamesJobs(rows);
  // Once any row names its jobs, every line gets the extra field, left empty for a row without a
  // fingerprint, so all lines have the same number of columns.
  std::string text = jobs ? "method,cmax,seconds,order,instance\n" : "method,cmax,seconds,order\n";
  for (const ResultRow& row : rows) {
    text += row.method + "," + CmaxText(row) + "," + SecondsText(row) + "," + OrderList(row);
    if (jobs) text += "," + row.instance;
    text += "\n";
  }
  return text;
}

namespace {

std::string Quoted(const std::string& text) {
  // A JSON string literal with no indentation and non-ASCII kept as it is; invalid UTF-8 is
  // replaced instead of causing a throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string ResultsJson(const std::vector<ResultRow>& rows, const ResultsHeader& header) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // whole numbers without grouping, whatever the global locale
  out << "{\n";
  if (header.instance) out << "  \"instance\": " << Quoted(*header.instance) << ",\n";
  if (header.jobCount) out << "  \"jobCount\": " << *header.jobCount << ",\n";
  if (header.kind) out << "  \"kind\": " << Quoted(*header.kind) << ",\n";
  if (header.seed) out << "  \"seed\": " << *header.seed << ",\n";
  if (const auto& s = header.settings) {
    out << "  \"ga\": {";
    for (const GaSettingRow& row : GaSettingRows()) {
      // Only the rows that Written accepts for these settings appear in the "ga" object.
      if (!Written(row, *s)) continue;
      out << (&row == GaSettingRows().data() ? "" : ", ") << '"' << row.key
          << "\": " << SettingValueJson(row, row.get(*s)).dump();
    }
    out << "},\n";
  }
  out << "  \"results\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ResultRow& row = rows[i];
    out << (i ? ",\n" : "\n") << "    {\"method\": " << Quoted(row.method) << ", \"cmax\": " << CmaxText(row);
    if (row.seconds) out << ", \"seconds\": " << SecondsText(row);
    out << ", \"order\": [";
    for (std::size_t k = 0; k < row.order.size(); ++k) out << (k ? ", " : "") << row.order[k];
    out << "]";
    if (!row.instance.empty()) out << ", \"jobs\": " << Quoted(row.instance);
    out << "}";
  }
  // An empty list closes as "[]" on the same line; otherwise each object has its own line and the
  // closing bracket goes on a new one.
  out << (rows.empty() ? "]\n" : "\n  ]\n") << "}\n";
  return out.str();
}

std::string ResultsText(const std::vector<ResultRow>& rows) {
  std::size_t methodWidth = 10, cmaxWidth = 4, secondsWidth = 8, jobsWidth = 4;  // "Cmax", "time [s]", "jobs"
  for (const ResultRow& row : rows) {
    methodWidth = std::max(methodWidth, row.method.size());
    cmaxWidth = std::max(cmaxWidth, CmaxText(row).size());
    secondsWidth = std::max(secondsWidth, SecondsText(row).size());
    jobsWidth = std::max(jobsWidth, row.instance.size());
  }
  const bool jobs = NamesJobs(rows);
  // Pads with spaces up to width but never cuts a longer text, so a column only grows.
  const auto pad = [](std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
  };
  std::string text = pad("method", methodWidth) + "  " + pad("Cmax", cmaxWidth) + "  " + pad("time [s]", secondsWidth) +
                     (jobs ? "  " + pad("jobs", jobsWidth) : "") + "  order\n";
  for (const ResultRow& row : rows) {
    std::string line = pad(row.method, methodWidth) + "  " + pad(CmaxText(row), cmaxWidth) + "  " +
                       pad(SecondsText(row), secondsWidth) + (jobs ? "  " + pad(row.instance, jobsWidth) : "") +
                       OrderText<int>("", std::span<const int>(row.order));
    text += line + "\n";
  }
  return text;
}

}  // namespace sched
