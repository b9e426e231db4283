#pragma once
// The per-generation record of a genetic algorithm run as CSV:
//   generation,best,mean,worst,milliseconds
// one line for the initial population (generation 0) and one per cycle;
// makespans in the window's number format with "." as the separator.

#include "solvers/generation_record.h"

#include <string>

namespace sched {

std::string GenerationLogCsv(const GenerationLog& log);

}  // namespace sched
