// Speed of the generation cycle alone (mating, crossover, mutation, evaluation
// and the sort), after one initial fill that is not timed. Each figure is the
// least time over several repeats of the same cycles from the same filled
// population, so runs of the program on one machine compare as ratios.
// Usage: generation_cycle_bench [repeats]

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/generation_cycle.h"
#include "solvers/initial_population.h"
#include "solvers/population.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sched {
namespace {

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Shape {
  const char* name;
  int jobs;
  std::int32_t populationSize;
  std::int32_t parentPoolSize;
  int cycles;
};

// Least seconds per cycle; every repeat starts from a copy of the same filled
// population and the same random state, so every repeat does the same work.
double CycleSeconds(const Shape& shape, int repeats, float& checkCmax) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = shape.jobs;
  GaSettings settings;
  settings.populationSize = shape.populationSize;
  settings.parentPoolSize = shape.parentPoolSize;
  Rand15 start = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  Population filled = ObtainPopulation(settings.populationSize);
  FillInitialPopulation(instance, start, candidate, best, filled);
  Population work = ObtainPopulation(settings.populationSize);
  double fastest = 1e300;
  for (int r = 0; r < repeats; ++r) {
    std::memcpy(work.data(), filled.data(), sizeof(Individual) * static_cast<std::size_t>(settings.populationSize));
    Rand15 random = start;
    const double begin = Seconds();
    for (int g = 0; g < shape.cycles; ++g) RunGenerationCycle(instance, settings, random, work);
    fastest = std::min(fastest, (Seconds() - begin) / shape.cycles);
    checkCmax = work[0].cmax;
  }
  return fastest;
}

}  // namespace
}  // namespace sched

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 15;
  const sched::Shape shapes[] = {
      {"default: N 5000, M 1000, n 10", 10, 5000, 1000, 20},
      {"pairs-heavy: N 5000, M 1666, n 20", 20, 5000, 1666, 20},
      {"large: N 1000000, M 200000, n 10", 10, 1000000, 200000, 3},
  };
  std::printf("# generation_cycle_bench (least time per cycle over %d repeats)\n\n", repeats);
  std::printf("| shape | per cycle | per pair | best cmax after |\n|---|---|---|---|\n");
  for (const sched::Shape& shape : shapes) {
    float cmax = 0;
    const double seconds = sched::CycleSeconds(shape, shape.populationSize > 100000 ? 3 : repeats, cmax);
    std::printf("| %s | %.3f ms | %.1f ns | %.6f |\n", shape.name, seconds * 1e3,
                seconds / (shape.parentPoolSize / 2) * 1e9, static_cast<double>(cmax));
  }
  return 0;
}
