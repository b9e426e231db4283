// The fast exhaustive search against the literal one: same makespan bit for
// bit, same order, on instance families chosen to break each shortcut (equal
// jobs and ties, rates of 0, base times of 0, negative rates, rates near and
// above 1, tiny and huge base times, steps on, near and a hair from float
// rounding midpoints, overflow), with every thread count, both ways and every
// vector unit of the machine; and the vector kernels' own promises lane by
// lane.

#include "model/job_instance.h"
#include "model/makespan.h"
#include "solvers/exhaustive_search.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/fast_exhaustive_search.h"
#include "solvers/last_levels_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// How the vector way settles lanes with a step near a rounding midpoint.
enum class Settles {
  kAnyway,        // no expectation
  kBySkipping,    // dropped: they cannot reach the best value
  kByExactSteps,  // decided by the exact-step kernel
  kByRedo,        // redone in extended precision
};

struct Family {
  std::string name;
  bool vectorWay;  // whether the vector way is expected to apply
  std::function<void(Random&, JobInstance&)> fill;
  Settles settles = Settles::kAnyway;  // a way the family must reach
};

// Fills jobs 0 .. n-1; the jobs above keep values no search may read.
std::vector<Family> Families() {
  return {
      {"random", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(UniformInt(r, 1, 1000));
           in.shorteningRate[j] = Uniform(r, 0.0, 0.1);
         }
       }},
      {"few distinct jobs", true,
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
      {"all jobs equal", true,
       [](Random& r, JobInstance& in) {
         const float a = Uniform(r, 1, 500), b = Uniform(r, 0, 0.2);
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = a;
           in.shorteningRate[j] = b;
         }
       }},
      {"rates of zero", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1e6);
           in.shorteningRate[j] = UniformInt(r, 0, 3) == 0 ? Uniform(r, 0, 0.05) : 0.0f;
         }
       }},
      {"negative rates", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, -0.6, 0.3);
         }
       }},
      {"tiny base times", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1e-37, 1e-33);
           in.shorteningRate[j] = Uniform(r, 0, 0.5);
         }
       }},
      {"huge base times", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1e33, 1e35);
           in.shorteningRate[j] = Uniform(r, -0.1, 0.5);
         }
       }},
      {"rates just below one", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0.99, 0.9999);
         }
       }},
      {"rates nearer one than the vector way takes", false,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = j == 0 ? 1.0f - 0x1p-20f : Uniform(r, 0.9, 1.0);
         }
       }},
      {"rates above one", false,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0.5, 2.5);
         }
       }},
      {"zero and negative base times", false,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = j == 1 ? 0.0f : j == 2 ? Uniform(r, -500, -1) : Uniform(r, -500, 500);
           in.shorteningRate[j] = Uniform(r, -0.2, 0.2);
         }
       }},
      // Jobs of rate 0 with base times 0, 7, 14, ... and one ordinary job:
      // countless ties, and a base time of 0.
      {"a base time of zero among jobs of rate zero", true,
       [](Random& r, JobInstance& in) {
         const int other = UniformInt(r, 0, in.jobCount - 1);
         int k = 0;
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = j == other ? Uniform(r, 1, 200) : 7.0f * static_cast<float>(k++);
           in.shorteningRate[j] = j == other ? Uniform(r, 0, 0.1) : 0.0f;
         }
       }},
      {"base times of zero with rates", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = UniformInt(r, 0, 2) == 0 ? 0.0f : Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, -0.3, 0.6);
         }
       }},
      // b = 1/2 and integer base times near 2^23: a + C/2 falls on exact
      // midpoints between floats (ties to even) all the time.
      {"steps on rounding midpoints", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(UniformInt(r, 1 << 22, 1 << 23));
           in.shorteningRate[j] = 0.5f;
         }
       },
       Settles::kBySkipping},
      // One job near 2^24, where floats are 2 apart, and jobs of rate 0 that
      // add one or three plus or minus a few units in the last place: the
      // sums lie a hair from the midpoints (odd integers), on either side.
      {"steps near rounding midpoints", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           const float whole = UniformInt(r, 0, 1) == 0 ? 1.0f : 3.0f;
           in.baseTime[j] = whole + static_cast<float>(UniformInt(r, -2, 2)) * 0x1p-22f;
           in.shorteningRate[j] = 0.0f;
         }
         in.baseTime[UniformInt(r, 0, in.jobCount - 1)] = static_cast<float>((1 << 24) + 2 * UniformInt(r, 0, 1000));
       },
       Settles::kByExactSteps},
      // The same with a rate of 2^-50: the steps are no longer exact, and
      // whole and whole + 2^-22 fall a hair below the midpoints.
      {"steps a hair from rounding midpoints", true,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           const float whole = UniformInt(r, 0, 1) == 0 ? 1.0f : 3.0f;
           in.baseTime[j] = whole + static_cast<float>(UniformInt(r, 0, 1)) * 0x1p-22f;
           in.shorteningRate[j] = 0x1p-50f;
         }
         in.baseTime[UniformInt(r, 0, in.jobCount - 1)] = static_cast<float>((1 << 24) + 2 * UniformInt(r, 0, 1000));
       },
       Settles::kByRedo},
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
    {"1 thread", {1, true}},
    {"2 threads", {2, true}},
    {"3 threads", {3, true}},
    {"exact way, 2 threads", {2, false}},
};

