// How far the ratio heuristic and the list rules fall short of the optimum on
// the variant kinds: per family and n (10, 15, 20), on random instances, the
// share of instances where a method misses the optimum (exact, by the search
// over sets of jobs) and its mean and largest gap, (Cmax - optimum) /
// optimum. Jobs are drawn like "losuj" with its start ranges (a up to 1000,
// b up to 0.1) from a seeded source, or correlated (b = 0.1 a / 1000 with
// 10 % noise); T is their total base time.
// Usage: heuristic_gap_bench [instances per family and n, default 100]

#include "app/instance_ranges.h"
#include "app/study/instance_families.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/list_rules.h"
#include "solvers/ratio_heuristic.h"
#include "solvers/subset_dp_search.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace sched {
namespace {

using Random = std::mt19937_64;

double Uniform(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// Sums the base times of the first jobCount jobs into T, the scale for release spreads and
// shortening windows. For example, base times 400, 600 and 1000 give T = 2000.
double TotalBase(const JobInstance& in) {
  double total = 0;
  for (int j = 0; j < in.jobCount; ++j) total += in.baseTime[j];
  return total;
}

// A single 64-bit draw from r, cut to 32 bits, seeds a fresh Rand15, so each instance gets its own
// stream. Each job draws its rate before its base time; swapping the two calls would change every
// instance.
void LosujJobs(Random& r, JobInstance& in) {
  Rand15 source(static_cast<std::uint32_t>(r()));
  for (int j = 0; j < in.jobCount; ++j) {
    in.shorteningRate[j] = DrawReal(source, 0.1f);
    in.baseTime[j] = DrawReal(source, 1000);
  }
}

// Base times are whole numbers from 1 to 1000, and each rate follows its base time. For example, a
// = 500 gives 0.1 · 500 / 1000 = 0.05, which the noise factor moves to between 0.045 and 0.055.
void CorrelatedJobs(Random& r, JobInstance& in) {
  for (int j = 0; j < in.jobCount; ++j) {
    in.baseTime[j] = static_cast<float>(std::round(Uniform(r, 1, 1000)));
    in.shorteningRate[j] = static_cast<float>(0.1 * in.baseTime[j] / 1000 * Uniform(r, 0.9, 1.1));
  }
}

// Reads T from the base times, so it has to run after the jobs are drawn. Each release is uniform
// on [0, fraction · T) and rounded. For example, T = 5000 with fraction 0.2 gives releases from 0
// to 1000.
void Releases(Random& r, JobInstance& in, double fraction) {
  const double total = TotalBase(in);
  for (int j = 0; j < in.jobCount; ++j) in.releaseTime[j] = static_cast<float>(std::round(Uniform(r, 0, fraction * total)));
}

void Window(JobInstance& in, double d, double dEnd) {
  const double total = TotalBase(in);
  in.shorteningStart = static_cast<float>(std::round(d * total));
  in.shorteningEnd = static_cast<float>(std::round(dEnd * total));
}

// A fill draws the jobs, then sets the kind and any releases or window. All families share one
// generator, so each family's instances depend on the families that ran before it.
struct Family {
  const char* name;
  std::function<void(Random&, JobInstance&)> fill;
};

// In every entry the jobs are drawn before Releases or Window, because both read T from the
// freshly drawn base times.
const Family kFamilies[] = {
    {"base, losuj", [](Random& r, JobInstance& in) { LosujJobs(r, in); }},
    {"release over 0.2 T", [](Random& r, JobInstance& in) {
       LosujJobs(r, in);
       in.kind = InstanceKind::releaseTimes;
       Releases(r, in, 0.2);
     }},
    {"release over 0.5 T", [](Random& r, JobInstance& in) {
       LosujJobs(r, in);
       in.kind = InstanceKind::releaseTimes;
       Releases(r, in, 0.5);
     }},
    {"release over 0.5 T, correlated", [](Random& r, JobInstance& in) {
       CorrelatedJobs(r, in);
       in.kind = InstanceKind::releaseTimes;
       Releases(r, in, 0.5);
     }},
    {"bounded, d 0.1 T, D 0.4 T", [](Random& r, JobInstance& in) {
       LosujJobs(r, in);
       in.kind = InstanceKind::boundedShortening;
       Window(in, 0.1, 0.4);
     }},
    {"bounded, d 0.3 T, D 0.6 T, correlated", [](Random& r, JobInstance& in) {
       CorrelatedJobs(r, in);
       in.kind = InstanceKind::boundedShortening;
       Window(in, 0.3, 0.6);
     }},
    {"both, release 0.3 T, d 0.1 T, D 0.5 T", [](Random& r, JobInstance& in) {
       LosujJobs(r, in);
       in.kind = InstanceKind::releaseAndBounded;
       Releases(r, in, 0.3);
       Window(in, 0.1, 0.5);
     }},
};

struct DocumentedFamily {
  const char* name;  // the family as a study file gives it
  InstanceFamily family;
};

// The designated initializers set only the fields named here; every other field keeps the
// InstanceFamily defaults.
const DocumentedFamily kDocumentedFamilies[] = {
    {"base", {}},
    {"base, correlated", {.correlated = true}},
    {"release 0.2", {.kind = InstanceKind::releaseTimes, .releaseSpread = 0.2}},
    {"release 0.5", {.kind = InstanceKind::releaseTimes, .releaseSpread = 0.5}},
    {"release 0.5, correlated", {.kind = InstanceKind::releaseTimes, .releaseSpread = 0.5, .correlated = true}},
    {"release 1.0", {.kind = InstanceKind::releaseTimes, .releaseSpread = 1.0}},
    {"bounded 0.1-0.4", {.kind = InstanceKind::boundedShortening, .shorteningStart = 0.1, .shorteningEnd = 0.4}},
    {"bounded 0.2-0.6", {.kind = InstanceKind::boundedShortening, .shorteningStart = 0.2, .shorteningEnd = 0.6}},
    {"bounded 0.3-0.6, correlated",
     {.kind = InstanceKind::boundedShortening, .shorteningStart = 0.3, .shorteningEnd = 0.6, .correlated = true}},
    {"release-bounded 0.3, 0.1-0.5",
     {.kind = InstanceKind::releaseAndBounded, .releaseSpread = 0.3, .shorteningStart = 0.1, .shorteningEnd = 0.5}},
    {"release-bounded 0.5, 0.2-0.6, correlated",
     {.kind = InstanceKind::releaseAndBounded,
      .releaseSpread = 0.5,
      .shorteningStart = 0.2,
      .shorteningEnd = 0.6,
      .correlated = true}},
};

// Accumulates, for one method, the miss count and the sum and largest value of the relative gap,
// all computed in double.
struct Tally {
  int instances = 0, misses = 0;
  double gapSum = 0, gapMax = 0;
  // A miss is counted on any float inequality with the optimum, so even a gap too small to show in
  // the printed table counts. For example, 1010 against an optimum of 1000 gives a gap of 0.01,
  // printed as 1.00 %.
  void Add(float value, float optimum) {
    ++instances;
    const double gap = (static_cast<double>(value) - optimum) / optimum;
    if (value != optimum) ++misses;
    gapSum += gap;
    gapMax = std::max(gapMax, gap);
  }
  // Prints the miss share, the mean gap and the largest gap, each as a percentage of the instance
  // count or of the optimum. snprintf truncates the result to 63 characters.
  std::string Text() const {
    char text[64];
    std::snprintf(text, sizeof text, "%3.0f %% / %.3f %% / %.2f %%", 100.0 * misses / instances,
                  100.0 * gapSum / instances, 100.0 * gapMax);
    return text;
  }
};

}  // namespace
}  // namespace sched

