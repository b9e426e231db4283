// The fast exhaustive search against the literal one: same makespan bit for
// bit, same order, on instance families chosen to break each shortcut (equal
// jobs and ties, rates of 0, base times of 0, negative rates, rates near and
// above 1, tiny and huge base times, steps on, near and a hair from float
// rounding midpoints, overflow), with every thread count.

#include "model/job_instance.h"
#include "model/makespan.h"
#include "solvers/exhaustive_search.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/fast_exhaustive_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <array>
#include <atomic>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace sched {
namespace {

using Random = std::mt19937_64;

float Uniform(Random& random, double low, double high) {
  return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
}
int UniformInt(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

struct Family {
  std::string name;
  std::function<void(Random&, JobInstance&)> fill;
};

// Fills jobs 0 .. n-1; the jobs above keep values no search may read.
std::vector<Family> Families() {
  return {
      {"random",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(UniformInt(r, 1, 1000));
           in.shorteningRate[j] = Uniform(r, 0.0, 0.1);
         }
       }},
      {"few distinct jobs",
       [](Random& r, JobInstance& in) {
         float a[3], b[3];
         for (int k = 0; k < 3; ++k) {
           a[k] = static_cast<float>(UniformInt(r, 50, 60));
           b[k] = static_cast<float>(UniformInt(r, 0, 3)) / 64.0f;
         }
         for (int j = 0; j < in.jobCount; ++j) {
           const int k = UniformInt(r, 0, 2);
           in.baseTime[j] = a[k];
           in.shorteningRate[j] = b[k];
         }
       }},
      {"all jobs equal",
       [](Random& r, JobInstance& in) {
         const float a = Uniform(r, 1, 500), b = Uniform(r, 0, 0.2);
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = a;
           in.shorteningRate[j] = b;
         }
       }},
      {"rates of zero",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1e6);
           in.shorteningRate[j] = UniformInt(r, 0, 3) == 0 ? Uniform(r, 0, 0.05) : 0.0f;
         }
       }},
      {"negative rates",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, -0.6, 0.3);
         }
       }},
      {"tiny base times",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1e-37, 1e-33);
           in.shorteningRate[j] = Uniform(r, 0, 0.5);
         }
       }},
      {"huge base times",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1e33, 1e35);
           in.shorteningRate[j] = Uniform(r, -0.1, 0.5);
         }
       }},
      {"rates just below one",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0.99, 0.9999);
         }
       }},
      {"rates nearer one than 1 - 2^-14",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = j == 0 ? 1.0f - 0x1p-20f : Uniform(r, 0.9, 1.0);
         }
       }},
      {"rates above one",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0.5, 2.5);
         }
       }},
      {"zero and negative base times",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = j == 1 ? 0.0f : j == 2 ? Uniform(r, -500, -1) : Uniform(r, -500, 500);
           in.shorteningRate[j] = Uniform(r, -0.2, 0.2);
         }
       }},
      // Jobs of rate 0 with base times 0, 7, 14, ... and one ordinary job:
      // countless ties, and a base time of 0.
      {"a base time of zero among jobs of rate zero",
       [](Random& r, JobInstance& in) {
         const int other = UniformInt(r, 0, in.jobCount - 1);
         int k = 0;
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = j == other ? Uniform(r, 1, 200) : 7.0f * static_cast<float>(k++);
           in.shorteningRate[j] = j == other ? Uniform(r, 0, 0.1) : 0.0f;
         }
       }},
      {"base times of zero with rates",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = UniformInt(r, 0, 2) == 0 ? 0.0f : Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, -0.3, 0.6);
         }
       }},
      // b = 1/2 and integer base times near 2^23: a + C/2 falls on exact
      // midpoints between floats (ties to even) all the time.
      {"steps on rounding midpoints",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(UniformInt(r, 1 << 22, 1 << 23));
           in.shorteningRate[j] = 0.5f;
         }
       }},
      // One job near 2^24, where floats are 2 apart, and jobs of rate 0 that
      // add one or three plus or minus a few units in the last place: the
      // sums lie a hair from the midpoints (odd integers), on either side.
      {"steps near rounding midpoints",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           const float whole = UniformInt(r, 0, 1) == 0 ? 1.0f : 3.0f;
           in.baseTime[j] = whole + static_cast<float>(UniformInt(r, -2, 2)) * 0x1p-22f;
           in.shorteningRate[j] = 0.0f;
         }
         in.baseTime[UniformInt(r, 0, in.jobCount - 1)] = static_cast<float>((1 << 24) + 2 * UniformInt(r, 0, 1000));
       }},
      // The same with a rate of 2^-50: the steps are no longer exact, and
      // whole and whole + 2^-22 fall a hair below the midpoints.
      {"steps a hair from rounding midpoints",
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           const float whole = UniformInt(r, 0, 1) == 0 ? 1.0f : 3.0f;
           in.baseTime[j] = whole + static_cast<float>(UniformInt(r, 0, 1)) * 0x1p-22f;
           in.shorteningRate[j] = 0x1p-50f;
         }
         in.baseTime[UniformInt(r, 0, in.jobCount - 1)] = static_cast<float>((1 << 24) + 2 * UniformInt(r, 0, 1000));
       }},
  };
}

