// The search over sets of jobs; subset_dp_search.h says what it computes and
// in what order, step_monotonicity.cpp why it is exact.
//
// A set is a bit mask of the jobs 0 .. n-1. One float per set: first M[S]
// (or the largest completion time, in the maximum pass); then, for each set
// that the thresholds reach, T[S] replaces M[S] there, a bit per set telling
// which of the two a place holds. The thresholds go level by level (sets of
// n jobs, n - 1, ...), a set's M[S] being kept beside it in the list of the
// next level until its T[S] is complete.
//
// Why only the sets on an optimal path need thresholds: a completion time v
// that some prefix of S really reaches can finish at the optimum exactly when
// some job j outside S takes it to a completion time within T[S + j]; that
// time is reached by a prefix of S + j, so M[S + j] <= T[S + j]. Thresholds
// taken over those sets alone therefore answer "v <= T[S]" alike for every
// completion time a prefix of S reaches, which are the only ones compared.
//
// Why grouping interchangeable jobs finds the same order. Swapping two jobs
// of a group in a set maps it to a set whose M, T and "reached" are the
// same (by induction over the passes and the levels: each entry is an
// extreme over the same multiset of values). With every completion time
// above 0 the extremes of equal values cannot differ in the sign of a zero,
// and T is only ever compared (a zero's sign never changes a comparison).
// So the canonical sets carry every value the full table would, and the
// forward step, which tries jobs in increasing number, meets a group's
// lowest free member first: a later member of the same group would pass or
// fail the same test, so skipping it (its set is not canonical, hence not
// reached) changes nothing.

#include "solvers/subset_dp_search.h"

#include "model/errors.h"
#include "model/extended_precision.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"
#include "solvers/fast_exhaustive_search.h"
#include "solvers/lexicographic_walk.h"
#include "solvers/step_monotonicity.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sched {

namespace {

constexpr std::uint32_t kPollSets = 1u << 12;        // passes: poll after this many sets
constexpr std::uint32_t kPollExpansions = 1u << 10;  // thresholds: poll after this many sets expanded
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Floats as unsigned keys in the order of their values (-0 just below +0).
constexpr std::uint32_t KeyOf(float x) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}
constexpr float FloatOfKey(std::uint32_t key) {
  return std::bit_cast<float>((key & 0x80000000u) != 0 ? key & 0x7FFFFFFFu : ~key);
}
constexpr std::uint32_t kLowestKey = KeyOf(-FLT_MAX);
constexpr std::uint32_t kHighestKey = KeyOf(FLT_MAX);

// Phase shares of the progress.
constexpr double kPassesEnd = 0.9;
constexpr double kThresholdsEnd = 0.99;

// The kind's step from a finite completion time, as KindSteps::Step gives
// it bit for bit, with less work: the passes take it some 10^8 times at 24
// jobs. No check for an infinite completion time (none is read); the start
// max(c, r) is `c < r ? r : c`, std::max's own expression; the bounded step
// in extended from the start time on (floats convert exactly and compare as
// they do as floats), with t2 = a - b*e a constant of the job on either
// side of the shortening: e = 0 up to d, e = D - d from D on (s >= D with
// s <= d means s = d = D, where the original takes e = 0 and D - d = +0:
// the same products).
template <typename Steps>
struct FiniteSteps {
  explicit FiniteSteps(const Steps& steps) : steps(steps) {}
  const Steps& steps;

  float Step(float c, int j) const { return steps.Step(c, j); }
};

template <InstanceKind K>
struct FiniteSteps<KindSteps<K>> {
  explicit FiniteSteps(const KindSteps<K>& steps) : instance(steps.instance) {
    if constexpr (HasBoundedShortening(K)) {
      // From D on, t2 = a - b*(D - d) is the job's own constant.
      const Extended span = static_cast<Extended>(instance.shorteningEnd) - static_cast<Extended>(instance.shorteningStart);
      for (int j = 0; j < instance.jobCount; ++j) {
        const Extended t1 = static_cast<Extended>(instance.shorteningRate[j]) * span;
        afterEnd[j] = static_cast<Extended>(instance.baseTime[j]) - t1;
        beforeStart[j] = static_cast<Extended>(instance.baseTime[j]) -
                         static_cast<Extended>(instance.shorteningRate[j]) * Extended{0};
      }
    }
  }
  const JobInstance& instance;
  Extended afterEnd[kJobCapacity]{};
  Extended beforeStart[kJobCapacity]{};

