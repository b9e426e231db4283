#pragma once
// The +/−/≈ marks of a comparison with a reference configuration at a chosen
// alpha, as papers put them beside a table's means: "+" significantly better
// than the reference, "−" significantly worse, "≈" no significant difference.
// Significant means a corrected p-value below alpha. Less is better (a gap,
// a Cmax, a rank), so the direction is the sign of the configuration's value
// less the reference's.

namespace sched {

enum class ComparisonMark { Better, Worse, Similar };

// direction > 0: the configuration's values are larger than the reference's (worse).
ComparisonMark MarkAgainstReference(double adjustedPValue, double alpha, double direction);

// "+", "−" (U+2212 MINUS SIGN) or "≈" (U+2248 ALMOST EQUAL TO), in UTF-8.
const char* MarkText(ComparisonMark mark);

}  // namespace sched
