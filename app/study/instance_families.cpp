/*
 * Validates a family's parameters against its kind, and draws one instance from a shared Rand15
 * source. The draw takes each job's rate value and then its base-time value, sums the base times
 * in extended precision, and only then draws release times and sets the shortening window as
 * fractions of that sum. DrawFamilyInstance does not call CheckInstanceFamily itself. Only the
 * release pass draws further values, so setting the window never moves the source on.
 */
#include "app/study/instance_families.h"

#include "app/study/study_error.h"
#include "model/extended_precision.h"

#include <cmath>
#include <limits>

namespace sched {

namespace {

void CheckFraction(const std::optional<double>& value, const std::string& what) {
  // Written as a negated range test so that NaN fails too, since every comparison with NaN is
  // false; an absent value passes.
  if (value && !(*value >= 0 && *value <= kMaxFamilyFraction)) {
    throw StudyError(what + ": must be a number from 0 to 100 (a fraction of the total base time)");
  }
}

}  // namespace

void CheckInstanceFamily(const InstanceFamily& family, const std::string& what) {
  CheckFraction(family.releaseSpread, what + ".releaseSpread");
  CheckFraction(family.shorteningStart, what + ".shorteningStart");
  CheckFraction(family.shorteningEnd, what + ".shorteningEnd");
  // These four checks tie each optional field to the kind: a field must be present where the kind
  // needs it and absent where it does not.
  if (HasReleaseTimes(family.kind) && !family.releaseSpread) {
    throw StudyError(what + ": a kind with release times needs \"releaseSpread\"");
  }
  if (!HasReleaseTimes(family.kind) && family.releaseSpread) {
    throw StudyError(what + ".releaseSpread: only a kind with release times takes it");
  }
  // One end is enough to count as a window.
  const bool window = family.shorteningStart || family.shorteningEnd;
  if (HasBoundedShortening(family.kind) && !window) {
    throw StudyError(what + ": a bounded kind needs \"shorteningStart\" or \"shorteningEnd\"");
  }
  if (!HasBoundedShortening(family.kind) && window) {
    // When both ends are given, the message names shorteningStart.
    throw StudyError(what + (family.shorteningStart ? ".shorteningStart" : ".shorteningEnd") +
                     ": only a bounded kind takes it");
  }
  // Only compared when both ends are present; equal ends pass.
  if (family.shorteningStart && family.shorteningEnd && *family.shorteningStart > *family.shorteningEnd) {
    throw StudyError(what + ": shorteningStart must not exceed shorteningEnd");
  }
}

JobInstance DrawFamilyInstance(std::int32_t jobCount, const InstanceRanges& ranges, const InstanceFamily& family,
                               Rand15& random) {
  // Set before any Extended arithmetic below, so the products and the sum round as the draw order
  // fixes them.
  EnsureExtendedPrecisionFpu();
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = jobCount;
  instance.kind = family.kind;
  // Only the loop bound is clamped, to 0 .. kJobCapacity; instance.jobCount keeps the value given,
  // and a negative count draws nothing.
  const int n = jobCount < 0 ? 0 : (jobCount > kJobCapacity ? kJobCapacity : jobCount);
  for (int j = 0; j < n; ++j) {
    // u is drawn before v for every job, and u becomes the rate; swapping the two draws would
    // change every instance.
    const std::int32_t u = random.rand15();
    const std::int32_t v = random.rand15();
    instance.baseTime[j] = ScaleReal(v, ranges.baseTimeRange);
    if (family.correlated) {
      // share is a_j / A. The noise runs from 0.9 at u = 0 to just under 1.1 at u = 32767.
      // Example: a_j = A / 2 and u = 16384 give a noise of 1.0 and b_j = B / 2.
      const Extended share = static_cast<Extended>(instance.baseTime[j]) / static_cast<Extended>(ranges.baseTimeRange);
      const Extended noise = 0.9L + 0.2L * static_cast<Extended>(u) / 32768.0L;
      instance.shorteningRate[j] = static_cast<float>(static_cast<Extended>(ranges.rateRange) * share * noise);
    } else {
      instance.shorteningRate[j] = ScaleReal(u, ranges.rateRange);
    }
  }
  // Only the n drawn jobs are summed, in job order, and the sum is not rounded before the products
  // below use it.
  Extended total = 0;
  for (int j = 0; j < n; ++j) total += instance.baseTime[j];
  if (HasReleaseTimes(family.kind)) {
    // R is rounded to float once; value_or(0) gives a spread of 0 for a family that was never
    // checked.
    const float spread = static_cast<float>(static_cast<Extended>(family.releaseSpread.value_or(0)) * total);
    // These draws come after every job's u and v, so they shift only the instances drawn later
    // from the same source.
    for (int j = 0; j < n; ++j) instance.releaseTime[j] = ScaleReal(random.rand15(), spread);
  }
  if (HasBoundedShortening(family.kind)) {
    // An absent end keeps DefaultJobInstance's value.
    if (family.shorteningStart) {
      instance.shorteningStart = static_cast<float>(static_cast<Extended>(*family.shorteningStart) * total);
    }
    if (family.shorteningEnd) {
      instance.shorteningEnd = static_cast<float>(static_cast<Extended>(*family.shorteningEnd) * total);
    }
  }
  return instance;
}

}  // namespace sched
