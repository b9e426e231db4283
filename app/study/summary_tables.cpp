/*
 * Writes a StudySummary as CSV text and as ordered JSON, both driven by the same summary column
 * list after the settings columns that WrittenRows keeps. CSV fields are quoted only when they
 * need it, and each cell alternative maps to a string, a null or a JSON value. SummaryJsonText
 * then rewrites each row's mean time in the dumped text so that it reads as in CSV. The
 * gap-to-best-found helpers name at most five such instances for a note under a text table.
 */
#include "app/study/summary_tables.h"

#include "app/computing_time.h"
#include "app/ga_settings_table.h"
#include "app/study/summary_columns.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <variant>
#include <cmath>
#include <vector>

namespace sched {

namespace {

using json = nlohmann::ordered_json;

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
  // A field without a comma, quote or line break is written as it is. Otherwise each quote is
  // doubled and the whole field quoted, so a"b,c becomes "a""b,c".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

using Cells = std::vector<std::string>;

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

// A cell in CSV: empty when it holds nothing.
std::string CsvCell(const SummaryCell& cell) {
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // One branch per SummaryCell alternative, chosen at compile time; the last else is
        // SummarySeconds, and a bool becomes yes or no rather than 1 or 0.
        if constexpr (std::is_same_v<T, std::monostate>) return {};
        else if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(value);
        else if constexpr (std::is_same_v<T, double>) return NumberText(value);
        else if constexpr (std::is_same_v<T, bool>) return value ? "yes" : "no";
        else if constexpr (std::is_same_v<T, std::string>) return value;
        else return SecondsText(value.seconds);
      },
      cell);
}

// A cell in JSON: null when it holds nothing; seconds whole microseconds
// (SummaryJsonText writes them as six decimals).
json CellJson(const SummaryCell& cell) {
  return std::visit(
      [](const auto& value) -> json {
        using T = std::decay_t<decltype(value)>;
        // A NaN or infinite double has no JSON number, so it becomes null like a missing value;
        // int64, bool and string go through json's own conversion.
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, double>) return std::isfinite(value) ? json(value) : json(nullptr);
        else if constexpr (std::is_same_v<T, SummarySeconds>) return WholeMicroseconds(value.seconds);
        else return value;
      },
      cell);
}

// The settings' columns: every row, but an operator's only when some
// configuration does not use the default.
std::vector<const GaSettingRow*> WrittenSettings(const StudySummary& summary) {
  std::vector<GaSettings> configurations;
  for (const ConfigurationSummary& row : summary.rows) configurations.push_back(row.settings);
  return WrittenRows(configurations);
}

}  // namespace

