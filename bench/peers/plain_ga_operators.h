#pragma once
// The plain C++ peer's record, makespan and crossover (plain_ga.cpp runs
// them): what a researcher writes from the description of the program's
// operators, without its code.

#include "bench/peers/bench_case.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace peers {

constexpr int kPlainMaxGenes = 20;

using PlainOrder = std::array<std::int8_t, kPlainMaxGenes>;

struct PlainIndividual {
  PlainOrder genes;
  float cmax;
};

// C := a[o0]; C := float((a_j - b_j*C) + C) per next job, in long double
// (the x87 80-bit format on x86-64).
inline float PlainMakespan(const BenchCase& bench, const PlainOrder& order) {
  float c = bench.baseTime[order[0]];
  for (int k = 1; k < bench.jobs; ++k) {
    const int j = order[k];
    const long double b = bench.shorteningRate[j];
    c = static_cast<float>((bench.baseTime[j] - b * c) + c);
  }
  if (!std::isfinite(c)) throw std::overflow_error("makespan overflows float");
  return c;
}

// Textbook PMX: the child is `first` with `second`'s segment [from, to); a
// gene outside the segment that the segment already holds is replaced by
// following the mapping second[q] -> first[q] until it leaves the segment.
inline PlainOrder PlainPmx(const PlainOrder& first, const PlainOrder& second, int from, int to, int n) {
  std::array<int, kPlainMaxGenes> segmentPosition;
  segmentPosition.fill(-1);
  PlainOrder child = first;
  for (int q = from; q < to; ++q) {
    child[q] = second[q];
    segmentPosition[second[q]] = q;
  }
  for (int x = 0; x < n; ++x) {
    if (x == from) x = to;
    if (x >= n) break;
    int gene = child[x];
    while (segmentPosition[gene] >= 0) gene = first[segmentPosition[gene]];
    child[x] = static_cast<std::int8_t>(gene);
  }
  return child;
}

}  // namespace peers
