#pragma once
// The makespan of the variant kinds (job_instance.h): release times, bounded
// shortening, or both. The arithmetic is the base rule's: every operation of
// a step in extended precision (64-bit significand, to nearest, ties to
// even) from 32-bit operands, the completion time C rounded to a 32-bit
// float after every job and never carried wider.
//
// An order o_0 .. o_(n-1) is evaluated from C := 0 before the first job, so
// the first job takes the same step as every other (with 0 <= d it comes to
// C = a, as in the base rule, unless its release time delays it). For each
// job j = o_k in turn:
//   1. Start S. Release kinds: S := r_j if C < r_j, else C (a comparison of
//      two floats, exact). Bounded shortening alone: S := C.
//   2. Release times alone (the base step from S):
//        t1 := b_j*S (exact);  t2 := a_j - t1;  t3 := t2 + S.
//      Bounded kinds, with the instance's d and D:
//        e  := 0          if S <= d
//              D - d      else if S >= D   (rounded to extended)
//              S - d      else             (rounded to extended)
//        t1 := b_j*e (rounded to extended);  t2 := a_j - t1;  t3 := t2 + S.
//      S, d and D are compared as the floats they are (exact). So
//      p = a for S <= d, a - b*(S - d) between, a - b*(D - d) from D on.
//   3. C := t3 rounded to a 32-bit float (beyond its range: an infinity).
//   A C that is already infinite or NaN stays as it is (a later release
//   time would otherwise hide an overflow), so checking the final C once
//   catches every overflow.
// Cmax := the final C; a Cmax that is not finite is the error "Floating
// point overflow", as in the base rule. No step divides, so the two other
// floating-point errors come only from the ratio heuristic's keys.
//
// The data the kinds expect (files refuse anything else): finite r_j;
// 0 <= d <= D, d finite, D finite or +infinity. With d = 0 and D = +infinity
// the bounded step is the base step for every S >= 0, and so for every order
// of jobs with a >= 0 and b <= 1 (their completion times never go below 0).
//
// Worked numbers (a, b, r of three jobs; each value is the exact float):
//   jobs: 0: a 100, b 0.5, r 0     1: a 80, b 0.25, r 150    2: a 60, b 0.125, r 10
//   Release times, order 0 1 2:
//     job 0: S = max(0, 0) = 0,      C = 100 - 0.5*0 + 0     = 100
//     job 1: S = max(100, 150) = 150, C = 80 - 0.25*150 + 150 = 192.5
//     job 2: S = 192.5,              C = 60 - 0.125*192.5 + 192.5 = 228.4375
//   Release times, order 2 0 1:
//     job 2: S = 10,  C = 60 - 1.25 + 10 = 68.75
//     job 0: S = 68.75, C = 100 - 34.375 + 68.75 = 134.375
//     job 1: S = 150 (idle from 134.375), C = 192.5
//   Bounded shortening, d = 50, D = 120, no release times, order 0 1 2:
//     job 0: S = 0 <= d,  e = 0,  C = 100
//     job 1: S = 100,  e = 50,  C = 80 - 12.5 + 100 = 167.5
//     job 2: S = 167.5 >= D, e = 70,  C = 60 - 8.75 + 167.5 = 218.75
//   Both, d = 50, D = 120, order 0 1 2:
//     job 0: S = 0, C = 100;  job 1: S = 150 >= D, e = 70, C = 80 - 17.5 + 150 = 212.5
//     job 2: S = 212.5, e = 70, C = 60 - 8.75 + 212.5 = 263.75
//   Rounding (release times): a = 1000.3 (float 1000.29998779296875),
//   b = 0.1 (float 0.100000001490116119384765625), r = 3.7 (float
//   3.7000000476837158203125), one job: S = r, t1 = b*S exactly
//   0.370000010281801294809..., t2 = a - t1 and t3 = t2 + S rounded to
//   extended, t3 = 1003.629987830370664..., C = 1003.6300048828125 (the
//   nearest float; its neighbour below, 1003.62994384765625, is farther).
// makespan_test.cpp checks each of these values.

#include "model/job_instance.h"
#include "model/makespan_step.h"

#include <cfloat>
#include <cmath>
#include <type_traits>

namespace sched {

// The release kinds' start: r if c < r, else c.
inline float ReleasedStart(float c, float r) { return c < r ? r : c; }

// The bounded step from a start time s (step 2 of the bounded kinds and 3).
inline float BoundedStepFrom(float s, float a, float b, float d, float dEnd) {
  Extended e = 0;
  if (s > d) e = s < dEnd ? static_cast<Extended>(s) - static_cast<Extended>(d)
                          : static_cast<Extended>(dEnd) - static_cast<Extended>(d);
  const Extended t1 = static_cast<Extended>(b) * e;
  const Extended t2 = static_cast<Extended>(a) - t1;
  const Extended t3 = t2 + static_cast<Extended>(s);
  return static_cast<float>(t3);
}

// The steps of one kind over one instance: First(j) is the completion time
// of job j run first, Step(c, j) that of job j after a completion time c.
// The base kind's are the base rule's (First is the base time).
template <InstanceKind K>
struct KindSteps {
  const JobInstance& instance;

  float First(int j) const {
    if constexpr (K == InstanceKind::base) {
      return instance.baseTime[j];
    } else {
      return Step(0.0f, j);
    }
  }

  float Step(float c, int j) const {
    const float a = instance.baseTime[j];
    const float b = instance.shorteningRate[j];
    if constexpr (K == InstanceKind::base) {
      return MakespanStep(c, a, b);
    } else {
      if (!(std::fabs(c) <= FLT_MAX)) return c;  // an overflow stays one
      const float s = HasReleaseTimes(K) ? ReleasedStart(c, instance.releaseTime[j]) : c;
      if constexpr (HasBoundedShortening(K)) {
        return BoundedStepFrom(s, a, b, instance.shorteningStart, instance.shorteningEnd);
      } else {
        return MakespanStep(s, a, b);
      }
    }
  }
};

// Calls work(KindSteps<K>{instance}) for the instance's kind K and returns
// what it returns: one instantiation per kind, so the steps inline.
template <typename Work>
decltype(auto) WithKindSteps(const JobInstance& instance, Work&& work) {
  switch (instance.kind) {
    case InstanceKind::releaseTimes:
      return work(KindSteps<InstanceKind::releaseTimes>{instance});
    case InstanceKind::boundedShortening:
      return work(KindSteps<InstanceKind::boundedShortening>{instance});
    case InstanceKind::releaseAndBounded:
      return work(KindSteps<InstanceKind::releaseAndBounded>{instance});
    case InstanceKind::base:
      break;
  }
  return work(KindSteps<InstanceKind::base>{instance});
}

// Makespan of the first n entries of an order, by the steps of `steps`.
template <typename Steps, typename Index>
float MakespanBySteps(const Steps& steps, const Index* order, int n) {
  float c = steps.First(order[0]);
  for (int k = 1; k < n; ++k) c = steps.Step(c, order[k]);
  return CheckedMakespan(c);
}

// Makespan of the first n entries of an order of an instance of any kind.
template <typename Index>
float VariantMakespanOfSequence(const JobInstance& instance, const Index* order, int n) {
  return WithKindSteps(instance, [&](const auto& steps) { return MakespanBySteps(steps, order, n); });
}

}  // namespace sched