// Runs every family `count` times at n jobs through every way.
void CompareFamilies(int n, int count, std::uint64_t seed) {
  Random random(seed);
  for (const Family& family : Families()) {
    std::uint64_t settled = 0;
    for (int i = 0; i < count; ++i) {
      const JobInstance instance = MakeInstance(family, n, random);
      const std::string what = family.name + ", n = " + std::to_string(n) + ", instance " + std::to_string(i);
      ASSERT_EQ(VectorStepApplies(instance), family.vectorWay) << what;
      const Outcome literal = RunLiteral(instance);
      ASSERT_FALSE(literal.overflow) << what;
      for (const Way& way : kWays) {
        SearchStats stats;
        ExpectSame(literal, RunFast(instance, way.options, &stats), what + ", " + way.name);
        ASSERT_EQ(stats.vectorWay, family.vectorWay && way.options.useVector) << what;
        switch (family.settles) {
          case Settles::kAnyway: break;
          case Settles::kBySkipping: settled += stats.undecidedSkips; break;
          case Settles::kByExactSteps: settled += stats.exactStepLanes - stats.midpointRedos; break;
          case Settles::kByRedo: settled += stats.midpointRedos; break;
        }
      }
    }
    // The families built on midpoints must reach the way of settling them
    // that they were made for.
    if (family.settles != Settles::kAnyway) {
      EXPECT_GT(settled, 0u) << family.name << ", n = " << n;
    }
  }
}

TEST(FastExhaustiveSearch, MatchesLiteralSearchSixJobs) { CompareFamilies(6, 150, 6); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchSevenJobs) { CompareFamilies(7, 80, 7); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchEightJobs) { CompareFamilies(8, 15, 8); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchNineJobs) { CompareFamilies(9, 3, 9); }
TEST(FastExhaustiveSearch, MatchesLiteralSearchTenJobs) { CompareFamilies(10, 1, 10); }

// Larger trees: many lane groups per chunk and chunks that span threads.
TEST(FastExhaustiveSearch, MatchesLiteralSearchElevenJobs) {
  Random random(11);
  const std::vector<Family> families = Families();
  for (const char* name : {"random", "few distinct jobs", "steps near rounding midpoints"}) {
    for (const Family& family : families) {
      if (family.name != name) continue;
      const JobInstance instance = MakeInstance(family, 11, random);
      const Outcome literal = RunLiteral(instance);
      ExpectSame(literal, RunFast(instance, {}), family.name + ", n = 11");
      ExpectSame(literal, RunFast(instance, {0, false}), family.name + ", n = 11, exact way");
    }
  }
}

