// Vector evaluation of the last five levels of the search tree, compiled once
// per vector unit (Highway's foreach_target) and dispatched at run time.
//
// Per lane the 120 orders of the five remaining jobs are visited depth first
// in lexicographic order; the tree is unrolled at compile time, so every level
// is a straight run of fused multiply-adds and integer operations on the bit
// patterns (rounding to float and the distance to the nearest midpoint). The
// check of all steps of all orders is folded into one mask per lane.

// SSSE3 adds nothing over SSE4 here, nor AVX3_DL over AVX3: fewer copies to compile.
#ifndef HWY_DISABLED_TARGETS
#define HWY_DISABLED_TARGETS (HWY_SSSE3 | HWY_AVX3_DL)
#endif
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "solvers/last_levels_kernel.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#include "hwy/highway.h"

#include "solvers/last_levels_kernel.h"

#include <cstdint>
#include <limits>

HWY_BEFORE_NAMESPACE();
namespace sched {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using DoubleTag = hn::CappedTag<double, kLaneGroupSize>;
using BitsTag = hn::RebindToSigned<DoubleTag>;
using FloatTag = hn::Rebind<float, DoubleTag>;
using DoubleVec = hn::Vec<DoubleTag>;
using BitsVec = hn::Vec<BitsTag>;
using BitsMask = hn::Mask<BitsTag>;

// A double keeps 29 bits more than a float. Adding 2^28 + kMargin to its bit
// pattern and clearing the low 29 bits rounds it to float, to nearest, unless
// it lies within kMargin units in its last place of a midpoint between two
// floats: exactly then are the low 29 bits of the sum below 2 * kMargin.
// Adding 2^28 - 1 plus the lowest kept bit instead rounds to nearest with
// ties to even, which is right for a step whose value is exact.
constexpr std::int64_t kLowBits = (std::int64_t{1} << 29) - 1;
constexpr std::int64_t kMargin = 64;
constexpr std::int64_t kRoundingAddend = (std::int64_t{1} << 28) + kMargin;
constexpr std::int64_t kTieAddend = (std::int64_t{1} << 28) - 1;

struct Operands {
  DoubleVec baseTime[kVectorLevels];
  DoubleVec keptShare[kVectorLevels];
  BitsVec addend;     // 2^28 + kMargin
  BitsVec lowBits;    // 2^29 - 1
  BitsVec highBits;   // ~(2^29 - 1)
  BitsVec nearLimit;  // 2 * kMargin
  // Exact-step way only (see ExactStepLimits).
  BitsVec topExponent[kVectorLevels];
  BitsVec growth[kVectorLevels];
  BitsVec tieAddend;  // 2^28 - 1
  BitsVec one;
};

template <bool kExactSteps, int kLevel, unsigned kUsed>
HWY_INLINE void Children(const Operands& op, DoubleVec c, BitsVec& least, BitsMask& unsafe);

// Child kJob of a node at depth kLevel (jobs in kUsed already placed), then
// the node's later children. `least` collects the leaves' sums (bit patterns
// of positive doubles order as integers, and rounding keeps that order).
// With kExactSteps, a step near a midpoint is not counted as unsafe when its
// value is provably exact; every step then rounds ties to even.
template <bool kExactSteps, int kLevel, unsigned kUsed, int kJob>
HWY_INLINE void ChildrenFrom(const Operands& op, DoubleVec c, BitsVec& least, BitsMask& unsafe) {
  if constexpr (kJob < kVectorLevels) {
    if constexpr ((kUsed & (1u << kJob)) == 0) {
      const DoubleTag dd;
      const BitsTag di;
      const DoubleVec y = hn::MulAdd(op.keptShare[kJob], c, op.baseTime[kJob]);
      const BitsVec bits = hn::BitCast(di, y);
      BitsVec sum;
      if constexpr (kExactSteps) {
        const BitsVec exponent = hn::ShiftRight<52>(bits);
        const BitsVec parentExponent = hn::ShiftRight<52>(hn::BitCast(di, c));
        const BitsMask inexact = hn::Or(hn::Gt(exponent, op.topExponent[kJob]),
                                        hn::Gt(hn::Sub(exponent, parentExponent), op.growth[kJob]));
        const BitsMask near = hn::Lt(hn::And(hn::Add(bits, op.addend), op.lowBits), op.nearLimit);
        unsafe = hn::Or(unsafe, hn::And(near, inexact));
        sum = hn::Add(hn::Add(bits, op.tieAddend), hn::And(hn::ShiftRight<29>(bits), op.one));
      } else {
        sum = hn::Add(bits, op.addend);
        unsafe = hn::Or(unsafe, hn::Lt(hn::And(sum, op.lowBits), op.nearLimit));
      }
      if constexpr (kLevel + 1 == kVectorLevels) {
        least = hn::Min(least, sum);
      } else {
        const DoubleVec rounded = hn::BitCast(dd, hn::And(sum, op.highBits));
        Children<kExactSteps, kLevel + 1, kUsed | (1u << kJob)>(op, rounded, least, unsafe);
      }
    }
    ChildrenFrom<kExactSteps, kLevel, kUsed, kJob + 1>(op, c, least, unsafe);
  }
}

template <bool kExactSteps, int kLevel, unsigned kUsed>
HWY_INLINE void Children(const Operands& op, DoubleVec c, BitsVec& least, BitsMask& unsafe) {
  ChildrenFrom<kExactSteps, kLevel, kUsed, 0>(op, c, least, unsafe);
}

template <bool kExactSteps>
HWY_INLINE void Evaluate(LaneGroup& group) {
  const DoubleTag dd;
  const BitsTag di;
  const FloatTag df;
  const std::size_t lanes = hn::Lanes(dd);
  for (std::size_t s = 0; s < static_cast<std::size_t>(kLaneGroupSize); s += lanes) {
    Operands op;
    for (int p = 0; p < kVectorLevels; ++p) {
      op.baseTime[p] = hn::LoadU(dd, group.baseTime[p] + s);
      op.keptShare[p] = hn::LoadU(dd, group.keptShare[p] + s);
      if constexpr (kExactSteps) {
        op.topExponent[p] = hn::LoadU(di, group.exactTopExponent[p] + s);
        op.growth[p] = hn::LoadU(di, group.exactGrowth[p] + s);
      }
    }
    op.addend = hn::Set(di, kRoundingAddend);
    op.lowBits = hn::Set(di, kLowBits);
    op.highBits = hn::Set(di, ~kLowBits);
    op.nearLimit = hn::Set(di, 2 * kMargin);
    op.tieAddend = hn::Set(di, kTieAddend);
    op.one = hn::Set(di, 1);
    BitsVec least = hn::Set(di, std::numeric_limits<std::int64_t>::max());
    BitsMask unsafe = hn::FirstN(di, 0);
    Children<kExactSteps, 0, 0>(op, hn::LoadU(dd, group.startTime + s), least, unsafe);
    const DoubleVec rounded = hn::BitCast(dd, hn::And(least, op.highBits));
    hn::StoreU(hn::DemoteTo(df, rounded), df, group.leastMakespan + s);
    hn::StoreU(hn::VecFromMask(di, unsafe), di, group.undecided + s);
  }
}

void EvaluateLaneGroup(LaneGroup& group) { Evaluate<false>(group); }
void EvaluateLaneGroupExactSteps(LaneGroup& group) { Evaluate<true>(group); }

const char* TargetNameHere() { return hwy::TargetName(HWY_TARGET); }

}  // namespace HWY_NAMESPACE
}  // namespace sched
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

