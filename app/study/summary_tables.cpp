#include "app/study/summary_tables.h"

#include "app/computing_time.h"
#include "app/ga_settings_table.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace sched {

namespace {

using json = nlohmann::ordered_json;

std::string Optional(const std::optional<double>& value) { return value ? NumberText(*value) : std::string(); }

json OptionalJson(const std::optional<double>& value) {
  return value && std::isfinite(*value) ? json(*value) : json(nullptr);
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

using Cells = std::vector<std::string>;

void DescriptionCells(Cells& cells, const std::optional<Description>& d) {
  if (!d) {
    cells.insert(cells.end(), 5, std::string());
    return;
  }
  cells.push_back(NumberText(d->mean));
  cells.push_back(Optional(d->standardDeviation));
  cells.push_back(NumberText(d->minimum));
  cells.push_back(NumberText(d->median));
  cells.push_back(NumberText(d->maximum));
}

// The cells as one CSV line, with its line break.
std::string CsvLine(const Cells& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(cells[i]);
  }
  line += '\n';
  return line;
}

json DescriptionJson(const std::optional<Description>& d) {
  if (!d) return nullptr;
  json object = json::object();
  object["mean"] = d->mean;
  object["sd"] = OptionalJson(d->standardDeviation);
  object["min"] = d->minimum;
  object["median"] = d->median;
  object["max"] = d->maximum;
  return object;
}

}  // namespace

std::string NumberText(double value) {
  if (std::isnan(value)) return {};
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string SummaryCsv(const StudySummary& summary) {
  std::string csv = "configuration";
  for (const GaSettingRow& setting : GaSettingRows()) csv.append(",").append(setting.key);
  csv +=
      ",method,runs,errors,cmaxMean,cmaxSd,cmaxMin,cmaxMedian,cmaxMax,gapMean,gapSd,gapMin,gapMedian,gapMax,"
      "optimumShare,meanSeconds,best,pairs,nonZero,wPlus,pValue,exact\n";
  for (const ConfigurationSummary& row : summary.rows) {
    Cells cells{std::to_string(row.configuration)};
    for (const GaSettingRow& setting : GaSettingRows()) {
      cells.push_back(SettingValueText(setting, setting.get(row.settings)));
    }
    cells.insert(cells.end(), {row.method, std::to_string(row.runs), std::to_string(row.errors)});
    DescriptionCells(cells, row.cmax);
    DescriptionCells(cells, row.gap);
    cells.push_back(Optional(row.optimumShare));
    cells.push_back(row.meanSeconds ? SecondsText(*row.meanSeconds) : std::string());
    cells.push_back(row.best ? "yes" : "no");
    if (row.versusBest) {
      const WilcoxonResult& w = *row.versusBest;
      cells.insert(cells.end(), {std::to_string(w.pairs), std::to_string(w.nonZero), NumberText(w.wPlus),
                                 NumberText(w.pValue), w.exact ? "yes" : "no"});
    } else {
      cells.insert(cells.end(), 5, std::string());
    }
    csv += CsvLine(cells);
  }
  return csv;
}

json SummaryJson(const StudySummary& summary) {
  json root = json::object();
  root["name"] = summary.name;
  root["totalRuns"] = summary.totalRuns;
  root["finishedRuns"] = summary.finishedRuns;
  json rows = json::array();
  for (const ConfigurationSummary& row : summary.rows) {
    json object = json::object();
    object["configuration"] = row.configuration;
    json settings = json::object();
    for (const GaSettingRow& setting : GaSettingRows()) {
      settings[std::string(setting.key)] = SettingValueJson(setting, setting.get(row.settings));
    }
    object["settings"] = std::move(settings);
    object["method"] = row.method;
    object["runs"] = row.runs;
    object["errors"] = row.errors;
    object["cmax"] = DescriptionJson(row.cmax);
    object["gap"] = DescriptionJson(row.gap);
    object["optimumShare"] = OptionalJson(row.optimumShare);
    object["meanSeconds"] = row.meanSeconds ? json(WholeMicroseconds(*row.meanSeconds)) : json(nullptr);
    object["best"] = row.best;
    if (row.versusBest) {
      const WilcoxonResult& w = *row.versusBest;
      object["versusBest"] = json{{"pairs", w.pairs}, {"nonZero", w.nonZero}, {"wPlus", w.wPlus},
                                  {"pValue", w.pValue}, {"exact", w.exact}};
    } else {
      object["versusBest"] = nullptr;
    }
    json convergence = json::array();
    for (const ConvergencePoint& point : row.convergence) {
      convergence.push_back(json{{"generation", convergence.size()},
                                 {"best", point.best},
                                 {"mean", point.mean},
                                 {"worst", point.worst},
                                 {"ms", point.ms},
                                 {"runs", point.runs}});
    }
    object["convergence"] = std::move(convergence);
    rows.push_back(std::move(object));
  }
  root["configurations"] = std::move(rows);
  json instances = json::array();
  for (const InstanceSummary& instance : summary.instances) {
    instances.push_back(json{{"name", instance.name},
                             {"jobCount", instance.jobCount},
                             {"heuristic", instance.heuristic ? json(*instance.heuristic) : json(nullptr)},
                             {"optimum", instance.optimum ? json(*instance.optimum) : json(nullptr)},
                             {"heuristicError", instance.heuristicError.empty() ? json(nullptr)
                                                                                : json(instance.heuristicError)},
                             {"optimumError", instance.optimumError.empty() ? json(nullptr)
                                                                            : json(instance.optimumError)}});
  }
  root["instances"] = std::move(instances);
  return root;
}

std::string SummaryJsonText(const StudySummary& summary) {
  std::string text = SummaryJson(summary).dump(2);
  // Each row's "meanSeconds" number, as the JSON library wrote it, becomes the
  // time's own text. The rows come in order; a key inside a string value
  // would have its quotes escaped, so the search finds keys only.
  const std::string key = "\"meanSeconds\": ";
  std::size_t at = 0;
  for (const ConfigurationSummary& row : summary.rows) {
    at = text.find(key, at);
    if (at == std::string::npos) break;
    at += key.size();
    const std::size_t end = text.find_first_of(",\n}", at);
    if (row.meanSeconds) text.replace(at, end - at, SecondsText(*row.meanSeconds));
  }
  return text + "\n";
}

}  // namespace sched
