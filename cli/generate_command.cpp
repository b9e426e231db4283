/*
 * Implements the generate subcommand. AddGenerateCommand registers options whose callbacks only
 * store the values as given into a shared GenerateOptions. RunGenerate later parses and checks
 * that text and draws every instance from one seeded random source. It then names each instance
 * and writes it to stdout or to numbered files. Parsing waits for RunGenerate so that each bad
 * value gets this file's own message and the usage status, while write failures return kFailure.
 */
#include "cli/generate_command.h"

#include "app/field_rules.h"
#include "app/float_text.h"
#include "app/instance_file.h"
#include "app/instance_ranges.h"
#include "app/instance_kind_text.h"
#include "app/study/instance_families.h"
#include "app/study/study_error.h"
#include "cli/exit_status.h"
#include "model/rand15.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

namespace sched::cli {

namespace {

void Complain(const std::string& message) { std::cerr << "shortsched-cli: " << message << "\n"; }

// Pads number with zeros to the digit count of count and puts it in place of every "{}": number 7,
// count 120 and pattern "i{}.json" give "i007.json". The number must not have more digits than
// count, and the search resumes after the inserted digits.
std::string Numbered(const std::string& pattern, int number, int count) {
  std::string digits = std::to_string(number);
  digits.insert(0, std::to_string(count).size() - digits.size(), '0');
  std::string path = pattern;
  for (std::size_t at = path.find("{}"); at != std::string::npos; at = path.find("{}", at + digits.size())) {
    path.replace(at, 2, digits);
  }
  return path;
}

// A fraction of the total base time, read whatever the process locale.
std::optional<double> ReadFraction(const std::optional<std::string>& text, const char* option, bool& refused) {
  // The three calls in RunGenerate share refused: after the first bad fraction the later calls
  // return nothing and print no message, so only one complaint appears.
  if (!text || refused) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The !(in range) form refuses NaN as well, since NaN fails both comparisons.
  if (error != std::errc() || end != text->data() + text->size() || !(value >= 0 && value <= kMaxFamilyFraction)) {
    Complain(std::string(option) + ": '" + *text + "' is no number from 0 to 100 (a fraction of the total base time)");
    refused = true;
    return std::nullopt;
  }
  return value;
}

// The family's parameters as the instance's name gives them; "" for the plain base family.
std::string FamilyText(const InstanceFamily& family) {
  if (family.IsPlainBase()) return {};
  std::string text = ", kind " + std::string(InstanceKindWord(family.kind));
  // Unset values are skipped. std::to_chars without a format writes the shortest text that reads
  // back to the same double, so 0.4 appears as "0.4".
  const auto add = [&text](const char* key, const std::optional<double>& value) {
    if (!value) return;
    char digits[32];
    text += std::string(", ") + key + " " + std::string(digits, std::to_chars(digits, digits + sizeof digits, *value).ptr);
  };
  add("releaseSpread", family.releaseSpread);
  add("shorteningStart", family.shorteningStart);
  add("shorteningEnd", family.shorteningEnd);
  if (family.correlated) text += ", correlated";
  return text;
}

}  // namespace

int RunGenerate(const GenerateOptions& options) {
  InstanceRanges ranges;
  // A preset replaces both ranges. The CLI makes it exclude the two range options, so the
  // overrides below apply only without it. The preset was checked to be 1 to 4, which gives index
  // 0 to 3.
  if (options.preset) ranges = kInstancePresets[static_cast<std::size_t>(*options.preset - 1)].ranges;
  if (options.baseTimeRange) {
    const std::string& text = *options.baseTimeRange;
    std::int32_t value = 0;
    // from_chars into a 32-bit int reports out-of-range text as an error, so 2147483648 is refused
    // along with trailing text, zero and negative values.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
      Complain("--base-time-range: '" + text + "' is no whole number from 1 to 2147483647");
      return kUsage;
    }
    ranges.baseTimeRange = value;
  }
  if (options.rateRange) {
    const FloatRead read = ReadFloatText(*options.rateRange);
    // The !(value > 0) form refuses NaN along with zero and negative rates.
    if (read.error || !(read.value > 0)) {
      Complain("--rate-range: '" + *options.rateRange + "' is no number greater than 0 within the float range");
      return kUsage;
    }
    ranges.rateRange = read.value;
  }
  InstanceFamily family;
  family.correlated = options.correlated;
  if (options.kind) {
    const std::optional<InstanceKind> kind = ParseInstanceKindWord(*options.kind);
    if (!kind) {
      Complain("--kind: '" + *options.kind + "' is not one of base, release, bounded and release-bounded");
      return kUsage;
    }
    family.kind = *kind;
  }
  bool refused = false;
  family.releaseSpread = ReadFraction(options.releaseSpread, "--release-spread", refused);
  family.shorteningStart = ReadFraction(options.shorteningStart, "--shortening-start", refused);
  family.shorteningEnd = ReadFraction(options.shorteningEnd, "--shortening-end", refused);
  if (refused) return kUsage;
  // Checks the assembled family. A StudyError message is printed and turns into the usage status.
  try {
    CheckInstanceFamily(family, "the family");
  } catch (const StudyError& error) {
    Complain(error.what());
    return kUsage;
  }
  // Without "{}" every instance would land on the same path. "-" has no "{}" either, so more than
  // one instance to stdout is refused too.
  if (options.count > 1 && options.output.find("{}") == std::string::npos) {
    Complain("--output: with --count above 1 the file name needs \"{}\" for the instance's number");
    return kUsage;
  }

