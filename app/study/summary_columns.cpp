/*
 * Keeps one fixed list of summary columns, each pairing its CSV key, JSON group and key and text
 * header with a function that reads one cell from a ConfigurationSummary row. Small templates
 * bound to member pointers build those functions, so the cmax and gap statistics share one body
 * each. An absent optional becomes a cell holding nothing. Callers walk the list in order, find a
 * column by key, or read a cell as a number.
 */
#include "app/study/summary_columns.h"

#include <array>

namespace sched {

namespace {

SummaryCell Maybe(const std::optional<double>& value) {
  return value ? SummaryCell(*value) : SummaryCell(std::monostate{});
}

// Which picks the optional statistic (cmax or gap) and Part the field inside it, so
// DescriptionPart<kCmax, &Description::mean> reads row.cmax->mean, or nothing when the row has no
// cmax.
template <std::optional<Description> ConfigurationSummary::*Which, double Description::*Part>
SummaryCell DescriptionPart(const ConfigurationSummary& row) {
  const std::optional<Description>& d = row.*Which;
  return d ? SummaryCell((*d).*Part) : SummaryCell(std::monostate{});
}

// The standard deviation can be missing twice: with the whole statistic, or inside it, so it goes
// through Maybe.
template <std::optional<Description> ConfigurationSummary::*Which>
SummaryCell DescriptionSd(const ConfigurationSummary& row) {
  const std::optional<Description>& d = row.*Which;
  return d ? Maybe(d->standardDeviation) : SummaryCell(std::monostate{});
}

// Part is any member pointer of WilcoxonResult, and its value's type picks the SummaryCell
// alternative; a row without versusBest gives nothing in all five versusBest columns.
template <auto Part>
SummaryCell Versus(const ConfigurationSummary& row) {
  if (!row.versusBest) return std::monostate{};
  return SummaryCell((*row.versusBest).*Part);
}

// For the text table a best row shows "best" instead of a p-value, even when it also carries a
// test.
SummaryCell VersusBestText(const ConfigurationSummary& row) {
  if (row.best) return std::string("best");
  return row.versusBest ? SummaryCell(row.versusBest->pValue) : SummaryCell(std::monostate{});
}

using Row = ConfigurationSummary;
constexpr auto kCmax = &Row::cmax;
constexpr auto kGap = &Row::gap;

// This order is the order of the CSV header and of each JSON row object. A textDecimals of -3 on
// pValue means three significant digits, and the factor 100 turns an optimumShare of 0.25 into
// 25.0.
const std::array kColumns{
    SummaryColumn{"method", "", "method", "method", 0, 1, [](const Row& r) { return SummaryCell(r.method); }},
    SummaryColumn{"runs", "", "runs", "runs", 0, 1, [](const Row& r) { return SummaryCell(r.runs); }},
    SummaryColumn{"errors", "", "errors", "errors", 0, 1, [](const Row& r) { return SummaryCell(r.errors); }},
    SummaryColumn{"cmaxMean", "cmax", "mean", "Cmax mean", 2, 1, DescriptionPart<kCmax, &Description::mean>},
    SummaryColumn{"cmaxSd", "cmax", "sd", "sd", 2, 1, DescriptionSd<kCmax>},
    SummaryColumn{"cmaxMin", "cmax", "min", "min", 2, 1, DescriptionPart<kCmax, &Description::minimum>},
    SummaryColumn{"cmaxMedian", "cmax", "median", "median", 2, 1, DescriptionPart<kCmax, &Description::median>},
    SummaryColumn{"cmaxMax", "cmax", "max", "max", 2, 1, DescriptionPart<kCmax, &Description::maximum>},
    SummaryColumn{"gapMean", "gap", "mean", "gap% mean", 3, 1, DescriptionPart<kGap, &Description::mean>},
    SummaryColumn{"gapSd", "gap", "sd", "sd", 3, 1, DescriptionSd<kGap>},
    SummaryColumn{"gapMin", "gap", "min", "min", 3, 1, DescriptionPart<kGap, &Description::minimum>},
    SummaryColumn{"gapMedian", "gap", "median", "median", 3, 1, DescriptionPart<kGap, &Description::median>},
    SummaryColumn{"gapMax", "gap", "max", "max", 3, 1, DescriptionPart<kGap, &Description::maximum>},
    SummaryColumn{"optimumShare", "", "optimumShare", "at opt%", 1, 100,
                  [](const Row& r) { return Maybe(r.optimumShare); }},
    SummaryColumn{"meanSeconds", "", "meanSeconds", "mean s", 0, 1,
                  [](const Row& r) {
                    return r.meanSeconds ? SummaryCell(SummarySeconds{*r.meanSeconds}) : SummaryCell(std::monostate{});
                  }},
    SummaryColumn{"best", "", "best", "", 0, 1, [](const Row& r) { return SummaryCell(r.best); }},
    SummaryColumn{"pairs", "versusBest", "pairs", "", 0, 1, Versus<&WilcoxonResult::pairs>},
    SummaryColumn{"nonZero", "versusBest", "nonZero", "", 0, 1, Versus<&WilcoxonResult::nonZero>},
    SummaryColumn{"wPlus", "versusBest", "wPlus", "", 0, 1, Versus<&WilcoxonResult::wPlus>},
    SummaryColumn{"pValue", "versusBest", "pValue", "vs best p", -3, 1, Versus<&WilcoxonResult::pValue>,
                  VersusBestText},
    SummaryColumn{"exact", "versusBest", "exact", "", 0, 1, Versus<&WilcoxonResult::exact>},
};

}  // namespace

std::span<const SummaryColumn> SummaryColumns() { return kColumns; }

// A linear search, so the first column with the key wins.
const SummaryColumn* SummaryColumnOf(std::string_view key) {
  for (const SummaryColumn& column : kColumns) {
    if (column.key == key) return &column;
  }
  return nullptr;
}

// Tries each numeric alternative in turn: a count of 12 gives 12.0 and SummarySeconds gives its
// seconds.
std::optional<double> CellNumber(const SummaryCell& cell) {
  if (const auto* count = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*count);
  if (const auto* value = std::get_if<double>(&cell)) return *value;
  if (const auto* seconds = std::get_if<SummarySeconds>(&cell)) return seconds->seconds;
  if (const auto* yes = std::get_if<bool>(&cell)) return *yes ? 1.0 : 0.0;
  return std::nullopt;
}

}  // namespace sched