#include "model/makespan.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

namespace sched {

HWY_EXPORT(EvaluateLaneGroup);
HWY_EXPORT(EvaluateLaneGroupExactSteps);
HWY_EXPORT(TargetNameHere);

namespace {

// The exponent of the lowest set bit of a non-zero float: v is an odd
// integer times 2^LowestBitExponent(v).
int LowestBitExponent(float v) {
  int exponent = 0;
  const float mantissa = std::frexp(std::fabs(v), &exponent);
  const auto whole = static_cast<std::uint32_t>(std::ldexp(mantissa, 24));
  return exponent - 24 + std::countr_zero(whole);
}

constexpr std::int64_t kDoubleExponentBias = 1023;
constexpr std::int64_t kNever = -(std::int64_t{1} << 40);
constexpr std::int64_t kAlways = std::int64_t{1} << 40;

}  // namespace

bool VectorStepApplies(const JobInstance& instance) {
  const int n = instance.jobCount;
  long double largestBase = 0;
  long double largestKept = 0;  // largest 1 - b
  long double smallestPositiveBase = 0;
  long double shrink = 1;  // how far the jobs of base time 0 can shrink a completion time
  for (int j = 0; j < n; ++j) {
    const float a = instance.baseTime[j];
    const float b = instance.shorteningRate[j];
    const bool zero = a == 0 && !std::signbit(a);
    if (!zero && !(std::isnormal(a) && a > 0)) return false;
    if (!(std::isfinite(b) && b <= 1.0f - 0x1p-14f)) return false;
    largestBase = std::fmax(largestBase, static_cast<long double>(a));
    largestKept = std::fmax(largestKept, 1.0L - static_cast<long double>(b));
    if (zero) {
      shrink *= std::fmin(1.0L, 1.0L - static_cast<long double>(b)) * (1.0L - 0x1p-20L);
    } else if (smallestPositiveBase == 0 || a < smallestPositiveBase) {
      smallestPositiveBase = a;
    }
  }
  // With a >= 0 and 1 - b > 0 every completion time is at least 0; it is 0
  // exactly while only jobs of base time 0 have run, and once positive it is
  // at least the smallest positive base time, shrunk at most by the factors
  // 1 - b of the jobs of base time 0 (and their roundings). It must stay a
  // normal float.
  if (smallestPositiveBase > 0 && smallestPositiveBase * shrink < 2.0L * static_cast<long double>(FLT_MIN)) {
    return false;
  }
  // After k jobs a completion time is at most U_k, U_1 = max a,
  // U_(k+1) = max a + max(1 - b) * U_k, widened here by a generous allowance
  // for the roundings.
  long double bound = largestBase;
  for (int k = 1; k < n; ++k) bound = (largestBase + largestKept * bound) * (1.0L + 0x1p-20L);
  return bound <= static_cast<long double>(FLT_MAX) * 0.5L;
}

ExactStepLimit ExactStepLimits(float a, float b) {
  ExactStepLimit limit{kAlways, kNever};
  if (a != 0) limit.topExponent = kDoubleExponentBias + LowestBitExponent(a) + 48;
  const int rateBits = b == 0 ? 0 : std::min(0, LowestBitExponent(b));
  // 1 - b is a multiple of 2^rateBits; it is exact in double when below 2^(rateBits + 53).
  if (1.0L + std::fabs(static_cast<long double>(b)) < std::ldexp(1.0L, rateBits + 53)) limit.growth = 25 + rateBits;
  return limit;
}

void EvaluateLaneGroup(LaneGroup& group) { HWY_DYNAMIC_DISPATCH(EvaluateLaneGroup)(group); }

void EvaluateLaneGroupExactSteps(LaneGroup& group) { HWY_DYNAMIC_DISPATCH(EvaluateLaneGroupExactSteps)(group); }

std::vector<VectorTarget> AvailableVectorTargets() {
  std::vector<VectorTarget> targets;
  for (std::int64_t remaining = hwy::SupportedTargets() & HWY_TARGETS; remaining != 0;
       remaining &= remaining - 1) {
    const std::int64_t bits = remaining & ~(remaining - 1);
    targets.push_back({bits, hwy::TargetName(bits)});
  }
  return targets;
}

void ForceVectorTarget(std::int64_t bits) { hwy::SetSupportedTargetsForTest(bits); }

std::string SelectVectorUnit() { return HWY_DYNAMIC_DISPATCH(TargetNameHere)(); }

}  // namespace sched

#endif  // HWY_ONCE
