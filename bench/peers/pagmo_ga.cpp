// The problem solved with pagmo2's simple genetic algorithm (pagmo::sga) with
// its default operators: tournament selection of size 2, exponential
// crossover (probability 0.9), polynomial mutation (probability 0.02 per
// gene), elitist reinsertion. pagmo has no permutation operators, so an
// individual is a vector of n random keys in [0, 1]; sorting the keys gives
// the job order (random-key encoding). The makespan is the program's rule in
// long double (the x87 80-bit format).
// Budget: the same number of evaluations as the program's run with
// population N, G generations and pool M, which evaluates N + G*M orders:
// population N and round(G*M/N) generations of sga (each evaluates N).
// Usage: pagmo_ga --case FILE --population N --generations G --pool M [--seed S]

#include "bench/peers/bench_case.h"

#include <pagmo/algorithm.hpp>
#include <pagmo/algorithms/sga.hpp>
#include <pagmo/population.hpp>
#include <pagmo/problem.hpp>
#include <pagmo/types.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numeric>
#include <utility>

namespace {

constexpr int kMaxJobs = 32;

struct ScheduleByRandomKeys {
  peers::BenchCase bench;

  pagmo::vector_double fitness(const pagmo::vector_double& keys) const {
    const int n = bench.jobs;
    std::array<int, kMaxJobs> order{};
    std::iota(order.begin(), order.begin() + n, 0);
    std::sort(order.begin(), order.begin() + n, [&keys](int x, int y) { return keys[x] < keys[y]; });
    float c = bench.baseTime[order[0]];
    for (int k = 1; k < n; ++k) {
      const int j = order[k];
      const long double b = bench.shorteningRate[j];
      c = static_cast<float>((bench.baseTime[j] - b * c) + c);
    }
    if (!std::isfinite(c)) throw std::overflow_error("makespan overflows float");
    return {c};
  }

  std::pair<pagmo::vector_double, pagmo::vector_double> get_bounds() const {
    return {pagmo::vector_double(static_cast<std::size_t>(bench.jobs), 0.0),
            pagmo::vector_double(static_cast<std::size_t>(bench.jobs), 1.0)};
  }
};

}  // namespace

int main(int argc, char** argv) {
  try {
    const peers::BenchCase bench = peers::ReadBenchCase(peers::Option(argc, argv, "--case", ""));
    if (bench.jobs > kMaxJobs) throw std::runtime_error("at most 32 jobs");
    const long long size = peers::IntegerOption(argc, argv, "--population", 5000);
    const long long generations = peers::IntegerOption(argc, argv, "--generations", 20);
    const long long pool = peers::IntegerOption(argc, argv, "--pool", 1000);
    const unsigned seed = static_cast<unsigned>(peers::IntegerOption(argc, argv, "--seed", 1));
    const auto sgaGenerations =
        static_cast<unsigned>(std::max(1LL, (generations * (pool / 2) * 2 + size / 2) / size));

    const double start = peers::ProcessCpuSeconds();
    pagmo::problem problem{ScheduleByRandomKeys{bench}};
    pagmo::population population{problem, static_cast<pagmo::population::size_type>(size), seed};
    pagmo::algorithm algorithm{pagmo::sga(sgaGenerations, .90, 1., .02, 1., 2u, "exponential", "polynomial",
                                          "tournament", seed)};
    population = algorithm.evolve(population);
    const double cpuSeconds = peers::ProcessCpuSeconds() - start;
    peers::PrintResult(static_cast<long long>(population.get_problem().get_fevals()), cpuSeconds,
                       population.champion_f()[0]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pagmo_ga: %s\n", error.what());
    return 1;
  }
}
