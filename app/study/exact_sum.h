#pragma once
// A sum of doubles that does not depend on the order of its terms: the terms
// are kept as a short list of non-overlapping partial sums (Shewchuk's
// algorithm, as in Python's math.fsum), which holds the exact sum, and Value()
// rounds that exact sum once, to the nearest double (ties to even). So the
// runs of a study give the same mean whichever order their lines come in.
// Terms must be finite.

#include <vector>

namespace sched {

class ExactSum {
 public:
  void Add(double term);
  double Value() const;  // the exact sum rounded once; 0 for no terms

 private:
  std::vector<double> partials_;  // increasing magnitude, non-overlapping
};

}  // namespace sched