JobInstance MakeInstance(const Family& family, int n, Random& random) {
  JobInstance instance;
  instance.jobCount = n;
  // Jobs beyond n hold values that would change any result that read them.
  instance.baseTime.fill(-1e30f);
  instance.shorteningRate.fill(-1e30f);
  family.fill(random, instance);
  return instance;
}

constexpr std::int16_t kUntouched = 77;

JobOrder FreshBest() {
  JobOrder best;
  best.fill(kUntouched);
  return best;
}

struct Outcome {
  bool overflow = false;
  float value = 0;
  JobOrder best{};
};

Outcome RunLiteral(const JobInstance& instance) {
  Outcome outcome;
  outcome.best = FreshBest();
  try {
    outcome.value = SearchAllOrdersLiteral(instance, outcome.best);
  } catch (const FloatOverflowError&) {
    outcome.overflow = true;
  }
  return outcome;
}

Outcome RunFast(const JobInstance& instance, const SearchOptions& options, SearchStats* stats = nullptr) {
  Outcome outcome;
  outcome.best = FreshBest();
  try {
    outcome.value = SearchAllOrders(instance, outcome.best, nullptr, options, stats);
  } catch (const FloatOverflowError&) {
    outcome.overflow = true;
  }
  return outcome;
}

std::string OrderText(const JobOrder& order) {
  std::string text;
  for (std::int16_t job : order) text += std::to_string(job) + " ";
  return text;
}

// The whole order array is compared: entries from n on must stay untouched.
void ExpectSame(const Outcome& literal, const Outcome& fast, const std::string& what) {
  ASSERT_EQ(literal.overflow, fast.overflow) << what;
  if (!literal.overflow) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(literal.value), std::bit_cast<std::uint32_t>(fast.value))
        << what << ": " << literal.value << " vs " << fast.value;
  }
  ASSERT_EQ(literal.best, fast.best) << what << ": " << OrderText(literal.best) << "vs " << OrderText(fast.best);
}

struct Way {
  const char* name;
  SearchOptions options;
};
const Way kWays[] = {
    {"1 thread", {1}},
    {"2 threads", {2}},
    {"3 threads", {3}},
};

// Runs every family `count` times at n jobs through every way.
void CompareFamilies(int n, int count, std::uint64_t seed) {
  Random random(seed);
  for (const Family& family : Families()) {
    for (int i = 0; i < count; ++i) {
      const JobInstance instance = MakeInstance(family, n, random);
      const std::string what = family.name + ", n = " + std::to_string(n) + ", instance " + std::to_string(i);
      const Outcome literal = RunLiteral(instance);
      ASSERT_FALSE(literal.overflow) << what;
      for (const Way& way : kWays) {
        SearchStats stats;
        ExpectSame(literal, RunFast(instance, way.options, &stats), what + ", " + way.name);
        ASSERT_EQ(stats.threads, way.options.threads) << what;
      }
    }
  }
}

TEST(FastExhaustiveSearch, MatchesLiteralSearchSixJobs) { CompareFamilies(6, 150, 6); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchSevenJobs) { CompareFamilies(7, 80, 7); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchEightJobs) { CompareFamilies(8, 15, 8); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchNineJobs) { CompareFamilies(9, 3, 9); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchTenJobs) { CompareFamilies(10, 1, 10); }

// Larger trees: many nodes per chunk and chunks that span threads.
TEST(FastExhaustiveSearch, MatchesLiteralSearchElevenJobs) {
  Random random(11);
  const std::vector<Family> families = Families();
  for (const char* name : {"random", "few distinct jobs", "steps near rounding midpoints"}) {
    for (const Family& family : families) {
      if (family.name != name) continue;
      const JobInstance instance = MakeInstance(family, 11, random);
      const Outcome literal = RunLiteral(instance);
      ExpectSame(literal, RunFast(instance, {}), family.name + ", n = 11");
    }
  }
}

TEST(FastExhaustiveSearch, MatchesLiteralSearchTwelveJobs) {
  Random random(12);
  const JobInstance instance = MakeInstance(Families()[0], 12, random);
  const Outcome literal = RunLiteral(instance);
  ExpectSame(literal, RunFast(instance, {}), "random, n = 12");
  ExpectSame(literal, RunFast(instance, {1}), "random, n = 12, 1 thread");
}