  // One source serves all instances, so instance k depends on the draws before it. The same seed
  // and options reproduce the same output.
  Rand15 random = Rand15::Seeded(options.seed);  // seed 1: as at the window's start
  for (int k = 1; k <= options.count; ++k) {
    InstanceFile file;
    // The base family draws as the window's RandomInstanceRule; the jobs
    // not drawn are not written.
    file.instance = DrawFamilyInstance(options.jobCount, ranges, family, random);
    // Slots from jobCount up to kJobCapacity are zeroed, so nothing is left past the drawn jobs.
    for (int i = options.jobCount; i < kJobCapacity; ++i) {
      file.instance.baseTime[i] = 0;
      file.instance.shorteningRate[i] = 0;
    }
    file.jobsListed = options.jobCount;
    file.ranges = ranges;
    file.name = "losuj, seed " + std::to_string(options.seed) + ", ranges " + std::to_string(ranges.baseTimeRange) +
                " and " + ShortestFloatText(ranges.rateRange) + ", instance " + std::to_string(k) + " of " +
                std::to_string(options.count) + FamilyText(family);
    const std::string text = InstanceFileText(file);
    // With "-", each instance's text goes to stdout in turn, and no folder or file is touched.
    if (options.output == "-") {
      std::cout << text;
      continue;
    }
    const std::filesystem::path path = Numbered(options.output, k, options.count);
    // The folder the file goes into is made, as "-o train/i{}.json" suggests.
    std::error_code error;
    // error stays clear when the path has no folder part, so a bare file name passes this check.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
      Complain(path.parent_path().string() + ": cannot be created: " + error.message());
      return kFailure;
    }
    try {
      // A failed write stops the run with kFailure, and files already written for earlier
      // instances stay.
      WriteTextFile(path, text);
    } catch (const FileError& e) {
      Complain(e.what());
      return kFailure;
    }
  }
  std::cout.flush();
  // Flushing first lets a failed write to stdout, such as a closed pipe, show in the stream state
  // and give kFailure.
  return std::cout ? kSuccess : kFailure;
}

SubCommand AddGenerateCommand(CLI::App& app) {
  // Each option callback and the run closure hold this shared_ptr, so the options outlive this
  // function and are filled before RunGenerate reads them.
  const auto generate = std::make_shared<GenerateOptions>();
  CLI::App* command = app.add_subcommand("generate", "Write random instances drawn as the window's \"losuj\" draws them");
  CLI::Option* preset =
      command->add_option_function<int>("-p,--preset", [generate](int k) { generate->preset = k; },
                                        "Ranges of a preset of the menu Opcje > Parametry: 1 a(0,500) "
                                        "b(0,0.1), 2 a(0,500) b(0,0.05), 3 a(0,100) b(0,0.01), 4 a(0,10) "
                                        "b(0,0.1)")
          ->check(CLI::Range(1, 4));
  CLI::Option* baseRange = command->add_option_function<std::string>(
      "--base-time-range", [generate](const std::string& a) { generate->baseTimeRange = a; },
      "Base times are drawn from 0 to below A [1000]");
  CLI::Option* rateRange = command->add_option_function<std::string>(
      "--rate-range", [generate](const std::string& b) { generate->rateRange = b; },
      "Rates are drawn from 0 to below B [0.1]");
  // A preset and explicit ranges exclude each other, and CLI11 reports giving both as an error.
  preset->excludes(baseRange)->excludes(rateRange);
  command->add_option("-n,--jobs", generate->jobCount, "Number of jobs, 6 to 30 [10]")
      ->check(CLI::Range(kMinJobs, kMaxInstanceJobs));
  command->add_option_function<std::string>(
      "--kind", [generate](const std::string& k) { generate->kind = k; },
      "Kind of instance: base, release (release times), bounded (bounded shortening) or release-bounded [base]");
  command->add_option_function<std::string>(
      "--release-spread", [generate](const std::string& f) { generate->releaseSpread = f; },
      "Release times drawn from 0 to below F times the total base time (kinds with release times)")
      ->type_name("F");
  command->add_option_function<std::string>(
      "--shortening-start", [generate](const std::string& f) { generate->shorteningStart = f; },
      "Shortening starts at d = F times the total base time (bounded kinds) [0]")
      ->type_name("F");
  command->add_option_function<std::string>(
      "--shortening-end", [generate](const std::string& f) { generate->shorteningEnd = f; },
      "Shortening ends at D = F times the total base time (bounded kinds) [none]")
      ->type_name("F");
  command->add_flag("--correlated", generate->correlated,
                    "Rates follow base times: b = B * a / A * (0.9 to 1.1), drawn as the rate would be");
  command->add_option("-c,--count", generate->count, "Number of instances [1]")->check(CLI::Range(1, 1000000));
  command->add_option("-s,--seed", generate->seed, "Seed of the random source; 1 is the window's [1]")
      ->type_name("S");
  command->add_option("-o,--output", generate->output,
                      "File to write, - for stdout; \"{}\" becomes the instance's number [-]")
      ->type_name("FILE");
  // Bundles the command, its usage line and a closure that runs RunGenerate on the filled options
  // and returns its exit status.
  return {command,
          "Usage: shortsched-cli generate [--preset 1-4 | --base-time-range A --rate-range B] [--jobs N] "
          "[--count K] [--seed S] [--kind K [--release-spread F] [--shortening-start F] [--shortening-end F]] "
          "[--correlated] [--output FILE]",
          [generate] { return RunGenerate(*generate); }};
}

}  // namespace sched::cli