  float Step(float c, int j) const {
    const float a = instance.baseTime[j];
    const float b = instance.shorteningRate[j];
    float s = c;
    if constexpr (HasReleaseTimes(K)) s = std::max(c, instance.releaseTime[j]);
    if constexpr (!HasBoundedShortening(K)) {
      return MakespanStep(s, a, b);
    } else {
      // All in extended, where floats convert exactly and compare as they
      // do as floats: the value stays on the x87 unit until it is rounded.
      const Extended start = s;
      const Extended dEnd = instance.shorteningEnd;
      // From D on (most sets of many jobs), e = D - d: the same t2 for every
      // start, computed once. (s >= D with s <= d means s = d = D, where
      // e = 0 and D - d = +0 alike.)
      if (start >= dEnd) return static_cast<float>(afterEnd[j] + start);
      // Up to d, e = 0: t2 = a - b*0, also the job's own constant.
      const Extended d = instance.shorteningStart;
      if (!(start > d)) return static_cast<float>(beforeStart[j] + start);
      const Extended t1 = static_cast<Extended>(b) * (start - d);
      const Extended t2 = static_cast<Extended>(a) - t1;
      const Extended t3 = t2 + start;
      return static_cast<float>(t3);
    }
  }
};

// The kind of a KindSteps.
template <typename Steps>
struct KindOfSteps;
template <InstanceKind K>
struct KindOfSteps<KindSteps<K>> {
  static constexpr InstanceKind kKind = K;
};

// Steps: the KindSteps of the instance's kind (variant_makespan.h).
template <typename Steps>
class SubsetSearch {
 public:
  // `start`: the completion time the jobs follow, or nothing when they open
  // the order (the first job's step is then First).
  SubsetSearch(const Steps& steps, const StepMonotonicity& proof, RunControl* control, SubsetSearchStats& stats,
               std::optional<float> start = std::nullopt, bool groupEqualJobs = true)
      : steps_(steps), n_(steps.instance.jobCount), full_((std::uint32_t{1} << steps.instance.jobCount) - 1),
        control_(control), stats_(stats), start_(start) {
    const JobInstance& instance = steps.instance;
    for (int j = 0; j < n_; ++j) {
      a_[j] = instance.baseTime[j];
      b_[j] = instance.shorteningRate[j];
      constant_[j] = proof.constantStep[j];
    }
    if (groupEqualJobs) FindGroups();
    const std::size_t sets = std::size_t{full_} + 1;
    value_.reset(new (std::nothrow) float[sets]);
    if (!value_) throw OutOfMemoryError();
    stats_.bytes = sets * sizeof(float);
  }

