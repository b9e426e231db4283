#pragma once
// --alpha A: the significance level of the +/−/≈ marks and of the pairs a
// report calls significant; a number strictly between 0 and 1, read with a
// dot whatever the locale.

#include <CLI/CLI.hpp>

#include <memory>

namespace sched::cli {

void AddAlphaOption(CLI::App& command, std::shared_ptr<double> alpha, const char* help);

}  // namespace sched::cli
