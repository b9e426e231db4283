/*
 * Builds the instance's job table for display and export. InstanceTable writes one row per job in
 * use, with the shown texts and the exact texts kept side by side, and adds the release and window
 * columns only for kinds that use them. HundredthsText writes a rate times 100 by moving the
 * decimal point within the rate's shortest exact digits rather than by multiplying, so no rounding
 * enters.
 */
#include "app/instance_table.h"

#include "app/readable_numbers.h"
#include "app/result_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace sched {

std::string HundredthsText(float rate, char32_t separator) {
  // Infinities and NaN have no digits to shift and go to FormatNumber unchanged.
  if (!std::isfinite(rate)) return FormatNumber(rate, separator);
  // Zero of either sign gives "0".
  if (rate == 0) return "0";
  // d.ddd...e±x, shortest: the digits and the place of the point.
  char buffer[64];
  // Shortest scientific text, e.g. 0.045f gives "4.5e-02".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::scientific).ptr;
  const std::string text(buffer, end);
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  // The sign and the point are skipped, so "4.5e-02" gives digits "45"; point is then -2 + 1 + 2 =
  // 1.
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  // The value is 0.digits times 10^point; times 100 adds 2.
  const int point = std::stoi(text.substr(e + 1)) + 1 + 2;
  const std::string comma = Utf8(separator);
  std::string out = negative ? "-" : "";
  // Outside plain range the first digit leads, e.g. 1e-8f: digits "1", point -5, giving "1E-6".
  if (point > 15 || point < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += comma + digits.substr(1);
    return out + "E" + std::to_string(point - 1);
  }
  // e.g. 1e-7f: digits "1", point -4, giving "0,00001" with ',' as the separator.
  if (point <= 0) return out + "0" + comma + std::string(static_cast<std::size_t>(-point), '0') + digits;
  const auto whole = static_cast<std::size_t>(point);
  // Too few digits are padded with zeros: -0.5f gives digits "5" and point 2, so "-50".
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  // e.g. 0.045f: point 1 splits "45" into "4,5".
  return out + digits.substr(0, whole) + comma + digits.substr(whole);
}

namespace {

// A float in the window's format, which reads back to it; a negative zero
// keeps its sign.
std::string ExactText(float value, char32_t separator) {
  return value == 0 && std::signbit(value) ? "-0" : FormatNumber(value, separator);
}

}  // namespace

TextTable InstanceTable(const JobInstance& instance, std::span<const int> heuristicOrder, char32_t separator,
                        const TableWording& wording) {
  // The ratio below is computed in Extended, so the FPU precision is set before any row.
  EnsureExtendedPrecisionFpu();
  const int n = instance.jobCount;
  std::vector<std::string> position(static_cast<std::size_t>(n));
  // Entry k of the heuristic order is the job run at place k+1; indices outside 0..n-1 are
  // ignored, and jobs not listed keep an empty place.
  for (std::size_t k = 0; k < heuristicOrder.size(); ++k) {
    const int job = heuristicOrder[k];
    if (job >= 0 && job < n) position[static_cast<std::size_t>(job)] = std::to_string(k + 1);
  }
  const bool released = HasReleaseTimes(instance.kind);
  const bool bounded = HasBoundedShortening(instance.kind);
  TextTable table;
  const auto word = wording.word;
  // The header's column order must match the cells each row pushes: five fixed columns, then r,
  // then d and D, then the last three.
  table.header = {word(TableWord::job), word(TableWord::jobNumber), word(TableWord::fields), "a", "b"};
  if (released) table.header.push_back("r");
  if (bounded) table.header.insert(table.header.end(), {"d", "D"});
  table.header.insert(table.header.end(),
                      {word(TableWord::rateHundredths), "b/a", word(TableWord::heuristicPlace)});
  // A variant's value as shown and as kept exactly; an endless D as "∞".
  const auto variantCells = [separator](float value) -> std::pair<std::string, std::string> {
    // Only +∞ gets the sign; its exact text stays FormatNumber's, and −∞ or finite values take the
    // usual short text.
    if (std::isinf(value) && value > 0) return {"∞", FormatNumber(value, separator)};
    return {ShortText(value, separator), ExactText(value, separator)};
  };
  for (int i = 0; i < n; ++i) {
    const float a = instance.baseTime[i];
    const float b = instance.shorteningRate[i];
    // The ratio is computed even when a is 0, but then its cells are left empty.
    const Extended ratio = static_cast<Extended>(b) / static_cast<Extended>(a);
    const std::string field = std::to_string(i + 1);
    std::vector<std::string> cells = {field, std::to_string(i), "a" + field + ", b" + field,
                                      ShortText(a, separator), ShortText(b, separator)};
    // Columns that carry no number keep an empty exact text so that rows and exact stay the same
    // width.
    std::vector<std::string> exact = {"", "", "", ExactText(a, separator), ExactText(b, separator)};
    std::vector<float> variants;
    if (released) variants.push_back(instance.releaseTime[i]);
    // d and D are instance-wide, so every row repeats the same two values.
    if (bounded) variants.insert(variants.end(), {instance.shorteningStart, instance.shorteningEnd});
    for (const float value : variants) {
      auto [shown, kept] = variantCells(value);
      cells.push_back(std::move(shown));
      exact.push_back(std::move(kept));
    }
    cells.insert(cells.end(), {HundredthsText(b, separator), a != 0 ? RatioText(ratio, separator) : "",
                               position[static_cast<std::size_t>(i)]});
    exact.insert(exact.end(), {"", a != 0 ? FormatNumber(ratio, separator) : "", ""});
    table.rows.push_back(std::move(cells));
    table.exact.push_back(std::move(exact));
  }
  return table;
}

}  // namespace sched
