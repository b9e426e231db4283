#pragma once
// Draws of positions shared by the operators that draw them. Each scales one
// Rand15 value with DrawInteger, as every other draw of the program does:
// base + floor(r * span / 32768), so a span that does not divide 32768 leans
// by at most one value in 32768 per position, the same lean as the program's
// own draws.

#include "model/rand15.h"

#include <cstdint>

namespace sched {

// Two different positions among 0 .. count-1 (count >= 2), in the order drawn:
//   r: first = floor(r * count / 32768)
//   s: second = floor(s * (count-1) / 32768), plus one when it is >= first
// so every ordered pair of different positions is (near) equally likely.
struct PositionPair {
  int first;
  int second;
};

inline PositionPair DrawTwoPositions(Rand15& random, int count) {
  const int first = static_cast<int>(DrawInteger(random, count, 0));
  int second = static_cast<int>(DrawInteger(random, count - 1, 0));
  if (second >= first) ++second;
  return {first, second};
}

// A segment [from, to) of 0 .. n-1 with 0 <= from < to <= n: two different
// cut points among 0 .. n drawn by DrawTwoPositions(random, n + 1), the
// smaller one `from`. Each of the (n+1)n/2 segments is (near) equally
// likely; the whole row [0, n) is one of them. Two draws.
struct Segment {
  int from;
  int to;
};

inline Segment DrawSegment(Rand15& random, int n) {
  const PositionPair cuts = DrawTwoPositions(random, n + 1);
  return cuts.first < cuts.second ? Segment{cuts.first, cuts.second} : Segment{cuts.second, cuts.first};
}

}  // namespace sched
