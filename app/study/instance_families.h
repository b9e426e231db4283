#pragma once
// Families of random instances: how a study's random entry or `generate`
// turns one random source into instances of a kind, with release times and a
// shortening window set relative to the instance's total base time.
//
// Parameters (a study's "family" object, `generate`'s options):
//   kind            base, release, bounded or release-bounded (base; the
//                   words of app/instance_kind_text.h)
//   releaseSpread   r_j drawn from 0 up to releaseSpread * T (kinds with
//                   release times only, required there), T = sum of a_j
//   shorteningStart d = shorteningStart * T (bounded kinds; 0 when absent)
//   shorteningEnd   D = shorteningEnd * T (bounded kinds; infinity when
//                   absent); a bounded kind gives at least one of the two
//   correlated      b_j follows a_j (any kind; false)
//
// Draw order for one instance of n jobs, all from the one source the entry
// draws from:
//   1. for j = 0 .. n-1: a value u, then a value v (rand15, 0 .. 32767);
//      a_j = v * A / 32768 and b_j = u * B / 32768, each rounded once to
//      float, A and B the ranges (exactly "losuj" for n <= 20);
//      correlated: b_j = B * (a_j / A) * (0.9 + 0.2 * u / 32768) in extended
//      precision, rounded once to float, so u becomes a noise of +-10 %.
//   2. T = the a_j summed in extended precision, in job order.
//   3. with release times, for j = 0 .. n-1: a value w;
//      r_j = w * R / 32768 rounded once to float, R = releaseSpread * T
//      rounded once to float.
//   4. bounded: d and D as above, each product rounded once to float; no draw.
// The base family (the default) therefore draws today's instances bit for
// bit, and a variant's a and b are those of the base family with the same
// seed as long as only one instance is drawn (later instances move on by the
// release draws).

#include "app/instance_ranges.h"
#include "model/job_instance.h"
#include "model/rand15.h"

#include <optional>
#include <string>

namespace sched {

struct InstanceFamily {
  InstanceKind kind = InstanceKind::base;
  std::optional<double> releaseSpread;
  std::optional<double> shorteningStart;
  std::optional<double> shorteningEnd;
  bool correlated = false;
  bool operator==(const InstanceFamily&) const = default;

  // The base family, uncorrelated: what an entry without "family" draws.
  bool IsPlainBase() const { return *this == InstanceFamily{}; }
};

// The most a fraction of T may be: release times and the window beyond 100 T
// tell nothing new.
inline constexpr double kMaxFamilyFraction = 100;

// Throws StudyError naming `what` (e.g. "instances[0].random.family") for a
// parameter the kind does not take, a missing one it needs, a fraction
// outside 0 .. kMaxFamilyFraction or not a number, or d > D.
void CheckInstanceFamily(const InstanceFamily& family, const std::string& what);

// One instance of `jobCount` jobs (6 .. kMaxInstanceJobs) of the family from
// `random`, in the order above; the jobs from jobCount on keep the compiled-in
// values and a release time of 0.
JobInstance DrawFamilyInstance(std::int32_t jobCount, const InstanceRanges& ranges, const InstanceFamily& family,
                               Rand15& random);

}  // namespace sched
