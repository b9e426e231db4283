// The exhaustive search at speed. In this order:
//   1. pick the way: vector when VectorStepApplies and allowed, else exact;
//   2. cut the orders into chunks by their first `depth` jobs (lexicographic
//      rank = chunk index), enough chunks to keep every thread busy;
//   3. every thread takes the next chunk index, enumerates the chunk's orders
//      in lexicographic order and keeps what could be the result;
//   4. combine: least value, ties to the lower chunk, and write `best`.
// See fast_exhaustive_search.h for what is guaranteed and why.

#include "solvers/fast_exhaustive_search.h"

#include "model/extended_precision.h"
#include "model/makespan.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/last_levels_kernel.h"
#include "solvers/permutation_step.h"

#include <xmmintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace sched {

namespace {

constexpr std::uint64_t kExactPollOrders = 1u << 16;  // exact way: poll after this many orders
constexpr int kVectorPollGroups = 64;                 // vector way: poll after this many lane groups
constexpr std::uint64_t kNoChunk = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kNoKey = std::numeric_limits<std::uint64_t>::max();

// n! / (n-k)!: the number of k-job prefixes of n jobs.
std::uint64_t Arrangements(int n, int k) {
  std::uint64_t count = 1;
  for (int i = 0; i < k; ++i) count *= static_cast<std::uint64_t>(n - i);
  return count;
}

// The k-job prefix of lexicographic rank `rank` in order[0 .. k), the other
// jobs ascending after it.
void PrefixOfRank(std::uint64_t rank, int n, int k, std::int16_t* order) {
  std::int16_t pool[kMaxJobs];
  for (int j = 0; j < n; ++j) pool[j] = static_cast<std::int16_t>(j);
  int poolSize = n;
  for (int pos = 0; pos < k; ++pos) {
    const std::uint64_t block = Arrangements(n - pos - 1, k - pos - 1);
    const auto index = static_cast<int>(rank / block);
    rank %= block;
    order[pos] = pool[index];
    std::copy(pool + index + 1, pool + poolSize, pool + index);
    --poolSize;
  }
  std::copy(pool, pool + poolSize, order + k);
}

// (value, chunk) as one integer whose order is: value first, then chunk.
std::uint64_t Key(float value, std::uint64_t chunk) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  return (static_cast<std::uint64_t>(bits) << 32) | chunk;
}

float ValueOfKey(std::uint64_t key) {
  std::uint32_t bits = static_cast<std::uint32_t>(key >> 32);
  bits = (bits & 0x80000000u) != 0 ? bits & 0x7FFFFFFFu : ~bits;
  return std::bit_cast<float>(bits);
}

// Lowers `target` to `key` unless it is already lower.
void LowerTo(std::atomic<std::uint64_t>& target, std::uint64_t key) {
  std::uint64_t current = target.load(std::memory_order_relaxed);
  while (key < current && !target.compare_exchange_weak(current, key, std::memory_order_relaxed)) {
  }
}

// The SSE unit as the vector way assumes it: round to nearest, no flushing of
// subnormals, exceptions masked. Restored on leaving.
class StandardSseMode {
 public:
  StandardSseMode() : saved_(_mm_getcsr()) { _mm_setcsr(0x1F80); }
  ~StandardSseMode() { _mm_setcsr(saved_); }
  StandardSseMode(const StandardSseMode&) = delete;
  StandardSseMode& operator=(const StandardSseMode&) = delete;

 private:
  unsigned saved_;
};

// What all threads of one search share.
struct SharedSearchState {
  const JobInstance& instance;
  int n;
  int depth;                 // jobs fixed by a chunk
  std::uint64_t chunks;
  std::uint64_t totalOrders; // n!
  RunControl* control;

