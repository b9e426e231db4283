#pragma once
// Mutation by insertion: a job leaves its position and is put in at another,
// the jobs between shifting by one. The chance is the pair swap's: one draw
// per pair decides for both children. Draws, in order:
//   r4: if floor(r4*1000/32768) < perMille, both children mutate:
//   r, s: child v: DrawTwoPositions(random, n) (solvers/position_draws.h):
//         the job at `first` moves so that it stands at `second`;
//   r, s: child w the same, with two draws of its own.
// perMille 0 or less never mutates; 1000 or more always does. Only r4 is drawn
// when the pair does not mutate. Only positions between the two drawn ones
// change. Children that are one record get both moves, v's first. Fewer than
// two jobs: nothing moves and only r4 is drawn.

#include "solvers/genetic_operators.h"
#include "solvers/position_draws.h"

#include <cstdint>

namespace sched {

// Moves genes[from] to position `to`, shifting the genes between by one.
inline void MoveGene(std::int8_t* genes, int from, int to) {
  const std::int8_t moved = genes[from];
  for (; from < to; ++from) genes[from] = genes[from + 1];
  for (; from > to; --from) genes[from] = genes[from - 1];
  genes[to] = moved;
}

class InsertionMutation {
 public:
  explicit InsertionMutation(std::int32_t perMille) : perMille_(perMille) {}

  template <class Record>
  void operator()(Record& childV, Record& childW, int n, Rand15& random) const {
    if (DrawInteger(random, 1000, 0) < perMille_ && n >= 2) {
      const PositionPair v = DrawTwoPositions(random, n);
      MoveGene(childV.genes.data(), v.first, v.second);
      const PositionPair w = DrawTwoPositions(random, n);
      MoveGene(childW.genes.data(), w.first, w.second);
    }
  }

 private:
  std::int32_t perMille_;
};

static_assert(MutationOperator<InsertionMutation>);

}  // namespace sched
