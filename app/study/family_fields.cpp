/*
 * Converts the study editor's typed family fields into family parameters and back. FamilyOfTexts
 * reads only the fields the chosen kind takes, each through FractionOfText. TextsOfFamily writes
 * each present value back with the given separator, so a value written with '.' or ',' reads back
 * unchanged.
 */
#include "app/study/family_fields.h"

#include "app/study/study_error.h"

#include <charconv>
#include <cmath>

namespace sched {

namespace {

// Spaces and tabs are dropped and a comma becomes a point, so "0, 5" reads as 0.5; a field that is
// empty after that gives no value rather than an error.
std::optional<double> FractionOfText(const std::string& text, const char* key) {
  std::string plain;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    plain += c == ',' ? '.' : c;
  }
  if (plain.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // A partial parse ("0.5x"), a failed parse and a non-finite result all throw, so "inf" or "nan",
  // which from_chars accepts, are refused too; the message quotes the text as typed.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
    throw StudyError(std::string("family.") + key + ": \"" + text + "\" is not a number");
  }
  return value;
}

std::string TextOfFraction(const std::optional<double>& value, char separator) {
  if (!value) return {};
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back to the same double.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

}  // namespace

FamilyParameters FamilyOfTexts(const FamilyTexts& texts) {
  FamilyParameters family;
  family.kind = texts.kind;
  family.correlated = texts.correlated;
  // Fields the kind does not take stay unset whatever they hold, so text left in them neither
  // throws nor counts.
  if (HasReleaseTimes(texts.kind)) family.releaseSpread = FractionOfText(texts.releaseSpread, "releaseSpread");
  if (HasBoundedShortening(texts.kind)) {
    family.shorteningStart = FractionOfText(texts.shorteningStart, "shorteningStart");
    family.shorteningEnd = FractionOfText(texts.shorteningEnd, "shorteningEnd");
  }
  return family;
}

FamilyTexts TextsOfFamily(const FamilyParameters& family, char separator) {
  return {family.kind, TextOfFraction(family.releaseSpread, separator),
          TextOfFraction(family.shorteningStart, separator), TextOfFraction(family.shorteningEnd, separator),
          family.correlated};
}

}  // namespace sched