  std::atomic<std::uint64_t> nextChunk{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> cancelled{false};
  std::atomic<std::uint64_t> ordersDone{0};
  std::atomic<std::uint64_t> bestKey{kNoKey};              // vector way
  std::atomic<std::uint64_t> firstOverflowChunk{kNoChunk};  // exact way

  std::mutex progressMutex;
  std::uint64_t published = 0;

  std::mutex errorMutex;
  std::exception_ptr error;

  SharedSearchState(const JobInstance& inst, int depthIn, RunControl* controlIn)
      : instance(inst), n(inst.jobCount), depth(depthIn), chunks(Arrangements(inst.jobCount, depthIn)),
        totalOrders(Arrangements(inst.jobCount, inst.jobCount)), control(controlIn) {}

  // Adds to the orders done, publishes the share (never a smaller one than
  // before), and notices a cancel request.
  void Report(std::uint64_t orders) {
    const std::uint64_t done = ordersDone.fetch_add(orders, std::memory_order_relaxed) + orders;
    if (control == nullptr) return;
    {
      const std::lock_guard<std::mutex> lock(progressMutex);
      if (done > published) {
        published = done;
        control->SetProgress(static_cast<double>(done) / static_cast<double>(totalOrders));
      }
    }
    if (control->CancelRequested()) {
      cancelled.store(true, std::memory_order_relaxed);
      stop.store(true, std::memory_order_relaxed);
    }
  }
  bool Stopped() const { return stop.load(std::memory_order_relaxed); }
};

float Step(const JobInstance& instance, float c, int job) {
  return MakespanStep(c, instance.baseTime[job], instance.shorteningRate[job]);
}

// ---- Exact way -------------------------------------------------------------

struct ChunkResult {
  bool found = false;
  bool overflow = false;
  float value = 0;
  JobOrder order{};
};

// The last levels below a node unrolled: the orders of its remaining jobs
// (given in a and b in ascending job order), evaluated exactly, in
// lexicographic order. The exact
// way uses four levels (24 orders); the vector way's redo of a lane five.
constexpr int kExactLevels = 4;
constexpr int kExactOrders = 24;

template <int kLevels, int kLevel, unsigned kUsed, int kJob>
inline void ExactChildren(const float* a, const float* b, float c, float*& leaf) {
  if constexpr (kJob < kLevels) {
    if constexpr ((kUsed & (1u << kJob)) == 0) {
      const float next = MakespanStep(c, a[kJob], b[kJob]);
      if constexpr (kLevel + 1 == kLevels) {
        *leaf++ = next;
      } else {
        ExactChildren<kLevels, kLevel + 1, kUsed | (1u << kJob), 0>(a, b, next, leaf);
      }
    }
    ExactChildren<kLevels, kLevel, kUsed, kJob + 1>(a, b, c, leaf);
  }
}

template <int kLevels>
void ExactLeaves(const float* a, const float* b, float c, float* leaves) {
  ExactChildren<kLevels, 0, 0, 0>(a, b, c, leaves);
}

constexpr int Factorial(int k) { return k <= 1 ? 1 : k * Factorial(k - 1); }

// The permutations of kLevels positions in lexicographic order: leaf i of a
// node puts its remaining job TailPermutation<kLevels>()[i][k] at position k.
template <int kLevels>
const std::array<std::array<std::int8_t, kLevels>, Factorial(kLevels)>& TailPermutation() {
  static const auto table = [] {
    std::array<std::array<std::int8_t, kLevels>, Factorial(kLevels)> rows{};
    std::array<std::int8_t, kLevels> p{};
    for (int k = 0; k < kLevels; ++k) p[k] = static_cast<std::int8_t>(k);
    for (auto& row : rows) {
      row = p;
      AdvancePermutation(p.data(), kLevels);
    }
    return rows;
  }();
  return table;
}

void RunExactChunk(SharedSearchState& shared, std::uint64_t chunk, ChunkResult& result) {
  const JobInstance& instance = shared.instance;
  const int n = shared.n;
  const int depth = shared.depth;
  const int top = n - kExactLevels;  // jobs fixed above a node, >= depth
  JobOrder order{};
  PrefixOfRank(chunk, n, depth, order.data());
  float c[kMaxJobs];
  c[0] = instance.baseTime[order[0]];
  for (int p = 1; p < top; ++p) c[p] = Step(instance, c[p - 1], order[p]);

  std::uint64_t sincePoll = 0;
  for (;;) {
    float a[kExactLevels], b[kExactLevels], leaves[kExactOrders];
    for (int k = 0; k < kExactLevels; ++k) {
      a[k] = instance.baseTime[order[top + k]];
      b[k] = instance.shorteningRate[order[top + k]];
    }
    float* leaf = leaves;
    ExactLeaves<kExactLevels>(a, b, c[top - 1], leaf);
    for (int i = 0; i < kExactOrders; ++i) {
      const float value = leaves[i];
      if (!std::isfinite(value)) {
        // The first overflowing order of this chunk: nothing after it counts.
        result.overflow = true;
        LowerTo(shared.firstOverflowChunk, chunk);
        shared.Report(sincePoll + static_cast<std::uint64_t>(i) + 1);
        return;
      }
      if (!result.found || value < result.value) {
        result.found = true;
        result.value = value;
        result.order = order;
        for (int k = 0; k < kExactLevels; ++k) {
          result.order[top + k] = order[top + TailPermutation<kExactLevels>()[i][k]];
        }
      }
    }
    sincePoll += kExactOrders;
    if (sincePoll >= kExactPollOrders) {
      shared.Report(sincePoll);
      sincePoll = 0;
      if (shared.Stopped() || chunk > shared.firstOverflowChunk.load(std::memory_order_relaxed)) return;
    }
    if (depth == top) break;
    // With the last four jobs descending, the next permutation of positions
    // depth .. n-1 is the next node.
    std::reverse(order.data() + top, order.data() + n);
    const int changed = AdvancePermutation(order.data() + depth, n - depth);
    if (changed < 0) break;
    for (int p = depth + changed; p < top; ++p) c[p] = Step(instance, c[p - 1], order[p]);
  }
  shared.Report(sincePoll);
}

void ExactWorker(SharedSearchState& shared, std::vector<ChunkResult>& results) {
  for (;;) {
    if (shared.Stopped()) return;
    const std::uint64_t chunk = shared.nextChunk.fetch_add(1, std::memory_order_relaxed);
    if (chunk >= shared.chunks) return;
    // Chunks after one holding an overflow can no longer matter.
    if (chunk > shared.firstOverflowChunk.load(std::memory_order_relaxed)) return;
    RunExactChunk(shared, chunk, results[chunk]);
  }
}

// ---- Vector way ------------------------------------------------------------

// Aligned so that two workers never share a cache line.
class alignas(128) VectorWorker {
 public:
  explicit VectorWorker(SharedSearchState& shared) : shared_(shared), top_(shared.n - kVectorLevels) {
    for (int j = 0; j < shared.n; ++j) {
      keptShare_[j] = 1.0 - static_cast<double>(shared.instance.shorteningRate[j]);
      exactLimit_[j] = ExactStepLimits(shared.instance.baseTime[j], shared.instance.shorteningRate[j]);
    }
  }

