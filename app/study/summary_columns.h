#pragma once
// The columns of a study's summary, one list for every table that shows it:
// the CSV (its header is the key), the JSON (each value under its key, in
// the object of its group: "cmax", "gap", "versusBest"), summarize's aligned
// text (its own short header and decimals; a column without one is left out
// of the text) and the study window's table (which finds a column's number
// by its key). The configuration's settings come before these columns, one
// per row of the settings table (ga_settings_table.h), in every table.
//
// A value that does not exist (a standard deviation of one run, a gap without
// the optimum, the test of the reference configuration) is a SummaryCell
// holding nothing: empty in CSV, null in JSON, "-" in text; a group whose
// values all do not exist is null as a whole in JSON.

#include "app/study/study_summary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sched {

// A mean time in seconds, written with six decimals.
struct SummarySeconds {
  double seconds;
};

using SummaryCell = std::variant<std::monostate, std::int64_t, double, bool, std::string, SummarySeconds>;

struct SummaryColumn {
  std::string_view key;         // "cmaxMean": the CSV header
  std::string_view jsonGroup;   // "cmax", or "" for the row's own object
  std::string_view jsonKey;     // "mean"
  std::string_view textHeader;  // summarize's "Cmax mean"; "" leaves the column out of the text
  // summarize's text: decimals of a number (negative: significant digits),
  // and the factor it is shown times (100 for a share in percent).
  int textDecimals = 0;
  double textFactor = 1;
  SummaryCell (*cell)(const ConfigurationSummary& row) = nullptr;
  // summarize's own value where it says more than the number ("best"), or nullptr.
  SummaryCell (*textCell)(const ConfigurationSummary& row) = nullptr;
};

// The columns after the settings, in the order of CSV and JSON.
std::span<const SummaryColumn> SummaryColumns();

// The column with `key`, or nullptr.
const SummaryColumn* SummaryColumnOf(std::string_view key);

// The cell's number (a count, a value, seconds; best as 1 or 0), or nothing.
std::optional<double> CellNumber(const SummaryCell& cell);

}  // namespace sched
