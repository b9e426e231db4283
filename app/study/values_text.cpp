/*
 * Turns the study editor's text for a setting into IntegerValues and back. A trimmed text with a
 * colon is read as a range, any other as a list of numbers or of a row's choice keys. Each token
 * is read as a 32-bit whole number, and bad input throws StudyError prefixed with the caller's
 * `what`. ValuesText and ChoicesText write texts that the readers take back.
 */
#include "app/study/values_text.h"

#include "app/study/study_error.h"

#include <charconv>
#include <limits>
#include <vector>

namespace sched {

namespace {

// Reads into 64 bits so that a number such as "3000000000" is refused rather than wrapped. One
// leading '+' is skipped first, since from_chars does not take it, and any character after the
// digits fails the end check.
std::int32_t ReadNumber(std::string_view token, const std::string& what) {
  std::int64_t value = 0;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw StudyError(what + ": \"" + std::string(token) + "\" is not a whole number");
  }
  return static_cast<std::int32_t>(value);
}

// Every separator ends a part, so neighbouring separators give empty parts: "1,,2" splits into
// "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<IntegerValues> ParseValuesText(std::string_view text, const std::string& what) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  // For "0:50", two parts leave the step at IntegerRange's default. ExpandValues is called only
  // for its check; its list is not kept.
  if (text.find(':') != std::string_view::npos) {
    const std::vector<std::string_view> parts = Split(text, ":");
    if (parts.size() < 2 || parts.size() > 3) {
      throw StudyError(what + ": a range is from:to or from:to:step");
    }
    IntegerRange range;
    range.from = ReadNumber(Trim(parts[0]), what);
    range.to = ReadNumber(Trim(parts[1]), what);
    if (parts.size() == 3) range.step = ReadNumber(Trim(parts[2]), what);
    ExpandValues(range, what);
    return range;
  }
  std::vector<std::int32_t> list;
  // Runs of separators, as in "500,  750", leave empty parts, which are skipped.
  for (const std::string_view part : Split(text, ",; \t")) {
    if (!part.empty()) list.push_back(ReadNumber(part, what));
  }
  return list;
}

std::optional<IntegerValues> ParseChoicesText(const GaSettingRow& row, std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  std::vector<std::int32_t> list;
  for (const std::string_view part : Split(text, ",; \t")) {
    if (part.empty()) continue;
    const std::optional<std::int32_t> choice = ChoiceOfKey(row, part);
    if (!choice) {
      throw StudyError(std::string(row.key) + ": \"" + std::string(part) + "\" is not one of " + ChoiceKeysText(row));
    }
    list.push_back(*choice);
  }
  return list;
}

std::string ChoicesText(const GaSettingRow& row, const IntegerValues& values) {
  std::string text;
  for (const std::int32_t value : ExpandValues(values, std::string(row.key))) {
    if (!text.empty()) text += ", ";
    text += SettingValueText(row, value);
  }
  return text;
}

std::string ValuesText(const IntegerValues& values) {
  if (const auto* range = std::get_if<IntegerRange>(&values)) {
    return std::to_string(range->from) + ":" + std::to_string(range->to) + ":" + std::to_string(range->step);
  }
  std::string text;
  for (const std::int32_t value : std::get<std::vector<std::int32_t>>(values)) {
    if (!text.empty()) text += ", ";
    text += std::to_string(value);
  }
  return text;
}

}  // namespace sched