  // The least (kLeast) or largest completion time of every set (of every
  // canonical set when jobs are grouped); false as soon as one leaves the
  // float range, which some order then does too.
  template <bool kLeast>
  bool Pass(double progressFrom, double progressTo) {
    float* const value = value_.get();
    value[0] = 0;
    for (int j = 0; j < n_; ++j) {
      value[std::uint32_t{1} << j] = First(j);
      if (!(std::fabs(value[std::uint32_t{1} << j]) <= FLT_MAX)) return false;
    }
    const FiniteSteps<Steps> finite(steps_);  // every value[] read here is finite
    // The extreme over the last jobs of `set`, each after the rest of it.
    auto extremeOf = [&](std::uint32_t set) {
      float extreme = kLeast ? kInfinity : -kInfinity;
      ForEachLastJob(set, [&](int job) {
        const float next = finite.Step(value[set ^ (std::uint32_t{1} << job)], job);
        if constexpr (kLeast) {
          extreme = next < extreme ? next : extreme;
        } else {
          extreme = next > extreme ? next : extreme;
        }
      });
      return extreme;
    };
    if (grouped_) {
      // The canonical sets, counting the members taken from each group like
      // an odometer: a set comes after the sets one job smaller.
      const double progressPerSet = (progressTo - progressFrom) / static_cast<double>(canonicalSets_);
      int taken[kJobCapacity]{};
      std::uint32_t set = 0;
      for (std::uint64_t index = 1;; ++index) {
        int group = 0;
        while (group < groupCount_ && taken[group] == groupSize_[group]) {
          set &= ~groupMask_[group];
          taken[group] = 0;
          ++group;
        }
        if (group == groupCount_) break;
        set |= std::uint32_t{1} << groupMember_[group][taken[group]++];
        if ((set & (set - 1)) == 0) continue;  // a single job: its first step
        const float extreme = extremeOf(set);
        value[set] = extreme;
        if (!(std::fabs(extreme) <= FLT_MAX)) return false;
        if ((index & (kPollSets - 1)) == 0) CheckPoint(control_, progressFrom + progressPerSet * index);
      }
      return true;
    }
    const double progressPerSet = (progressTo - progressFrom) / static_cast<double>(full_);
    for (std::uint32_t set = 3; set <= full_; ++set) {
      if ((set & (set - 1)) == 0) continue;  // a single job: its first step
      const float extreme = extremeOf(set);
      value[set] = extreme;
      if (!(std::fabs(extreme) <= FLT_MAX)) return false;
      if ((set & (kPollSets - 1)) == 0) CheckPoint(control_, progressFrom + progressPerSet * set);
    }
    return true;
  }

  // T[S] for the sets on an optimal path (and for the sets next to them),
  // from the least completion times of the minimum pass.
  void Thresholds(double progressFrom, double progressTo) {
    float* const value = value_.get();
    reached_.assign((std::size_t{full_} + 64) / 64, 0);
    Mark(full_);  // T[all jobs] = M[all jobs], the optimum
    std::vector<std::uint32_t> path{full_};
    std::vector<std::pair<std::uint32_t, float>> next;  // a set reached and its M[S]
    stats_.pathSets = 1;
    std::size_t peakListBytes = 0;
    std::uint32_t expansions = 0;
    for (int level = n_; level > 1; --level) {
      next.clear();
      for (const std::uint32_t set : path) {
        const float limit = value[set];
        ForEachLastJob(set, [&](int job) {
          const std::uint32_t smaller = set ^ (std::uint32_t{1} << job);
          const float start = LargestStartWithin(job, limit);
          if (start == -kInfinity) return;  // no completion time is early enough
          if (!Reached(smaller)) {
            Mark(smaller);
            next.emplace_back(smaller, value[smaller]);
            value[smaller] = start;
          } else if (start > value[smaller]) {
            value[smaller] = start;
          }
        });
        if (++expansions % kPollExpansions == 0) {
          CheckPoint(control_, progressFrom + (progressTo - progressFrom) * static_cast<double>(n_ - level) / n_);
        }
      }
      peakListBytes = std::max(peakListBytes, next.capacity() * sizeof(next[0]) + path.capacity() * sizeof(path[0]));
      path.clear();
      for (const auto& [set, least] : next) {
        if (least <= value[set]) path.push_back(set);
      }
      stats_.pathSets += path.size();
    }
    stats_.bytes += reached_.size() * sizeof(reached_[0]) + peakListBytes;
  }

  // At each position the smallest free job that keeps the prefix within the
  // threshold of its set.
  JobOrder FirstOptimalOrder() const {
    const float* const value = value_.get();
    JobOrder order{};
    std::uint32_t prefix = 0;
    float completion = 0;
    for (int position = 0; position < n_; ++position) {
      bool placed = false;
      for (int job = 0; job < n_ && !placed; ++job) {
        const std::uint32_t set = prefix | (std::uint32_t{1} << job);
        if (set == prefix || !Reached(set)) continue;
        const float next = position == 0 ? First(job) : steps_.Step(completion, job);
        if (next <= value[set]) {
          order[position] = static_cast<std::int16_t>(job);
          prefix = set;
          completion = next;
          placed = true;
        }
      }
      if (!placed) throw std::logic_error("subset search: no job continues an optimal order");
    }
    return order;
  }

  float Optimum() const { return value_[full_]; }