  void Run() {
    for (;;) {
      if (shared_.Stopped()) return;
      const std::uint64_t chunk = shared_.nextChunk.fetch_add(1, std::memory_order_relaxed);
      if (chunk >= shared_.chunks) break;
      RunChunk(chunk);
    }
    if (lanes_ > 0 && !shared_.Stopped()) Flush();
    shared_.Report(pendingOrders_);
  }

  std::uint64_t key() const { return key_; }
  const JobOrder& order() const { return order_; }
  const SearchStats& stats() const { return stats_; }

 private:
  // Enumerates the chunk's nodes six levels above the leaves in
  // lexicographic order; each of their six children is one lane.
  void RunChunk(std::uint64_t chunk) {
    const JobInstance& instance = shared_.instance;
    const int n = shared_.n;
    const int depth = shared_.depth;
    JobOrder order{};
    PrefixOfRank(chunk, n, depth, order.data());
    float c[kMaxJobs];
    c[0] = instance.baseTime[order[0]];
    if (depth == top_) {
      // Six jobs: a chunk is one lane.
      for (int p = 1; p < top_; ++p) c[p] = Step(instance, c[p - 1], order[p]);
      AddLane(order, c[top_ - 1], chunk);
      if (lanes_ == kLaneGroupSize) Flush();
      return;
    }
    const int parent = top_ - 1;  // jobs fixed above a parent node, >= depth
    for (int p = 1; p < parent; ++p) c[p] = Step(instance, c[p - 1], order[p]);
    for (;;) {
      for (int i = 0; i <= kVectorLevels; ++i) {
        // Child i: the parent's i-th remaining job next, the others ascending.
        JobOrder child = order;
        std::rotate(child.data() + parent, child.data() + parent + i, child.data() + parent + i + 1);
        const int job = child[parent];
        AddLane(child, Step(instance, c[parent - 1], job), chunk);
        if (lanes_ == kLaneGroupSize) {
          Flush();
          if (shared_.Stopped()) return;
        }
      }
      if (depth == parent) return;
      // With the last six jobs descending, the next permutation of positions
      // depth .. n-1 is the next parent node.
      std::reverse(order.data() + parent, order.data() + n);
      const int changed = AdvancePermutation(order.data() + depth, n - depth);
      if (changed < 0) return;
      for (int p = depth + changed; p < parent; ++p) c[p] = Step(instance, c[p - 1], order[p]);
    }
  }

