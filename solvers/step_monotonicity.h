#pragma once
// When is the makespan rule's one-job step
//   step(C) = float( (a - b*C) + C )        (extended precision inside)
// a non-decreasing function of the completion time C it starts from? Where it
// is, for every job and every completion time an order can meet, the best
// prefix of a set of jobs always gives the best extension of it, and the
// optimum can be found over sets of jobs instead of orders
// (subset_dp_search.h). The check is per instance and O(n); the proof is in
// step_monotonicity.cpp.
//
//  - A job with a finite rate b < 1 has a non-decreasing step on every finite
//    completion time: zero, subnormal and negative ones included, for any
//    finite base time a.
//  - A job with a rate b = 1 gives exactly its base time, whatever C, while
//    every completion time it can meet is small enough next to its base
//    time: |C| <= 2^37*|a|. Such a job counts as constant.
//  - A rate above 1 is not monotone in general (b = 2 gives a - C), and every
//    completion-time bound is at least the job's own base time, so no such
//    job can be shown constant: the check fails.
//
// The variant kinds (variant_makespan.h) start a job at S = max(C, r), which
// is non-decreasing in C, so each holds where its step is non-decreasing in
// S:
//  - Release times: the base step from S, so the three cases above with S
//    in place of C (the bound covering the release times too).
//  - Bounded shortening, with 0 <= d <= D: a rate b <= 0 always; a rate
//    0 < b < 1 when d = 0 or d >= 2^-14 |a|; a rate of 1 or more never (the
//    check fails and the enumeration serves the instance). Data outside what
//    the kinds expect (a release time or d not finite, d < 0, d > D) fails
//    the check too.

#include "model/job_instance.h"

#include <array>

namespace sched {

struct StepMonotonicity {
  // Every step is non-decreasing over every completion time an order of the
  // instance can meet.
  bool holds = false;
  // No prefix of any order can leave the float range (so no order overflows).
  bool overflowExcluded = false;
  // An upper bound of |C| over every prefix of every order (the first job up
  // to all n) and of every start time; +infinity when it cannot be bounded.
  double completionBound = 0;
  // Jobs whose step gives their base time alone over that bound (rate 1).
  std::array<bool, kJobCapacity> constantStep{};
};

// Examines jobs 0 .. jobCount-1 only, by the rule of the instance's kind.
StepMonotonicity CheckStepMonotonicity(const JobInstance& instance);

}  // namespace sched