  // The completion time of job j when it comes first.
  float First(int j) const { return start_ ? steps_.Step(*start_, j) : steps_.First(j); }

 private:
  // Jobs whose steps are the same function (equal bits of a, b and, with
  // release times, r) are interchangeable: swapping two of them changes no
  // completion time. Every table entry of a set then equals that of the
  // canonical set with as many members of each group, its lowest-numbered
  // ones, and only canonical sets are computed: n + 1 of them when all jobs
  // are equal. The grouping is used only when every base time is above 0
  // (and the start time, if any, is not below 0): then every completion
  // time is above 0 too (rates below 1 or constant steps), so
  // no two entries compare equal with different bits (+0 and -0) and the
  // extremes do not depend on the order their candidates are met in.
  void FindGroups() {
    bool positive = !start_ || *start_ >= 0;  // a start below 0 could bring completion times to 0
    for (int j = 0; j < n_ && positive; ++j) positive = a_[j] > 0 && a_[j] <= FLT_MAX;
    auto sameSteps = [&](int i, int j) {
      const JobInstance& instance = steps_.instance;
      const bool release = HasReleaseTimes(KindOfSteps<Steps>::kKind);
      return std::bit_cast<std::uint32_t>(a_[i]) == std::bit_cast<std::uint32_t>(a_[j]) &&
             std::bit_cast<std::uint32_t>(b_[i]) == std::bit_cast<std::uint32_t>(b_[j]) &&
             constant_[i] == constant_[j] &&
             (!release || std::bit_cast<std::uint32_t>(instance.releaseTime[i]) ==
                              std::bit_cast<std::uint32_t>(instance.releaseTime[j]));
    };
    groupCount_ = 0;
    canonicalSets_ = 1;
    for (int j = 0; j < n_; ++j) {
      int group = 0;
      while (group < groupCount_ && !(positive && sameSteps(groupMember_[group][0], j))) ++group;
      if (group == groupCount_) ++groupCount_;
      groupMember_[group][groupSize_[group]++] = j;
      groupMask_[group] |= std::uint32_t{1} << j;
    }
    for (int group = 0; group < groupCount_; ++group) canonicalSets_ *= static_cast<std::uint64_t>(groupSize_[group] + 1);
    grouped_ = groupCount_ < n_;
  }

  // Calls visit(job) for each job of `set` that can come last in it: every
  // job, or with groups the highest-numbered member of each group in the
  // set (the set without it is canonical when the set is).
  template <typename Visit>
  void ForEachLastJob(std::uint32_t set, Visit&& visit) const {
    if (!grouped_) {
      for (std::uint32_t rest = set; rest != 0; rest &= rest - 1) visit(std::countr_zero(rest));
      return;
    }
    for (int group = 0; group < groupCount_; ++group) {
      const std::uint32_t members = set & groupMask_[group];
      if (members != 0) visit(31 - std::countl_zero(members));
    }
  }

  bool Reached(std::uint32_t set) const { return (reached_[set >> 6] >> (set & 63)) & 1u; }
  void Mark(std::uint32_t set) { reached_[set >> 6] |= std::uint64_t{1} << (set & 63); }

  // The largest float c (among the completion times the job can meet) with
  // step(c) <= limit; -infinity when there is none. Equal jobs meet equal
  // limits over and over, so the last answer per job is kept.
  float LargestStartWithin(int job, float limit) {
    Memo& memo = memo_[job];
    if (memo.valid && std::bit_cast<std::uint32_t>(memo.limit) == std::bit_cast<std::uint32_t>(limit)) {
      return memo.start;
    }
    // A constant job gives its base time from every completion time it meets.
    const float start = constant_[job] ? (a_[job] <= limit ? FLT_MAX : -kInfinity) : Bisect(job, limit);
    memo = {true, limit, start};
    return start;
  }

  // The real-number solution S of step(S) = limit for the job's step from
  // its start time: a + (1 - b) S for the base step; for the bounded step
  // the piece of S + a - b (clamp(S, d, D) - d) that holds it.
  Extended RealStart(int job, float limit) const {
    const Extended a = a_[job], b = b_[job], l = limit;
    if constexpr (HasBoundedShortening(KindOfSteps<Steps>::kKind)) {
      const Extended d = steps_.instance.shorteningStart, dEnd = steps_.instance.shorteningEnd;
      if (const Extended before = l - a; before <= d) return before;
      if (const Extended between = (l - a - b * d) / (1 - b); between < dEnd) return between;
      return l - a + b * (dEnd - d);
    } else {
      return (l - a) / (1 - b);
    }
  }