  void AddLane(const JobOrder& order, float start, std::uint64_t chunk) {
    const JobInstance& instance = shared_.instance;
    const int l = lanes_++;
    group_.startTime[l] = start;
    for (int p = 0; p < kVectorLevels; ++p) {
      const int job = order[top_ + p];
      group_.baseTime[p][l] = instance.baseTime[job];
      group_.keptShare[p][l] = keptShare_[job];
    }
    laneOrder_[l] = order;
    laneStart_[l] = start;
    laneChunk_[l] = chunk;
  }

  void Flush() {
    FillUnusedLanes(group_, lanes_);
    EvaluateLaneGroup(group_);
    stats_.vectorLanes += static_cast<std::uint64_t>(lanes_);
    std::uint64_t bound = shared_.bestKey.load(std::memory_order_relaxed);
    // Undecided lanes that could hold the result get the exact-step kernel.
    int recheck[kLaneGroupSize];
    int rechecks = 0;
    bool skip[kLaneGroupSize] = {};
    for (int l = 0; l < lanes_; ++l) {
      if (group_.undecided[l] == 0) continue;
      if (CannotReach(group_.leastMakespan[l], bound)) {
        ++stats_.undecidedSkips;
        skip[l] = true;
      } else {
        recheck[rechecks++] = l;
      }
    }
    if (rechecks > 0) Recheck(recheck, rechecks);
    for (int l = 0; l < lanes_; ++l) {
      if (skip[l]) continue;
      if (group_.undecided[l] != 0) {
        ++stats_.midpointRedos;
        Redo(l);
        bound = shared_.bestKey.load(std::memory_order_relaxed);
      } else if (Key(group_.leastMakespan[l], laneChunk_[l]) < bound) {
        ++stats_.candidateRedos;
        Redo(l);
        bound = shared_.bestKey.load(std::memory_order_relaxed);
      }
    }
    pendingOrders_ += static_cast<std::uint64_t>(lanes_) * kVectorOrders;
    lanes_ = 0;
    if (++groupsSincePoll_ == kVectorPollGroups) {
      groupsSincePoll_ = 0;
      shared_.Report(pendingOrders_);
      pendingOrders_ = 0;
    }
  }

  // Whether a lane whose value the kernel left undecided at `least` can
  // reach the value of `bound` (see last_levels_kernel.h for the factor).
  static bool CannotReach(float least, std::uint64_t bound) {
    if (bound == kNoKey) return false;
    return static_cast<double>(least) > static_cast<double>(ValueOfKey(bound)) * (1.0 + 0x1p-16);
  }