int main(int argc, char** argv) {
  using namespace sched;
  const int count = argc > 1 ? std::atoi(argv[1]) : 100;
  // The "--families-only" flag is read only as the second argument, and it stops the program after
  // the first table.
  const bool familiesOnly = argc > 2 && std::string(argv[2]) == "--families-only";
  std::printf("# heuristic_gap_bench (%d instances per family and n)\n\n", count);
  std::printf("Each cell: share of instances missing the optimum / mean gap / largest gap.\n\n");
  std::printf("## The families of studies and generate, n = 20, preset 1, seed 1\n\n");
  std::printf("| family | ratio heuristic | earliest release first | ready ratio first | least rate until d |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const DocumentedFamily& documented : kDocumentedFamilies) {
    // Each documented family reseeds with 1, so every row starts its draws from the same point in
    // the stream.
    Rand15 source = Rand15::Seeded(1);
    Tally heuristic, erd, ready, bounded;
    for (int i = 0; i < count; ++i) {
      // n is fixed at 20 with the first preset's ranges; the family decides the kind, the spreads
      // and the correlation.
      const JobInstance instance = DrawFamilyInstance(20, kInstancePresets[0].ranges, documented.family, source);
      JobOrder best{};
      // The exact search's makespan is the optimum that all four methods are measured against in
      // this iteration.
      const float optimum = SearchBestOrder(instance, best);
      HeuristicKeys keys{};
      // The same order buffer is passed to each method in turn, and each Add takes the makespan
      // returned by that method's call.
      HeuristicOrder order{};
      heuristic.Add(RunRatioHeuristic(instance, keys, order), optimum);
      erd.Add(EarliestReleaseFirst(instance, order), optimum);
      ready.Add(ReadyRatioFirst(instance, order), optimum);
      bounded.Add(SmallestRateUntilStart(instance, order), optimum);
    }
    std::printf("| %s | %s | %s | %s | %s |\n", documented.name, heuristic.Text().c_str(), erd.Text().c_str(),
                ready.Text().c_str(), bounded.Text().c_str());
    std::fflush(stdout);
  }
  if (familiesOnly) return 0;
  std::printf("\n## Trial families\n\n");
  std::printf("| family | n | ratio heuristic | earliest release first | ready ratio first | least rate until d |\n");
  std::printf("|---|---|---|---|---|---|\n");
  // Created once with seed 20, so the instances run through every family and every n in order;
  // adding or reordering a family shifts all the instances after it.
  Random random(20);
  for (const Family& family : kFamilies) {
    for (int n : {10, 15, 20}) {
      Tally heuristic, erd, ready, bounded;
      for (int i = 0; i < count; ++i) {
        // Starts from the default instance, so any fields the family's fill does not set keep
        // their default values.
        JobInstance instance = DefaultJobInstance();
        instance.jobCount = n;
        family.fill(random, instance);
        JobOrder best{};
        const float optimum = SearchBestOrder(instance, best);
        HeuristicKeys keys{};
        HeuristicOrder order{};
        heuristic.Add(RunRatioHeuristic(instance, keys, order), optimum);
        erd.Add(EarliestReleaseFirst(instance, order), optimum);
        ready.Add(ReadyRatioFirst(instance, order), optimum);
        bounded.Add(SmallestRateUntilStart(instance, order), optimum);
      }
      std::printf("| %s | %d | %s | %s | %s | %s |\n", family.name, n, heuristic.Text().c_str(), erd.Text().c_str(),
                  ready.Text().c_str(), bounded.Text().c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}