  // Rate below 1 (and d = 0 or d >= 2^-14 |a| for the bounded kinds): the
  // step is non-decreasing on all floats, so the answer is the one boundary
  // between the floats that fit and those that do not, whichever way it is
  // searched. The search starts at the real-number solution, gallops outward
  // to bracket the answer and halves the bracket, all on float keys. With
  // release times, a start below r is r: when r itself does not fit, no
  // completion time does.
  float Bisect(int job, float limit) {
    auto fits = [&](std::uint32_t key) {
      ++stats_.inverseSteps;
      return steps_.Step(FloatOfKey(key), job) <= limit;
    };
    Extended guess = RealStart(job, limit);
    if constexpr (HasReleaseTimes(KindOfSteps<Steps>::kKind)) {
      const float release = steps_.instance.releaseTime[job];
      if (!fits(KeyOf(release))) return -kInfinity;
      guess = std::max(guess, static_cast<Extended>(release));
    }
    const std::uint32_t start = guess >= FLT_MAX    ? kHighestKey
                                : guess <= -FLT_MAX ? kLowestKey
                                                    : KeyOf(static_cast<float>(guess));
    std::uint32_t good = 0, bad = 0;  // fits(good), !fits(bad), good < bad
    if (fits(start)) {
      good = start;
      for (std::uint64_t stride = 1;; stride *= 2) {
        if (good == kHighestKey) return FLT_MAX;
        const std::uint32_t probe =
            kHighestKey - good > stride ? good + static_cast<std::uint32_t>(stride) : kHighestKey;
        if (!fits(probe)) {
          bad = probe;
          break;
        }
        good = probe;
      }
    } else {
      bad = start;
      for (std::uint64_t stride = 1;; stride *= 2) {
        if (bad == kLowestKey) return -kInfinity;
        const std::uint32_t probe = bad - kLowestKey > stride ? bad - static_cast<std::uint32_t>(stride) : kLowestKey;
        if (fits(probe)) {
          good = probe;
          break;
        }
        bad = probe;
      }
    }
    while (bad - good > 1) {
      const std::uint32_t middle = good + (bad - good) / 2;
      if (fits(middle)) {
        good = middle;
      } else {
        bad = middle;
      }
    }
    return FloatOfKey(good);
  }

  struct Memo {
    bool valid = false;
    float limit = 0;
    float start = 0;
  };

  const Steps steps_;
  const int n_;
  const std::uint32_t full_;
  RunControl* const control_;
  SubsetSearchStats& stats_;
  float a_[kJobCapacity]{};
  float b_[kJobCapacity]{};
  bool constant_[kJobCapacity]{};
  Memo memo_[kJobCapacity]{};
  bool grouped_ = false;  // some jobs are interchangeable (FindGroups)
  int groupCount_ = 0;
  int groupSize_[kJobCapacity]{};
  std::uint32_t groupMask_[kJobCapacity]{};
  int groupMember_[kJobCapacity][kJobCapacity]{};  // ascending
  std::uint64_t canonicalSets_ = 0;
  const std::optional<float> start_;
  std::unique_ptr<float[]> value_;
  std::vector<std::uint64_t> reached_;
};

void CopyFirst(const JobOrder& from, JobOrder& to, int n) {
  for (int i = 0; i < n; ++i) to[i] = from[i];
}

std::uint64_t SaturatedFactorial(int m) {
  std::uint64_t product = 1;
  for (int k = 2; k <= m; ++k) {
    if (product > std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint64_t>(k)) {
      return std::numeric_limits<std::uint64_t>::max();
    }
    product *= static_cast<std::uint64_t>(k);
  }
  return product;
}