TEST(FastExhaustiveSearch, MatchesLiteralSearchTwelveJobs) {
  Random random(12);
  const JobInstance instance = MakeInstance(Families()[0], 12, random);
  const Outcome literal = RunLiteral(instance);
  ExpectSame(literal, RunFast(instance, {}), "random, n = 12");
  ExpectSame(literal, RunFast(instance, {1, true}), "random, n = 12, 1 thread");
}

// Every vector unit the machine has, down to the portable one.
TEST(FastExhaustiveSearch, EveryVectorUnitGivesTheLiteralResult) {
  const std::vector<VectorTarget> targets = AvailableVectorTargets();
  ASSERT_FALSE(targets.empty());
  Random random(2024);
  std::vector<JobInstance> instances;
  std::vector<Outcome> literals;
  for (const Family& family : Families()) {
    if (!family.vectorWay) continue;
    for (int i = 0; i < 3; ++i) {
      instances.push_back(MakeInstance(family, 8, random));
      literals.push_back(RunLiteral(instances.back()));
    }
  }
  for (const VectorTarget& target : targets) {
    ForceVectorTarget(target.bits);
    EXPECT_EQ(SelectVectorUnit(), target.name);
    for (std::size_t i = 0; i < instances.size(); ++i) {
      ExpectSame(literals[i], RunFast(instances[i], {2, true}), target.name + ", instance " + std::to_string(i));
    }
  }
  ForceVectorTarget(0);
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
  EXPECT_EQ(best, (JobOrder{7, 3, 1, 4, 9, 2, 5, 8, 0, 6, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched,
                            kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}));
  EXPECT_EQ(reading, 123456u + 500u);  // one start and one end reading
  EXPECT_NEAR(static_cast<double>(result.searchElapsedSeconds), 0.25, 1e-5);
}

TEST(FastExhaustiveSearch, VectorWayPreconditions) {
  struct Case {
    const char* what;
    int job;
    float a, b;
    bool applies;
  };
  const Case cases[] = {
      {"default instance", 0, 380, 0.06f, true},
      {"rate 0", 3, 650, 0.0f, true},
      {"negative rate", 3, 650, -0.5f, true},
      {"rate at the limit", 3, 650, 1.0f - 0x1p-14f, true},
      {"rate above the limit", 3, 650, 1.0f - 0x1p-15f, false},
      {"rate 1", 3, 650, 1.0f, false},
      {"rate above 1", 3, 650, 1.5f, false},
      {"rate not a number", 3, 650, NAN, false},
      {"base time 0", 3, 0.0f, 0.03f, true},
      {"base time -0", 3, -0.0f, 0.03f, false},
      {"negative base time", 3, -1.0f, 0.03f, false},
      {"subnormal base time", 3, 1e-40f, 0.03f, false},
      {"infinite base time", 3, INFINITY, 0.03f, false},
      {"huge base time", 3, 1e37f, 0.03f, true},
      {"growth that could overflow", 3, 650, -1e9f, false},
  };
  for (const Case& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.baseTime[c.job] = c.a;
    instance.shorteningRate[c.job] = c.b;
    EXPECT_EQ(VectorStepApplies(instance), c.applies) << c.what;
    // Jobs from jobCount on are never looked at.
    instance.jobCount = c.job;
    EXPECT_TRUE(VectorStepApplies(instance)) << c.what;
  }
  // Base times of 0 with high rates shrink a completion time toward the
  // subnormal range: 1e-25 times 2^-28 stays above it, times 2^-56 not.
  struct ZeroCase {
    const char* what;
    float smallest;  // base time of job 0
    int zeroJobs;    // jobs 1 .. |zeroJobs| get base time 0 and rate 1 - 2^-14; when
                     // negative, job 9 also base time 0 and rate -100
    bool applies;
  };
  const ZeroCase zeroCases[] = {
      {"all base times 0", 0.0f, 9, true},
      {"two shrinking jobs", 1e-25f, 2, true},
      {"four shrinking jobs", 1e-25f, 4, false},
      // A job of base time 0 that grows a completion time does not make up
      // for the others' shrinking: the order may put it first.
      {"three shrinking jobs and a growing one", 5e-26f, -3, false},
  };
  for (const ZeroCase& c : zeroCases) {
    JobInstance instance = DefaultJobInstance();
    instance.baseTime[0] = c.smallest;
    for (int j = 1; j <= std::abs(c.zeroJobs); ++j) {
      instance.baseTime[j] = 0.0f;
      instance.shorteningRate[j] = 1.0f - 0x1p-14f;
    }
    if (c.zeroJobs < 0) {
      instance.baseTime[9] = 0.0f;
      instance.shorteningRate[9] = -100.0f;
    }
    if (c.smallest == 0) instance.shorteningRate.fill(0.5f);
    EXPECT_EQ(VectorStepApplies(instance), c.applies) << c.what;
  }
}