  // Evaluates the given undecided lanes again with exact steps accepted and
  // writes their results back into group_.
  void Recheck(const int* lanes, int count) {
    for (int i = 0; i < count; ++i) {
      const int l = lanes[i];
      exactGroup_.startTime[i] = group_.startTime[l];
      for (int p = 0; p < kVectorLevels; ++p) {
        const int job = laneOrder_[l][top_ + p];
        exactGroup_.baseTime[p][i] = group_.baseTime[p][l];
        exactGroup_.keptShare[p][i] = group_.keptShare[p][l];
        exactGroup_.exactTopExponent[p][i] = exactLimit_[job].topExponent;
        exactGroup_.exactGrowth[p][i] = exactLimit_[job].growth;
      }
    }
    FillUnusedLanes(exactGroup_, count);
    EvaluateLaneGroupExactSteps(exactGroup_);
    stats_.exactStepLanes += static_cast<std::uint64_t>(count);
    for (int i = 0; i < count; ++i) {
      group_.leastMakespan[lanes[i]] = exactGroup_.leastMakespan[i];
      group_.undecided[lanes[i]] = exactGroup_.undecided[i];
    }
  }

  // Unused lanes repeat lane 0, so the kernel only ever sees real jobs.
  static void FillUnusedLanes(LaneGroup& group, int used) {
    for (int l = used; l < kLaneGroupSize; ++l) {
      group.startTime[l] = group.startTime[0];
      for (int p = 0; p < kVectorLevels; ++p) {
        group.baseTime[p][l] = group.baseTime[p][0];
        group.keptShare[p][l] = group.keptShare[p][0];
        group.exactTopExponent[p][l] = group.exactTopExponent[p][0];
        group.exactGrowth[p][l] = group.exactGrowth[p][0];
      }
    }
  }

  // The lane's 120 orders again in exact extended arithmetic; the first of
  // the least, if it beats the shared key, becomes this thread's best.
  void Redo(int l) {
    const JobInstance& instance = shared_.instance;
    const JobOrder& order = laneOrder_[l];
    float a[kVectorLevels], b[kVectorLevels], leaves[kVectorOrders];
    for (int p = 0; p < kVectorLevels; ++p) {
      a[p] = instance.baseTime[order[top_ + p]];
      b[p] = instance.shorteningRate[order[top_ + p]];
    }
    ExactLeaves<kVectorLevels>(a, b, laneStart_[l], leaves);
    int first = 0;
    for (int i = 1; i < kVectorOrders; ++i) {
      if (leaves[i] < leaves[first]) first = i;
    }
    const std::uint64_t key = Key(leaves[first], laneChunk_[l]);
    if (key < shared_.bestKey.load(std::memory_order_relaxed)) {
      key_ = key;
      order_ = order;
      for (int p = 0; p < kVectorLevels; ++p) {
        order_[top_ + p] = order[top_ + TailPermutation<kVectorLevels>()[first][p]];
      }
      LowerTo(shared_.bestKey, key);
    }
  }

  SharedSearchState& shared_;
  const int top_;  // jobs fixed above a lane
  double keptShare_[kMaxJobs];
  ExactStepLimit exactLimit_[kMaxJobs];
  LaneGroup group_{};
  LaneGroup exactGroup_{};
  int lanes_ = 0;
  JobOrder laneOrder_[kLaneGroupSize];
  float laneStart_[kLaneGroupSize];
  std::uint64_t laneChunk_[kLaneGroupSize];
  int groupsSincePoll_ = 0;
  std::uint64_t pendingOrders_ = 0;
  std::uint64_t key_ = kNoKey;
  JobOrder order_{};
  SearchStats stats_;
};

// A value that some order reaches, as a starting bound: exchange descent from
// the identity. Only used where no order can overflow.
float SeedValue(const JobInstance& instance) {
  const int n = instance.jobCount;
  JobOrder order = IdentityOrder();
  float value = MakespanOfSequence(instance, order.data(), n);
  for (int round = 0; round < 4 * n; ++round) {
    int bestI = -1, bestJ = -1;
    float bestValue = value;
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        std::swap(order[i], order[j]);
        const float candidate = MakespanOfSequence(instance, order.data(), n);
        std::swap(order[i], order[j]);
        if (candidate < bestValue) {
          bestValue = candidate;
          bestI = i;
          bestJ = j;
        }
      }
    }
    if (bestI < 0) break;
    std::swap(order[bestI], order[bestJ]);
    value = bestValue;
  }
  return value;
}