// The first `limit` orders in lexicographic order, as WalkFirstOrders
// (lexicographic_walk.h) evaluates them one by one, derived over sets of
// jobs instead. The orders sharing a prefix form a block: every order of the
// free jobs after the prefix's completion time. The first `limit` orders are
// a run of whole blocks, taken in order, and a block holds an overflowing
// order exactly when the maximum or the minimum pass over its free jobs
// (from that completion time) leaves the float range. So:
//  - a whole block within the limit and without overflow counts all its
//    orders at once, and its first least order is the first order reaching
//    the block's optimum, found by the search over sets started at the
//    prefix's completion time; the walk keeps it exactly when it is strictly
//    better than what it holds, the walk's own rule, so the blocks combine
//    in order as the walk's orders do;
//  - any other block (it crosses the limit or overflows) is split into the
//    blocks one job longer, in order; a single order is evaluated as the
//    walk evaluates it.
// A block taken whole has at most `limit` orders, so at most 10 free jobs at
// the default limit: a few thousand sets. At most one block per position is
// split, so a few hundred blocks at the most.
template <typename Steps>
class RangeWalk {
 public:
  RangeWalk(const Steps& steps, const StepMonotonicity& proof, std::uint64_t limit, RunControl* control,
            double progressFrom, double progressTo)
      : steps_(steps), proof_(proof), n_(steps.instance.jobCount), limit_(limit), control_(control),
        progressFrom_(progressFrom), progressTo_(progressTo),
        share_(static_cast<double>(std::min(limit, SaturatedFactorial(steps.instance.jobCount)))) {}

  WalkOutcome Run() {
    if (limit_ > 0) Block(0, 0, 0);
    return outcome_;
  }

 private:
  // The orders after prefix_[0 .. position) (the jobs in `used`), whose
  // completion time is `completion`; true once the walk stops.
  bool Block(int position, std::uint32_t used, float completion) {
    const int free = n_ - position;
    if (free == 1) {
      const int job = std::countr_zero(~used);
      prefix_[position] = static_cast<std::int16_t>(job);
      return Leaf(position == 0 ? steps_.First(job) : steps_.Step(completion, job));
    }
    const std::uint64_t orders = SaturatedFactorial(free);
    if (position > 0 && orders <= limit_ - outcome_.orders && std::isfinite(completion)) {
      if (WholeBlock(position, used, completion, orders)) return outcome_.orders >= limit_;
    }
    for (int job = 0; job < n_; ++job) {
      if ((used >> job) & 1u) continue;
      prefix_[position] = static_cast<std::int16_t>(job);
      const float next = position == 0 ? steps_.First(job) : steps_.Step(completion, job);
      if (Block(position + 1, used | (std::uint32_t{1} << job), next)) return true;
    }
    return false;
  }

  // The block's orders at once, unless one of them overflows (false).
  bool WholeBlock(int position, std::uint32_t used, float completion, std::uint64_t orders) {
    // The free jobs in ascending order as a smaller instance: its orders
    // in lexicographic order are the block's.
    JobInstance jobs = steps_.instance;
    StepMonotonicity proof = proof_;
    int local[kJobCapacity];
    int m = 0;
    for (int job = 0; job < n_; ++job) {
      if ((used >> job) & 1u) continue;
      jobs.baseTime[m] = steps_.instance.baseTime[job];
      jobs.shorteningRate[m] = steps_.instance.shorteningRate[job];
      jobs.releaseTime[m] = steps_.instance.releaseTime[job];
      proof.constantStep[m] = proof_.constantStep[job];
      local[m++] = job;
    }
    jobs.jobCount = m;
    const Steps blockSteps{jobs};
    SubsetSearchStats ignored;
    SubsetSearch search(blockSteps, proof, nullptr, ignored, completion);
    if (!search.template Pass<false>(0, 0) || !search.template Pass<true>(0, 0)) return false;
    search.Thresholds(0, 0);
    const JobOrder order = search.FirstOptimalOrder();
    float value = completion;
    for (int k = 0; k < m; ++k) {
      prefix_[position + k] = static_cast<std::int16_t>(local[order[k]]);
      value = steps_.Step(value, local[order[k]]);
    }
    if (!(value == search.Optimum())) throw std::logic_error("subset search: the order misses the block's optimum");
    outcome_.orders += orders;
    Keep(value);
    CheckPoint(control_, Progress());
    return true;
  }

