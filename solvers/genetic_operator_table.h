#pragma once
// Every operator a generation cycle can use, one table per seam and one row
// per operator: the key that names it in files and on the command line, its
// Polish and English names, and the factory that makes it from the settings.
// A new operator is a file of its own (its class, with the draws it makes)
// plus its row here and its alternative in the seam's variant. Row 0 of each
// table is the program's own scheme.

#include "solvers/cycle_crossover.h"
#include "solvers/drawn_pmx_crossover.h"
#include "solvers/ga_settings.h"
#include "solvers/insertion_mutation.h"
#include "solvers/inversion_mutation.h"
#include "solvers/order_crossover.h"
#include "solvers/pair_swap_mutation.h"
#include "solvers/pmx_crossover.h"
#include "solvers/ranked_pair_selection.h"
#include "solvers/tournament_selection.h"

#include <span>
#include <string_view>
#include <variant>

namespace sched {

using ParentSelection = std::variant<RankedPairSelection, TournamentSelection>;
using Crossover = std::variant<PmxCrossoverOperator, DrawnPmxCrossover, OrderCrossover, CycleCrossoverOperator>;
using Mutation = std::variant<PairSwapMutation, InsertionMutation, InversionMutation>;

template <class Operator>
struct OperatorRow {
  std::string_view key;
  std::string_view polishName;
  std::string_view englishName;
  Operator (*make)(const GaSettings& settings);
};

std::span<const OperatorRow<ParentSelection>> ParentSelectionRows();
std::span<const OperatorRow<Crossover>> CrossoverRows();
std::span<const OperatorRow<Mutation>> MutationRows();

// The index of the row with `key`, or -1 when no row has it.
template <class Operator>
int RowOfKey(std::span<const OperatorRow<Operator>> rows, std::string_view key) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

struct ChosenOperators {
  ParentSelection selection;
  Crossover crossover;
  Mutation mutation;
};

// The operators that settings.operators chooses, made from the settings.
// Throws std::out_of_range for an index outside its table.
ChosenOperators MakeOperators(const GaSettings& settings);

}  // namespace sched
