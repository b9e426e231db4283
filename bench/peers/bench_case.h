#pragma once
// The case every program of the peers bench reads: the jobs of one instance
// and the crossover segment and mutation rate, as project_ga --write-case
// writes them from the program's defaults. One line each:
//   jobs <n>
//   pmx <from> <to>
//   mutation <per mille>
//   job <a> <b>          (n lines; hexadecimal floats, so every reader gets the same floats)
// Also the command-line reading and the CPU clock the C++ programs share, and
// the line they print: evaluations=<E> cpu_seconds=<s> best_cmax=<C>.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace peers {

struct BenchCase {
  int jobs = 0;
  int pmxFrom = 0;
  int pmxTo = 0;
  int mutationPerMille = 0;
  std::vector<float> baseTime;
  std::vector<float> shorteningRate;
};

inline float ParseHexFloat(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
  if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("bad number: " + text);
  return value;
}

inline std::string HexFloat(float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::hex);
  return std::string(text, result.ptr);
}

inline BenchCase ReadBenchCase(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  BenchCase bench;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "jobs") {
      words >> bench.jobs;
    } else if (key == "pmx") {
      words >> bench.pmxFrom >> bench.pmxTo;
    } else if (key == "mutation") {
      words >> bench.mutationPerMille;
    } else if (key == "job") {
      std::string a, b;
      words >> a >> b;
      bench.baseTime.push_back(ParseHexFloat(a));
      bench.shorteningRate.push_back(ParseHexFloat(b));
    }
  }
  if (bench.jobs < 2 || static_cast<int>(bench.baseTime.size()) != bench.jobs) {
    throw std::runtime_error("case " + path + ": job lines do not match the job count");
  }
  return bench;
}

inline void WriteBenchCase(const std::string& path, const BenchCase& bench) {
  std::ofstream file(path);
  file << "jobs " << bench.jobs << "\n";
  file << "pmx " << bench.pmxFrom << " " << bench.pmxTo << "\n";
  file << "mutation " << bench.mutationPerMille << "\n";
  for (int j = 0; j < bench.jobs; ++j) {
    file << "job " << HexFloat(bench.baseTime[j]) << " " << HexFloat(bench.shorteningRate[j]) << "\n";
  }
  if (!file) throw std::runtime_error("cannot write " + path);
}

// The value after `name` on the command line, or `fallback`.
inline std::string Option(int argc, char** argv, const char* name, const std::string& fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return fallback;
}

inline bool HasFlag(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return true;
  }
  return false;
}

inline long long IntegerOption(int argc, char** argv, const char* name, long long fallback) {
  const std::string text = Option(argc, argv, name, "");
  return text.empty() ? fallback : std::stoll(text);
}

// CPU time of the whole process, every thread, in seconds.
inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline void PrintResult(long long evaluations, double cpuSeconds, double bestCmax) {
  std::printf("evaluations=%lld cpu_seconds=%.6f best_cmax=%.9g\n", evaluations, cpuSeconds, bestCmax);
}

}  // namespace peers