  // One order, prefix_ complete, of makespan `value`.
  bool Leaf(float value) {
    ++outcome_.orders;
    if (!std::isfinite(value)) {
      outcome_.overflowFound = true;
      return true;
    }
    Keep(value);
    if (outcome_.orders % 4096 == 0) CheckPoint(control_, Progress());
    return outcome_.orders >= limit_;
  }

  void Keep(float value) {
    if (!outcome_.foundAny || value < outcome_.bestValue) {
      outcome_.foundAny = true;
      outcome_.bestValue = value;
      outcome_.bestOrder = prefix_;
    }
  }

  double Progress() const {
    return progressFrom_ +
           (progressTo_ - progressFrom_) * std::min(1.0, static_cast<double>(outcome_.orders) / share_);
  }

  const Steps& steps_;
  const StepMonotonicity& proof_;
  const int n_;
  const std::uint64_t limit_;
  RunControl* const control_;
  const double progressFrom_, progressTo_;
  const double share_;
  JobOrder prefix_{};
  WalkOutcome outcome_;
};

// Some order overflows: leave in `best` what the literal search leaves
// within the first orders and fail as it fails.
template <typename Steps>
[[noreturn]] void FailWithOverflow(const Steps& steps, const StepMonotonicity& proof, JobOrder& best,
                                   RunControl* control, const SubsetSearchOptions& options, SubsetSearchStats& stats,
                                   double progress) {
  const int n = steps.instance.jobCount;
  const WalkOutcome walk =
      options.walkEveryOrder ? WalkFirstOrders(steps.instance, options.overflowWalkOrders, control, progress, 1.0)
                             : RangeWalk(steps, proof, options.overflowWalkOrders, control, progress, 1.0).Run();
  stats.walkedOrders = walk.orders;
  if (walk.foundAny) CopyFirst(walk.bestOrder, best, n);
  if (control != nullptr) control->SetProgress(1.0);
  throw FloatOverflowError();
}

}  // namespace

std::optional<float> SearchBySubsets(const JobInstance& instance, JobOrder& best, RunControl* control,
                                     const SubsetSearchOptions& options, SubsetSearchStats* stats) {
  if (instance.jobCount > kMaxSubsetSearchJobs) throw std::length_error("subset search: too many jobs");
  const StepMonotonicity proof = CheckStepMonotonicity(instance);
  if (!proof.holds) return std::nullopt;
  EnsureExtendedPrecisionFpu();
  if (control != nullptr && control->CancelRequested()) throw RunCancelled();
  SubsetSearchStats local;
  SubsetSearchStats& figures = stats != nullptr ? *stats : local;
  figures = SubsetSearchStats{};
  const int n = instance.jobCount;

  try {
    return WithKindSteps(instance, [&](const auto& steps) -> float {
      SubsetSearch search(steps, proof, control, figures, std::nullopt, options.groupEqualJobs);
      double passFrom = 0;
      if (!proof.overflowExcluded) {
        figures.maximumPass = true;
        passFrom = kPassesEnd / 2;
        if (!search.template Pass<false>(0, passFrom)) {
          FailWithOverflow(steps, proof, best, control, options, figures, passFrom);
        }
      }
      if (!search.template Pass<true>(passFrom, kPassesEnd)) {
        FailWithOverflow(steps, proof, best, control, options, figures, kPassesEnd);
      }
      search.Thresholds(kPassesEnd, kThresholdsEnd);
      const JobOrder order = search.FirstOptimalOrder();
      const float value = MakespanOfSequence(instance, order.data(), n);
      if (!(value == search.Optimum())) throw std::logic_error("subset search: the order misses the optimum");
      CheckPoint(control, kThresholdsEnd);
      CopyFirst(order, best, n);
      if (control != nullptr) control->SetProgress(1.0);
      return value;
    });
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
}

float SearchBestOrder(const JobInstance& instance, JobOrder& best, RunControl* control) {
  if (const std::optional<float> value = SearchBySubsets(instance, best, control)) return *value;
  return SearchAllOrders(instance, best, control);
}

}  // namespace sched
