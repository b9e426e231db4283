// The exhaustive search at speed. In this order:
//   1. cut the orders into chunks by their first `depth` jobs (lexicographic
//      rank = chunk index), enough chunks to keep every thread busy;
//   2. every thread takes the next chunk index, enumerates the chunk's orders
//      in lexicographic order and keeps what could be the result;
//   3. combine: least value, ties to the lower chunk, and write `best`.
// See fast_exhaustive_search.h for what is guaranteed and why.

#include "solvers/fast_exhaustive_search.h"

#include "model/extended_precision.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/permutation_step.h"

#include <xmmintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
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

constexpr int kLiteralJobs = 5;                       // up to this many jobs: the literal search
constexpr std::uint64_t kExactPollOrders = 1u << 16;  // poll after this many orders
constexpr std::uint64_t kNoChunk = std::numeric_limits<std::uint64_t>::max();

// n! / (n-k)!: the number of k-job prefixes of n jobs.
std::uint64_t Arrangements(int n, int k) {
  std::uint64_t count = 1;
  for (int i = 0; i < k; ++i) count *= static_cast<std::uint64_t>(n - i);
  return count;
}

// The k-job prefix of lexicographic rank `rank` in order[0 .. k), the other
// jobs ascending after it.
void PrefixOfRank(std::uint64_t rank, int n, int k, std::int16_t* order) {
  std::int16_t pool[kJobCapacity];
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

// Lowers `target` to `key` unless it is already lower.
void LowerTo(std::atomic<std::uint64_t>& target, std::uint64_t key) {
  std::uint64_t current = target.load(std::memory_order_relaxed);
  while (key < current && !target.compare_exchange_weak(current, key, std::memory_order_relaxed)) {
  }
}

// The SSE unit in its standard modes, whatever the caller set: round to
// nearest, no flushing of subnormals (so float comparisons see subnormal
// values as they are), exceptions masked. Restored on leaving.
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
  std::atomic<std::uint64_t> firstOverflowChunk{kNoChunk};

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

struct ChunkResult {
  bool found = false;
  bool overflow = false;
  float value = 0;
  JobOrder order{};
};

// The last levels below a node unrolled: the orders of its remaining jobs
// (held by a Tail in ascending job order), evaluated exactly, in
// lexicographic order: four levels, 24 orders.
constexpr int kExactLevels = 4;
constexpr int kExactOrders = 24;

// The remaining jobs of a node, with their steps at hand. Any kind: by job
// number through the kind's steps.
template <typename Steps>
struct Tail {
  explicit Tail(const Steps& kindSteps) : steps(kindSteps) {}
  const Steps& steps;
  int job[kExactLevels];
  void Load(const std::int16_t* jobs) {
    for (int k = 0; k < kExactLevels; ++k) job[k] = jobs[k];
  }
  float Step(float c, int k) const { return steps.Step(c, job[k]); }
};

// The base kind: the tail's base times and rates copied out.
template <>
struct Tail<KindSteps<InstanceKind::base>> {
  explicit Tail(const KindSteps<InstanceKind::base>& kindSteps) : steps(kindSteps) {}
  const KindSteps<InstanceKind::base>& steps;
  float a[kExactLevels], b[kExactLevels];
  void Load(const std::int16_t* jobs) {
    for (int k = 0; k < kExactLevels; ++k) {
      a[k] = steps.instance.baseTime[jobs[k]];
      b[k] = steps.instance.shorteningRate[jobs[k]];
    }
  }
  float Step(float c, int k) const { return MakespanStep(c, a[k], b[k]); }
};

template <int kLevels, int kLevel, unsigned kUsed, int kJob, typename TailJobs>
inline void ExactChildren(const TailJobs& tail, float c, float*& leaf) {
  if constexpr (kJob < kLevels) {
    if constexpr ((kUsed & (1u << kJob)) == 0) {
      const float next = tail.Step(c, kJob);
      if constexpr (kLevel + 1 == kLevels) {
        *leaf++ = next;
      } else {
        ExactChildren<kLevels, kLevel + 1, kUsed | (1u << kJob), 0>(tail, next, leaf);
      }
    }
    ExactChildren<kLevels, kLevel, kUsed, kJob + 1>(tail, c, leaf);
  }
}

template <int kLevels, typename TailJobs>
void ExactLeaves(const TailJobs& tail, float c, float* leaves) {
  ExactChildren<kLevels, 0, 0, 0>(tail, c, leaves);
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

template <typename Steps>
void RunExactChunk(SharedSearchState& shared, const Steps& steps, std::uint64_t chunk, ChunkResult& result) {
  const int n = shared.n;
  const int depth = shared.depth;
  const int top = n - kExactLevels;  // jobs fixed above a node, >= depth
  JobOrder order{};
  PrefixOfRank(chunk, n, depth, order.data());
  float c[kJobCapacity];
  c[0] = steps.First(order[0]);
  for (int p = 1; p < top; ++p) c[p] = steps.Step(c[p - 1], order[p]);

  std::uint64_t sincePoll = 0;
  for (;;) {
    Tail<Steps> tail(steps);
    tail.Load(order.data() + top);
    float leaves[kExactOrders];
    ExactLeaves<kExactLevels>(tail, c[top - 1], leaves);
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
    for (int p = depth + changed; p < top; ++p) c[p] = steps.Step(c[p - 1], order[p]);
  }
  shared.Report(sincePoll);
}

template <typename Steps>
void ExactWorker(SharedSearchState& shared, const Steps& steps, std::vector<ChunkResult>& results) {
  for (;;) {
    if (shared.Stopped()) return;
    const std::uint64_t chunk = shared.nextChunk.fetch_add(1, std::memory_order_relaxed);
    if (chunk >= shared.chunks) return;
    // Chunks after one holding an overflow can no longer matter.
    if (chunk > shared.firstOverflowChunk.load(std::memory_order_relaxed)) return;
    RunExactChunk(shared, steps, chunk, results[chunk]);
  }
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
  if (n > kMaxEnumeratedJobs) throw std::length_error("enumeration: too many jobs");
  // Five jobs or fewer never occur in the program; the literal search serves
  // them.
  if (n <= kLiteralJobs) return SearchAllOrdersLiteral(instance, best, control);

  EnsureExtendedPrecisionFpu();
  if (control != nullptr && control->CancelRequested()) throw RunCancelled();

  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::max(threads, 1);

  // Enough chunks for every thread to find work until near the end.
  const int deepest = n - kExactLevels;
  const std::uint64_t wanted = std::max<std::uint64_t>(64, 16 * static_cast<std::uint64_t>(threads));
  int depth = 1;
  while (depth < deepest && Arrangements(n, depth) < wanted) ++depth;

  SharedSearchState shared(instance, depth, control);
  threads = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(threads), shared.chunks));
  if (stats != nullptr) {
    *stats = SearchStats{};
    stats->threads = threads;
  }

  std::vector<ChunkResult> results(shared.chunks);
  WithKindSteps(instance, [&](const auto& steps) {
    RunOnThreads(shared, threads, [&](int) { ExactWorker(shared, steps, results); });
  });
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
