#pragma once
// The one permutation stepper of the exhaustive searches: the next
// permutation in lexicographic order, in place.

#include <algorithm>
#include <utility>

namespace sched {

// Next lexicographic permutation of v[0 .. m); returns the first position it
// changed. After the last (descending) permutation it returns to ascending
// order and answers -1; fewer than two values stay as they are, -1.
template <typename Index>
int AdvancePermutation(Index* v, int m) {
  int i = m - 2;
  while (i >= 0 && !(v[i] < v[i + 1])) --i;
  if (i < 0) {
    std::reverse(v, v + std::max(m, 0));
    return -1;
  }
  int j = m - 1;
  while (!(v[i] < v[j])) --j;
  std::swap(v[i], v[j]);
  std::reverse(v + i + 1, v + m);
  return i;
}

}  // namespace sched
