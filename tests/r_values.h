#pragma once
// Numbers computed by R at test time, to check the statistics against R's own
// functions (friedman.test, p.adjust, wilcox.test, ptukey, qtukey).

#include <optional>
#include <string>
#include <vector>

namespace sched {

// The numeric vector the R expression evaluates to, each value printed by R
// with 17 significant digits and read back exactly. None when Rscript is not
// installed; std::runtime_error when R fails, with R's message.
std::optional<std::vector<double>> RValues(const std::string& expression);

// The message a test skips with when RValues gives none.
inline constexpr const char* kNoR =
    "Rscript is not installed (Debian r-base-core, which r-cran-irace pulls in): R's values cannot be computed";

}  // namespace sched
