/*
 * Turns a corrected p-value and the sign of a difference into a mark and gives each mark its UTF-8
 * text.
 */
#include "app/study/comparison_marks.h"

namespace sched {

ComparisonMark MarkAgainstReference(double adjustedPValue, double alpha, double direction) {
  // The negated comparison also makes a NaN p-value Similar. A zero direction is never significant
  // either way.
  if (!(adjustedPValue < alpha) || direction == 0) return ComparisonMark::Similar;
  return direction > 0 ? ComparisonMark::Worse : ComparisonMark::Better;
}

const char* MarkText(ComparisonMark mark) {
  switch (mark) {
    case ComparisonMark::Better:
      return "+";
    case ComparisonMark::Worse:
      return "\u2212";
    case ComparisonMark::Similar:
      break;
  }
  return "\u2248";
}

}  // namespace sched
