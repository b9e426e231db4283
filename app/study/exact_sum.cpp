#include "app/study/exact_sum.h"

#include <cmath>
#include <utility>

namespace sched {

void ExactSum::Add(double term) {
  // Each partial absorbs the term; what rounding leaves over is kept exactly.
  std::size_t kept = 0;
  for (double partial : partials_) {
    if (std::fabs(term) < std::fabs(partial)) std::swap(term, partial);
    const double high = term + partial;
    const double low = partial - (high - term);
    if (low != 0) partials_[kept++] = low;
    term = high;
  }
  partials_.resize(kept);
  partials_.push_back(term);
}

double ExactSum::Value() const {
  std::size_t n = partials_.size();
  if (n == 0) return 0;
  double high = partials_[--n];
  double low = 0;
  while (n > 0) {
    const double x = high;
    const double y = partials_[--n];
    high = x + y;
    low = y - (high - x);
    if (low != 0) break;
  }
  // A remainder of exactly half an ulp was rounded to even; the partials
  // below it tell which way the exact sum lies.
  if (n > 0 && ((low < 0 && partials_[n - 1] < 0) || (low > 0 && partials_[n - 1] > 0))) {
    const double twice = low * 2;
    const double moved = high + twice;
    if (twice == moved - high) high = moved;
  }
  return high;
}

}  // namespace sched
