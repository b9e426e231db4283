/*
 * Holds fixed tables of parent selection, crossover and mutation operators and turns the three
 * indices in the settings into operator values. Each row's factory is a captureless lambda
 * converted to a function pointer, which lets the tables be constexpr. A factory reads only the
 * settings fields its operator needs. Make checks the index against its table before calling the
 * row's factory.
 */
#include "solvers/genetic_operator_table.h"

#include <array>
#include <stdexcept>

namespace sched {

namespace {

constexpr std::array<OperatorRow<ParentSelection>, 2> kSelectionRows = {{
    {"ranked-pairs", "zmodyfikowana ruletka dyskrymiująca", "modified discriminating roulette",
     [](const GaSettings& s) -> ParentSelection { return RankedPairSelection(s.populationSize, s.parentPoolSize); }},
    {"tournament", "selekcja turniejowa", "k-tournament",
     [](const GaSettings& s) -> ParentSelection {
       return TournamentSelection(s.populationSize, s.parentPoolSize, s.tournamentSize);
     }},
}};

// The row order defines what settings.operators.crossover means, so reordering rows changes which
// operator a stored index picks.
constexpr std::array<OperatorRow<Crossover>, 4> kCrossoverRows = {{
    {"pmx", "krzyżowanie PMX", "partially mapped crossover (PMX)",
     [](const GaSettings& s) -> Crossover { return PmxCrossoverOperator(s.pmxFrom, s.pmxTo); }},
    {"pmx-drawn", "krzyżowanie PMX z losowanymi punktami cięcia", "PMX with drawn cut points",
     [](const GaSettings&) -> Crossover { return DrawnPmxCrossover(); }},
    {"ox", "krzyżowanie porządkowe (OX)", "order crossover (OX)",
     [](const GaSettings&) -> Crossover { return OrderCrossover(); }},
    {"cx", "krzyżowanie cykliczne (CX)", "cycle crossover (CX)",
     [](const GaSettings&) -> Crossover { return CycleCrossoverOperator(); }},
}};

constexpr std::array<OperatorRow<Mutation>, 3> kMutationRows = {{
    {"pair-swap", "zamiana par genów", "pair swap",
     [](const GaSettings& s) -> Mutation { return PairSwapMutation(s.mutationPerMille); }},
    {"insertion", "mutacja przez wstawienie", "insertion",
     [](const GaSettings& s) -> Mutation { return InsertionMutation(s.mutationPerMille); }},
    {"inversion", "mutacja przez odwrócenie odcinka", "inversion of a segment",
     [](const GaSettings& s) -> Mutation { return InversionMutation(s.mutationPerMille); }},
}};

template <class Operator>
Operator Make(std::span<const OperatorRow<Operator>> rows, std::int32_t index, const GaSettings& settings,
              const char* refusal) {
  // The negative check comes before the cast, so a negative index cannot wrap to a huge size_t and
  // slip past the size test.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    throw std::out_of_range(refusal);
  }
  return rows[static_cast<std::size_t>(index)].make(settings);
}

}  // namespace

std::span<const OperatorRow<ParentSelection>> ParentSelectionRows() { return kSelectionRows; }
std::span<const OperatorRow<Crossover>> CrossoverRows() { return kCrossoverRows; }
std::span<const OperatorRow<Mutation>> MutationRows() { return kMutationRows; }

ChosenOperators MakeOperators(const GaSettings& settings) {
  // Braced initialization makes the three operators in order: selection, crossover, mutation. A
  // bad index in any table throws std::out_of_range with that table's message, and no
  // ChosenOperators is returned.
  return {Make(ParentSelectionRows(), settings.operators.selection, settings, "no such parent selection operator"),
          Make(CrossoverRows(), settings.operators.crossover, settings, "no such crossover operator"),
          Make(MutationRows(), settings.operators.mutation, settings, "no such mutation operator")};
}

}  // namespace sched
