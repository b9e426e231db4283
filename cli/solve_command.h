#pragma once
// shortsched-cli solve: an instance (a file, or the compiled-in instance the
// window starts with) and genetic algorithm settings in, the chosen methods'
// results out, on stdout as text, JSON or CSV.
//
// A solve keeps a program state of its own that starts as the window's does:
// the compiled-in instance and settings, the random source seeded with the
// seed (Rand15::Seeded). With the default seed 1 a solve therefore computes
// what the first "Oblicz" of a fresh window computes on the same instance
// and settings, and prints the same texts.

#include "app/settings_texts.h"
#include "cli/sub_command.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sched::cli {

struct SolveOptions {
  std::optional<std::string> instance;  // a file; none: the compiled-in instance
  bool heuristic = true;
  bool geneticAlgorithm = true;  // the four reported individuals of the run
  bool hybrid = true;
  bool optimum = false;          // the exhaustive search
  std::array<bool, 3> listRules{};  // erd, ready-ratio, least-rate (app/list_rule_rows.h)
  GaSettingsTexts settings;
  std::uint32_t seed = 1;
  std::string format = "text";   // text, json or csv
  std::optional<std::string> log;  // the per-generation record as CSV
};

// Runs and prints; returns the exit status. Errors go to stderr.
int RunSolve(const SolveOptions& options);

// Adds "solve" with its options to the program.
SubCommand AddSolveCommand(CLI::App& app);

}  // namespace sched::cli
