#include "cli/generate_command.h"

#include "app/field_rules.h"
#include "app/float_text.h"
#include "app/instance_file.h"
#include "app/instance_ranges.h"
#include "cli/exit_status.h"
#include "model/rand15.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace sched::cli {

namespace {

void Complain(const std::string& message) { std::cerr << "shortsched-cli: " << message << "\n"; }

std::string Numbered(const std::string& pattern, int number, int count) {
  std::string digits = std::to_string(number);
  digits.insert(0, std::to_string(count).size() - digits.size(), '0');
  std::string path = pattern;
  for (std::size_t at = path.find("{}"); at != std::string::npos; at = path.find("{}", at + digits.size())) {
    path.replace(at, 2, digits);
  }
  return path;
}

}  // namespace

int RunGenerate(const GenerateOptions& options) {
  InstanceRanges ranges;
  if (options.preset) ranges = kInstancePresets[static_cast<std::size_t>(*options.preset - 1)].ranges;
  if (options.baseTimeRange) {
    const std::string& text = *options.baseTimeRange;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
      Complain("--base-time-range: '" + text + "' is no whole number from 1 to 2147483647");
      return kUsage;
    }
    ranges.baseTimeRange = value;
  }
  if (options.rateRange) {
    const FloatRead read = ReadFloatText(*options.rateRange);
    if (read.error || !(read.value > 0)) {
      Complain("--rate-range: '" + *options.rateRange + "' is no number greater than 0 within the float range");
      return kUsage;
    }
    ranges.rateRange = read.value;
  }
  if (options.count > 1 && options.output.find("{}") == std::string::npos) {
    Complain("--output: with --count above 1 the file name needs \"{}\" for the instance's number");
    return kUsage;
  }

  Rand15 random(options.seed);
  random.rand15();  // as at the window's start
  for (int k = 1; k <= options.count; ++k) {
    InstanceFile file;
    file.instance.jobCount = options.jobCount;
    file.jobsListed = options.jobCount;
    RandomInstanceRule(file.instance, ranges, random, U'.');
    file.ranges = ranges;
    file.name = "losuj, seed " + std::to_string(options.seed) + ", ranges " + std::to_string(ranges.baseTimeRange) +
                " and " + ShortestFloatText(ranges.rateRange) + ", instance " + std::to_string(k) + " of " +
                std::to_string(options.count);
    const std::string text = InstanceFileText(file);
    if (options.output == "-") {
      std::cout << text;
      continue;
    }
    const std::filesystem::path path = Numbered(options.output, k, options.count);
    // The folder the file goes into is made, as "-o train/i{}.json" suggests.
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
      Complain(path.parent_path().string() + ": cannot be created: " + error.message());
      return kFailure;
    }
    try {
      WriteTextFile(path, text);
    } catch (const FileError& e) {
      Complain(e.what());
      return kFailure;
    }
  }
  std::cout.flush();
  return std::cout ? kSuccess : kFailure;
}

}  // namespace sched::cli