// One lane for the kernels: a start time and five jobs.
struct Lane {
  float start;
  std::array<float, kVectorLevels> a, b;
};

// The least makespan of a lane's 120 orders, by the exact steps.
float ExactLeast(const Lane& lane) {
  std::array<int, kVectorLevels> order{0, 1, 2, 3, 4};
  float least = INFINITY;
  do {
    float c = lane.start;
    for (int p : order) c = MakespanStep(c, lane.a[p], lane.b[p]);
    least = std::min(least, c);
  } while (std::next_permutation(order.begin(), order.end()));
  return least;
}

// Lanes as the search builds them: a random order of nine jobs of the
// instance, four before the lane and five in it.
Lane RandomLane(const JobInstance& instance, Random& random) {
  std::array<std::int16_t, 9> order{};
  for (int j = 0; j < 9; ++j) order[j] = static_cast<std::int16_t>(j);
  std::shuffle(order.begin(), order.end(), random);
  Lane lane{MakespanOfSequence(instance, order.data(), 4), {}, {}};
  for (int p = 0; p < kVectorLevels; ++p) {
    lane.a[p] = instance.baseTime[order[4 + p]];
    lane.b[p] = instance.shorteningRate[order[4 + p]];
  }
  return lane;
}

// A lane whose double step lands exactly on a midpoint while the exact value
// lies 2^-40 times an odd number below it: odd start C = 2^23 + 2^16*m + 1
// (floats 1 apart), a job (1/2 + 2^-17 + m*2^-24, 2^-40) taking C to
// C + 1/2 - 2^-40, and jobs (2, 0) that keep C odd. The exact rule rounds
// down, ties to even would round up.
Lane DoubleOnlyMidpointLane(Random& random) {
  const int m = UniformInt(random, 1, 100);
  Lane lane{static_cast<float>((1 << 23) + (1 << 16) * m + 1), {}, {}};
  lane.a = {0.5f + 0x1p-17f + static_cast<float>(m) * 0x1p-24f, 2, 2, 2, 2};
  lane.b = {0x1p-40f, 0, 0, 0, 0};
  return lane;
}

// Another: a tiny base time carries the value off the midpoint. C = 2^23 +
// 4*m + 3 (floats 1 apart) and four jobs (4, 0) keep C at 3 modulo 4; the job
// (2^-40, 1/4) then takes C to 3C/4 + 2^-40, just above a midpoint whose
// even neighbour lies below (floats 1/2 apart). Best with that job last.
Lane TinyBaseTimeMidpointLane(Random& random) {
  const int m = UniformInt(random, 0, 1000);
  Lane lane{static_cast<float>((1 << 23) + 4 * m + 3), {}, {}};
  lane.a = {0x1p-40f, 4, 4, 4, 4};
  lane.b = {0.25f, 0, 0, 0, 0};
  return lane;
}