std::string NumberText(double value) {
  // NaN gives an empty text, so it becomes an empty CSV field. to_chars without a precision gives
  // the shortest form that reads back, so 0.1 stays "0.1", whatever the locale.
  if (std::isnan(value)) return {};
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

NamedInstances GapToBestFoundNames(const StudySummary& summary) {
  const std::vector<std::size_t> found = InstancesWithGapToBestFound(summary);
  constexpr std::size_t kNamed = 5;
  NamedInstances named;
  // With 7 instances found, 5 names are kept and more is 2.
  for (std::size_t k = 0; k < found.size() && k < kNamed; ++k) named.names.push_back(summary.instances[found[k]].name);
  named.more = found.size() - named.names.size();
  return named;
}

std::string GapToBestFoundNote(const StudySummary& summary) {
  const std::vector<std::size_t> found = InstancesWithGapToBestFound(summary);
  // When no instance is measured against the best found there is no note at all, not even a line
  // break.
  if (found.empty()) return {};
  // The count covers every found instance while the names come from GapToBestFoundNames, so 7 of
  // 20 gives "... on 7 of 20 instances: a, b, c, d, e and 2 more".
  std::string note = "gap to best found (the exact optimum out of reach) on " + std::to_string(found.size()) + " of " +
                     std::to_string(summary.instances.size()) + " instances: ";
  const NamedInstances named = GapToBestFoundNames(summary);
  for (std::size_t k = 0; k < named.names.size(); ++k) {
    if (k > 0) note += ", ";
    note += named.names[k];
  }
  if (named.more > 0) note += " and " + std::to_string(named.more) + " more";
  return note + "\n";
}

std::string SummaryCsv(const StudySummary& summary) {
  const std::vector<const GaSettingRow*> written = WrittenSettings(summary);
  // The header and every row are built from the same two lists in the same order, so each value
  // lines up under its key.
  Cells head{"configuration"};
  for (const GaSettingRow* setting : written) head.emplace_back(setting->key);
  for (const SummaryColumn& column : SummaryColumns()) head.emplace_back(column.key);
  std::string csv = CsvLine(head);
  for (const ConfigurationSummary& row : summary.rows) {
    Cells cells{std::to_string(row.configuration)};
    for (const GaSettingRow* setting : written) cells.push_back(SettingValueText(*setting, setting->get(row.settings)));
    for (const SummaryColumn& column : SummaryColumns()) cells.push_back(CsvCell(column.cell(row)));
    csv += CsvLine(cells);
  }
  return csv;
}

json SummaryJson(const StudySummary& summary) {
  // ordered_json keeps keys in insertion order, so objects show them in the order written here and
  // in the column list.
  json root = json::object();
  root["name"] = summary.name;
  root["totalRuns"] = summary.totalRuns;
  root["finishedRuns"] = summary.finishedRuns;
  const std::vector<const GaSettingRow*> written = WrittenSettings(summary);
  json rows = json::array();
  for (const ConfigurationSummary& row : summary.rows) {
    json object = json::object();
    object["configuration"] = row.configuration;
    json settings = json::object();
    for (const GaSettingRow* setting : written) {
      settings[std::string(setting->key)] = SettingValueJson(*setting, setting->get(row.settings));
    }
    object["settings"] = std::move(settings);
    // Each column in its group's object, the group in the place of its first
    // column; a group with no value at all is null.
    for (const SummaryColumn& column : SummaryColumns()) {
      const SummaryCell cell = column.cell(row);
      if (column.jsonGroup.empty()) {
        object[std::string(column.jsonKey)] = CellJson(cell);
        continue;
      }
      // operator[] creates the group as null at its first column, and it is then made an object,
      // so the group sits where its first column stands.
      json& group = object[std::string(column.jsonGroup)];
      if (!group.is_object()) group = json::object();
      group[std::string(column.jsonKey)] = CellJson(cell);
    }
    // Runs only after every column is in, since a group can be judged all-null only when all its
    // members are set. A group already set to null fails is_object on its later columns and is
    // left alone.
    for (const SummaryColumn& column : SummaryColumns()) {
      if (column.jsonGroup.empty()) continue;
      json& group = object[std::string(column.jsonGroup)];
      if (group.is_object() && std::all_of(group.begin(), group.end(), [](const json& v) { return v.is_null(); })) {
        group = nullptr;
      }
    }
    json convergence = json::array();
    for (const ConvergencePoint& point : row.convergence) {
      // generation is the array's size before this push, so points are numbered 0, 1, 2 in order.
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
    json object = json{{"name", instance.name},
                             {"jobCount", instance.jobCount},
                             {"heuristic", instance.heuristic ? json(*instance.heuristic) : json(nullptr)},
                             {"optimum", instance.optimum ? json(*instance.optimum) : json(nullptr)},
                             {"heuristicError", instance.heuristicError.empty() ? json(nullptr)
                                                                                : json(instance.heuristicError)},
                             {"optimumError", instance.optimumError.empty() ? json(nullptr)
                                                                            : json(instance.optimumError)}};
    // Only where the exact optimum was out of reach, so that other studies' tables stay as they were.
    if (instance.gapToBestFound) {
      // Both keys appear only for such instances; bestFound is null when no value was recorded.
      object["gapTo"] = "best found";
      object["bestFound"] = instance.bestFound ? json(*instance.bestFound) : json(nullptr);
    }
    instances.push_back(std::move(object));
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
  // at moves past each match, so the n-th occurrence is paired with the n-th row, and each row
  // object holds the meanSeconds key at its top level.
  std::size_t at = 0;
  for (const ConfigurationSummary& row : summary.rows) {
    at = text.find(key, at);
    if (at == std::string::npos) break;
    at += key.size();
    // The number ends at the next comma, line break or closing brace; a row without a time keeps
    // its null.
    const std::size_t end = text.find_first_of(",\n}", at);
    if (row.meanSeconds) text.replace(at, end - at, SecondsText(*row.meanSeconds));
  }
  return text + "\n";
}

}  // namespace sched
