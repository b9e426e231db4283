/*
 * Maps each instance kind to its display name and its file and command-line word through one
 * four-row table, searched linearly in both directions.
 */
#include "app/instance_kind_text.h"

namespace sched {

namespace {

struct KindTexts {
  InstanceKind kind;
  std::string_view name;
  std::string_view word;
};

constexpr std::array<KindTexts, 4> kKindTexts{{
    {InstanceKind::base, "base", "base"},
    {InstanceKind::releaseTimes, "release times", "release"},
    {InstanceKind::boundedShortening, "bounded shortening", "bounded"},
    {InstanceKind::releaseAndBounded, "release times + bounded shortening", "release-bounded"},
}};

const KindTexts& TextsOf(InstanceKind kind) {
  for (const KindTexts& texts : kKindTexts) {
    if (texts.kind == kind) return texts;
  }
  // A kind missing from the table falls back to the first row, so its name and word both read
  // "base".
  return kKindTexts.front();
}

}  // namespace

std::string_view InstanceKindName(InstanceKind kind) { return TextsOf(kind).name; }

std::string_view InstanceKindWord(InstanceKind kind) { return TextsOf(kind).word; }

std::optional<InstanceKind> ParseInstanceKindWord(std::string_view word) {
  for (const KindTexts& texts : kKindTexts) {
    // Matching is exact and case-sensitive: "Release" or "release times" finds no kind and gives
    // nullopt.
    if (texts.word == word) return texts.kind;
  }
  return std::nullopt;
}

}  // namespace sched
