#include "app/results_file.h"

#include "app/computing_time.h"
#include "app/result_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <locale>
#include <span>
#include <sstream>

namespace sched {

std::string CmaxText(const ResultRow& row) { return FormatNumber(row.cmax, U'.'); }

std::string SecondsText(const ResultRow& row) { return row.seconds ? SecondsText(*row.seconds) : ""; }

std::string OrderList(const ResultRow& row) {
  std::string text;
  for (const int job : row.order) {
    if (!text.empty()) text += ' ';
    text += FormatNumber(job, U'.');
  }
  return text;
}

std::string ResultsCsv(const std::vector<ResultRow>& rows) {
  std::string text = "method,cmax,seconds,order\n";
  for (const ResultRow& row : rows) {
    text += row.method + "," + CmaxText(row) + "," + SecondsText(row) + "," + OrderList(row) + "\n";
  }
  return text;
}

namespace {

std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string ResultsJson(const std::vector<ResultRow>& rows, const ResultsHeader& header) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // whole numbers without grouping, whatever the global locale
  out << "{\n";
  if (header.instance) out << "  \"instance\": " << Quoted(*header.instance) << ",\n";
  if (header.jobCount) out << "  \"jobCount\": " << *header.jobCount << ",\n";
  if (header.seed) out << "  \"seed\": " << *header.seed << ",\n";
  if (const auto& s = header.settings) {
    out << "  \"ga\": {\"populationSize\": " << s->populationSize << ", \"generationCount\": " << s->generationCount
        << ", \"parentPoolSize\": " << s->parentPoolSize << ", \"pmxFrom\": " << s->pmxFrom
        << ", \"pmxTo\": " << s->pmxTo << ", \"mutationPerMille\": " << s->mutationPerMille << "},\n";
  }
  out << "  \"results\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ResultRow& row = rows[i];
    out << (i ? ",\n" : "\n") << "    {\"method\": " << Quoted(row.method) << ", \"cmax\": " << CmaxText(row);
    if (row.seconds) out << ", \"seconds\": " << SecondsText(row);
    out << ", \"order\": [";
    for (std::size_t k = 0; k < row.order.size(); ++k) out << (k ? ", " : "") << row.order[k];
    out << "]}";
  }
  out << (rows.empty() ? "]\n" : "\n  ]\n") << "}\n";
  return out.str();
}

std::string ResultsText(const std::vector<ResultRow>& rows) {
  std::size_t cmaxWidth = 4, secondsWidth = 8;  // "Cmax", "time [s]"
  for (const ResultRow& row : rows) {
    cmaxWidth = std::max(cmaxWidth, CmaxText(row).size());
    secondsWidth = std::max(secondsWidth, SecondsText(row).size());
  }
  const auto pad = [](std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
  };
  std::string text = pad("method", 10) + "  " + pad("Cmax", cmaxWidth) + "  " + pad("time [s]", secondsWidth) +
                     "  order\n";
  for (const ResultRow& row : rows) {
    std::string line = pad(row.method, 10) + "  " + pad(CmaxText(row), cmaxWidth) + "  " +
                       pad(SecondsText(row), secondsWidth) + OrderText<int>("", std::span<const int>(row.order));
    text += line + "\n";
  }
  return text;
}

}  // namespace sched