// The kernels lane by lane against the exact steps: a decided lane's value
// is the exact least makespan bit for bit, an undecided one lies within a
// factor 1 + 2^-19 of it; and the exact-step kernel decides lanes that the
// plain one leaves undecided, but not a step that only the double rounding
// put on a midpoint (the crafted lanes).
TEST(FastExhaustiveSearch, LaneKernelsKeepTheirPromises) {
  Random random(505);
  std::vector<Lane> lanes;
  for (const Family& family : Families()) {
    if (!family.vectorWay) continue;
    for (int i = 0; i < 40; ++i) {
      const JobInstance instance = MakeInstance(family, 9, random);
      for (int l = 0; l < kLaneGroupSize; ++l) lanes.push_back(RandomLane(instance, random));
    }
  }
  const std::size_t crafted = lanes.size();
  for (int l = 0; l < kLaneGroupSize; ++l) {
    lanes.push_back(DoubleOnlyMidpointLane(random));
    lanes.push_back(TinyBaseTimeMidpointLane(random));
  }

  for (const VectorTarget& target : AvailableVectorTargets()) {
    ForceVectorTarget(target.bits);
    std::uint64_t undecided = 0, decidedByExactSteps = 0;
    for (std::size_t first = 0; first < lanes.size(); first += kLaneGroupSize) {
      LaneGroup group{};
      for (int l = 0; l < kLaneGroupSize; ++l) {
        const Lane& lane = lanes[first + static_cast<std::size_t>(l)];
        group.startTime[l] = lane.start;
        for (int p = 0; p < kVectorLevels; ++p) {
          group.baseTime[p][l] = lane.a[p];
          group.keptShare[p][l] = 1.0 - static_cast<double>(lane.b[p]);
          const ExactStepLimit limit = ExactStepLimits(lane.a[p], lane.b[p]);
          group.exactTopExponent[p][l] = limit.topExponent;
          group.exactGrowth[p][l] = limit.growth;
        }
      }
      LaneGroup exactSteps = group;
      EvaluateLaneGroup(group);
      EvaluateLaneGroupExactSteps(exactSteps);
      for (int l = 0; l < kLaneGroupSize; ++l) {
        const std::size_t index = first + static_cast<std::size_t>(l);
        const float exact = ExactLeast(lanes[index]);
        const std::string what = target.name + ", lane " + std::to_string(index);
        for (const LaneGroup* result : {&group, &exactSteps}) {
          const float value = result->leastMakespan[l];
          if (result->undecided[l] == 0) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(exact))
                << what << ": " << value << " vs " << exact;
          } else {
            ASSERT_LE(std::fabs(static_cast<double>(value) - exact), 0x1p-19 * exact) << what;
          }
        }
        if (index >= crafted) {
          ASSERT_NE(group.undecided[l], 0) << what;
          ASSERT_NE(exactSteps.undecided[l], 0) << what;
        }
        if (group.undecided[l] != 0) {
          ++undecided;
          if (exactSteps.undecided[l] == 0) ++decidedByExactSteps;
        } else {
          ASSERT_EQ(exactSteps.undecided[l], 0) << what << ": the exact-step kernel is never less sure";
        }
      }
    }
    EXPECT_GT(undecided, 0u) << target.name;
    EXPECT_GT(decidedByExactSteps, 0u) << target.name;
  }
  ForceVectorTarget(0);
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
    ASSERT_FALSE(VectorStepApplies(instance));
    const Outcome literal = RunLiteral(instance);
    ASSERT_TRUE(literal.overflow) << c.what;
    for (const Way& way : kWays) ExpectSame(literal, RunFast(instance, way.options), std::string(c.what) + ", " + way.name);
  }
}

TEST(FastExhaustiveSearch, CancelStopsEveryThreadAndLeavesBestUntouched) {
  JobInstance instance = DefaultJobInstance();
  for (const bool vector : {true, false}) {
    // Far too long to finish: 15! orders, or 13! the exact way.
    instance.jobCount = vector ? 15 : 13;
    RunControl control;
    JobOrder best = FreshBest();
    std::thread canceller([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      control.RequestCancel();
    });
    EXPECT_THROW(SearchAllOrders(instance, best, &control, {2, vector}), RunCancelled);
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
  instance.jobCount = 12;
  for (const bool vector : {true, false}) {
    if (!vector) instance.jobCount = 11;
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
    SearchAllOrders(instance, best, &control, {2, vector});
    finished = true;
    watcher.join();
    EXPECT_EQ(control.Progress(), 1.0);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
  }
}

}  // namespace
}  // namespace sched