// Runs `work(t)` on `threads` threads (the caller's being thread 0), each in
// the arithmetic modes the search assumes; the first exception stops all.
template <typename Work>
void RunOnThreads(SharedSearchState& shared, int threads, Work work) {
  auto body = [&](int t) {
    EnsureExtendedPrecisionFpu();
    const StandardSseMode sseMode;
    try {
      work(t);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(shared.errorMutex);
      if (!shared.error) shared.error = std::current_exception();
      shared.stop.store(true, std::memory_order_relaxed);
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) helpers.emplace_back(body, t);
  body(0);
  for (std::thread& helper : helpers) helper.join();
  if (shared.error) std::rethrow_exception(shared.error);
  if (shared.cancelled.load()) throw RunCancelled();
}

void CopyFirst(const JobOrder& from, JobOrder& to, int n) {
  for (int i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace

float SearchAllOrders(const JobInstance& instance, JobOrder& best, RunControl* control, const SearchOptions& options,
                      SearchStats* stats) {
  const int n = instance.jobCount;
  // Fewer jobs than the vector levels plus one never occur in the program;
  // the literal search serves them.
  if (n <= kVectorLevels) return SearchAllOrdersLiteral(instance, best, control);

  EnsureExtendedPrecisionFpu();
  if (control != nullptr && control->CancelRequested()) throw RunCancelled();

  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::max(threads, 1);
  const bool vectorWay = options.useVector && VectorStepApplies(instance);

  // Enough chunks for every thread to find work until near the end.
  // The vector way fixes at most the jobs above a parent of lanes (one lane
  // per chunk for six jobs).
  const int deepest = vectorWay ? std::max(1, n - kVectorLevels - 1) : n - kExactLevels;
  const std::uint64_t wanted = std::max<std::uint64_t>(64, 16 * static_cast<std::uint64_t>(threads));
  int depth = 1;
  while (depth < deepest && Arrangements(n, depth) < wanted) ++depth;

  SharedSearchState shared(instance, depth, control);
  threads = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(threads), shared.chunks));
  if (stats != nullptr) {
    *stats = SearchStats{};
    stats->vectorWay = vectorWay;
    stats->threads = threads;
  }

  if (vectorWay) {
    // Picked here, before the threads start, the vector unit is not raced for.
    SelectVectorUnit();
    // Any order's value bounds the result; as the key of a chunk after all
    // chunks it lets every order that reaches it still tie-win.
    shared.bestKey.store(Key(SeedValue(instance), kNoChunk >> 32));
    std::vector<VectorWorker> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) workers.emplace_back(shared);
    RunOnThreads(shared, threads, [&](int t) { workers[static_cast<std::size_t>(t)].Run(); });

    const VectorWorker* winner = nullptr;
    for (const VectorWorker& worker : workers) {
      if (stats != nullptr) {
        stats->vectorLanes += worker.stats().vectorLanes;
        stats->candidateRedos += worker.stats().candidateRedos;
        stats->midpointRedos += worker.stats().midpointRedos;
        stats->exactStepLanes += worker.stats().exactStepLanes;
        stats->undecidedSkips += worker.stats().undecidedSkips;
      }
      if (worker.key() != kNoKey && (winner == nullptr || worker.key() < winner->key())) winner = &worker;
    }
    if (winner == nullptr) throw std::logic_error("exhaustive search found no order");
    CopyFirst(winner->order(), best, n);
    if (control != nullptr) control->SetProgress(1.0);
    return ValueOfKey(winner->key());
  }

  std::vector<ChunkResult> results(shared.chunks);
  RunOnThreads(shared, threads, [&](int) { ExactWorker(shared, results); });
  bool found = false;
  float bestValue = 0;
  JobOrder bestFound{};
  for (const ChunkResult& result : results) {
    if (result.found && (!found || result.value < bestValue)) {
      found = true;
      bestValue = result.value;
      bestFound = result.order;
    }
    if (result.overflow) {
      if (found) CopyFirst(bestFound, best, n);
      throw FloatOverflowError();
    }
  }
  CopyFirst(bestFound, best, n);
  if (control != nullptr) control->SetProgress(1.0);
  return bestValue;
}

}  // namespace sched