TEST(FastExhaustiveSearch, KnownResultsOfTheDefaultInstance) {
  struct Case {
    int n;
    std::vector<std::int16_t> order;
    float cmax;
  };
  const Case cases[] = {
      {6, {3, 1, 4, 2, 5, 0}, 2260.304443359375f},
      {10, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6}, 3519.37646484375f},
  };
  for (const Case& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    for (const Way& way : kWays) {
      JobOrder best = FreshBest();
      EXPECT_EQ(SearchAllOrders(instance, best, nullptr, way.options), c.cmax) << way.name;
      EXPECT_EQ(std::vector<std::int16_t>(best.begin(), best.begin() + c.n), c.order) << way.name;
    }
  }
  // The best jobs entered in their best order: the identity wins, whatever
  // `best` held before.
  const JobInstance defaults = DefaultJobInstance();
  JobInstance reordered = defaults;
  const int bestOrder[] = {7, 3, 1, 4, 9, 2, 5, 8, 0, 6};
  for (int j = 0; j < 10; ++j) {
    reordered.baseTime[j] = defaults.baseTime[bestOrder[j]];
    reordered.shorteningRate[j] = defaults.shorteningRate[bestOrder[j]];
  }
  for (const Way& way : kWays) {
    JobOrder best = FreshBest();
    EXPECT_EQ(SearchAllOrders(reordered, best, nullptr, way.options), 3519.37646484375f) << way.name;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(best[i], i) << way.name;
  }
}

// The program's timed search runs the fast search between its two readings.
TEST(FastExhaustiveSearch, TimedSearchOfTheProgramUsesIt) {
  static std::uint32_t reading;
  reading = 123456;
  const MillisecondClock clock = [] {
    const std::uint32_t now = reading;
    reading += 250;
    return now;
  };
  JobOrder best = FreshBest();
  const ExhaustiveResult result = RunExhaustiveSearch(DefaultJobInstance(), best, clock);
  EXPECT_EQ(result.searchCmax, 3519.37646484375f);
  JobOrder expected = FreshBest();
  const std::int16_t optimal[] = {7, 3, 1, 4, 9, 2, 5, 8, 0, 6};
  std::copy(std::begin(optimal), std::end(optimal), expected.begin());
  EXPECT_EQ(best, expected);
  EXPECT_EQ(reading, 123456u + 500u);  // one start and one end reading
  EXPECT_NEAR(static_cast<double>(result.searchElapsedSeconds), 0.25, 1e-5);
}

// Overflow: the fast search throws exactly when the literal one does and
// leaves the same best order (nothing when the identity itself overflows).
TEST(FastExhaustiveSearch, OverflowLeavesWhatTheLiteralSearchLeaves) {
  struct Case {
    const char* what;
    int n;
    std::vector<int> growingJobs;  // jobs with rate -1e20
  };
  const Case cases[] = {
      // Any order with neither 0 nor 1 first overflows: the first is 2 0 1 ...,
      // after every order starting with 0 or 1 has been evaluated.
      {"jobs 0 and 1 grow", 7, {0, 1}},
      {"jobs 0 and 1 grow, more jobs", 9, {0, 1}},
      // Every order starting with 0 is fine; the first overflow is 1 0 2 ...
      {"jobs 0 and 2 grow", 8, {0, 2}},
      // The identity itself overflows.
      {"jobs 4 and 5 grow", 7, {4, 5}},
  };
  Random random(99);
  for (const Case& c : cases) {
    JobInstance instance = MakeInstance(Families()[0], c.n, random);
    for (int job : c.growingJobs) {
      instance.baseTime[job] = 1000;
      instance.shorteningRate[job] = -1e20f;
    }
    const Outcome literal = RunLiteral(instance);
    ASSERT_TRUE(literal.overflow) << c.what;
    for (const Way& way : kWays) ExpectSame(literal, RunFast(instance, way.options), std::string(c.what) + ", " + way.name);
  }
}

TEST(FastExhaustiveSearch, CancelStopsEveryThreadAndLeavesBestUntouched) {
  JobInstance instance = DefaultJobInstance();
  {
    // Far too long to finish: 13! orders.
    instance.jobCount = 13;
    RunControl control;
    JobOrder best = FreshBest();
    std::thread canceller([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      control.RequestCancel();
    });
    EXPECT_THROW(SearchAllOrders(instance, best, &control, {2}), RunCancelled);
    canceller.join();
    EXPECT_EQ(best, FreshBest());
    EXPECT_GT(control.Progress(), 0.0);
    EXPECT_LT(control.Progress(), 1.0);
  }
  // A cancel requested before the start stops it at once.
  RunControl cancelled;
  cancelled.RequestCancel();
  JobOrder best = FreshBest();
  EXPECT_THROW(SearchAllOrders(instance, best, &cancelled), RunCancelled);
  EXPECT_EQ(best, FreshBest());
}

TEST(FastExhaustiveSearch, ProgressRisesToOne) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 11;
  {
    RunControl control;
    std::atomic<bool> finished{false};
    std::vector<double> seen;
    std::thread watcher([&] {
      while (!finished.load()) {
        seen.push_back(control.Progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    JobOrder best = FreshBest();
    SearchAllOrders(instance, best, &control, {2});
    finished = true;
    watcher.join();
    EXPECT_EQ(control.Progress(), 1.0);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
  }
}

}  // namespace
}  // namespace sched
