/*
 * Runs an R expression through Rscript and returns the numbers it prints as doubles. The
 * expression is written into a script in a fresh temporary folder, and R's error output goes to a
 * file in the same folder. That file's text becomes the exception message when Rscript exits with
 * a non-zero status. The script, the error file and the folder are removed before the status is
 * checked. Each output line is then parsed on its own.
 */
#include "tests/r_values.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace sched {

std::optional<std::vector<double>> RValues(const std::string& expression) {
  // A non-zero shell status means Rscript is not on the PATH, so the caller gets no values and can
  // skip instead of failing.
  if (std::system("command -v Rscript >/dev/null 2>&1") != 0) return std::nullopt;
  char folder[] = "/tmp/r-values-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder for R");
  const std::string script = std::string(folder) + "/values.R";
  const std::string errors = std::string(folder) + "/errors.txt";
  // The braces let a multi-statement expression yield its last value, and 17 significant digits
  // are enough to read a double back exactly.
  std::ofstream(script) << "values <- {\n" << expression << "\n}\ncat(sprintf(\"%.17g\", values), sep = \"\\n\")\n";
  // LC_ALL=C keeps R printing a period as the decimal separator, which from_chars expects.
  const std::string command = "LC_ALL=C Rscript --vanilla " + script + " 2>" + errors;
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose waits for Rscript to end, so the error file is complete before it is read.
    const int status = pclose(pipe);
    std::stringstream message;
    message << std::ifstream(errors).rdbuf();
    std::remove(script.c_str());
    std::remove(errors.c_str());
    rmdir(folder);
    if (status != 0) throw std::runtime_error("R failed on " + expression + ":\n" + message.str());
  } else {
    throw std::runtime_error("Rscript could not be started");
  }
  std::vector<double> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    double value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // A line that is not wholly one number throws, rather than giving a partial value; this
    // includes an empty line or R's NA.
    if (error != std::errc{} || end != line.data() + line.size()) {
      throw std::runtime_error("R printed \"" + line + "\" for " + expression);
    }
    values.push_back(value);
  }
  return values;
}

}  // namespace sched
