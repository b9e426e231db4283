#include "app/field_rules.h"

#include "model/errors.h"
#include "model/extended_precision.h"
#include "app/conversions.h"
#include "app/job_field_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sched {
namespace {

// The factors are the double values nearest 0.2 and 0.01, used in extended
// products; their small excess over the decimal is part of the rules.
constexpr Extended kPoolFactor = static_cast<Extended>(0.2);
constexpr Extended kRateFactor = static_cast<Extended>(0.01);

// The rules below that compute in extended precision first put the x87 unit
// into its expected state: a library loaded by the window may have changed it.

// An extended value stored into a float: one rounding; a result beyond the
// float range is an overflow error, not an infinity.
float StoreAsFloat(Extended value) {
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) throw FloatOverflowError();
  return stored;
}

void CheckJobFieldNumber(int k) {
  if (k < 1 || k > kMaxJobs) throw std::invalid_argument("job field number out of 1..20");
}

// The crossover pair a rejection or a new job count restores.
void ResetCrossover(GaSettings& settings, std::int32_t jobCount) {
  settings.pmxFrom = jobCount / 2 - 1;
  settings.pmxTo = settings.pmxFrom + 2;
}

}  // namespace

FieldWrites LosChangeRule(std::string_view text, GaSettings& settings) {
  settings.populationSize = StrToInt(text);
  return {};
}

FieldWrites LosExitRule(std::string_view text, GaSettings& settings) {
  settings.populationSize = StrToInt(text);
  if (settings.populationSize >= 50) return {};
  settings.populationSize = 5000;
  return {{"los", "5000"}};
}

FieldWrites LpokolenExitRule(std::string_view text, GaSettings& settings) {
  settings.generationCount = StrToInt(text);
  if (settings.generationCount >= 2) return {};
  settings.generationCount = 20;
  return {{"lpokolen", "20"}};
}

FieldWrites ProdzicielskaExitRule(std::string_view text, GaSettings& settings) {
  settings.parentPoolSize = StrToInt(text);
  EnsureExtendedPrecisionFpu();
  const Extended limit = static_cast<Extended>(settings.populationSize) * kPoolFactor;
  if (settings.parentPoolSize >= 10 && static_cast<Extended>(settings.parentPoolSize) <= limit) return {};
  // |limit| < 2^31 * 0.2, so the truncated bound always fits.
  settings.parentPoolSize = static_cast<std::int32_t>(limit);
  return {{"prodzicielska", IntToStr(settings.parentPoolSize)}};
}

FieldWrites Pmx1ExitRule(std::string_view text, GaSettings& settings, std::int32_t jobCount) {
  const std::int32_t previousTo = settings.pmxTo;
  settings.pmxFrom = StrToInt(text);
  const bool rejected =
      settings.pmxFrom == previousTo || settings.pmxFrom > jobCount - 3 || settings.pmxFrom < 0;
  if (!rejected) {
    settings.pmxTo = settings.pmxFrom + 2;
    return {{"pmx2", IntToStr(settings.pmxTo)}};
  }
  ResetCrossover(settings, jobCount);
  return {{"pmx1", IntToStr(settings.pmxFrom)}, {"pmx2", IntToStr(settings.pmxTo)}};
}

FieldWrites Pmx2ExitRule(std::string_view text, GaSettings& settings, std::int32_t jobCount) {
  settings.pmxTo = StrToInt(text);
  const bool rejected =
      settings.pmxTo == settings.pmxFrom || settings.pmxTo < 3 || settings.pmxTo > jobCount - 1;
  if (!rejected) {
    settings.pmxFrom = settings.pmxTo - 2;
    return {{"pmx1", IntToStr(settings.pmxFrom)}};
  }
  ResetCrossover(settings, jobCount);
  return {{"pmx2", IntToStr(settings.pmxTo)}, {"pmx1", IntToStr(settings.pmxFrom)}};
}

FieldWrites PmutacjiExitRule(std::string_view text, GaSettings& settings) {
  settings.mutationPerMille = StrToInt(text);
  return {};
}

FieldWrites BaseTimeFieldRule(int k, std::string_view text, JobInstance& instance, char32_t separator) {
  CheckJobFieldNumber(k);
  const Extended x = StrToFloat(text, separator);
  EnsureExtendedPrecisionFpu();
  if (x > 0) {
    instance.baseTime[k - 1] = StoreAsFloat(x);
    return {};
  }
  return {{JobFieldName(k - 1), "100"}};
}

FieldWrites RateFieldRule(int k, std::string_view text, JobInstance& instance, char32_t separator) {
  CheckJobFieldNumber(k);
  const Extended x = StrToFloat(text, separator);
  EnsureExtendedPrecisionFpu();
  if (x < 100) {
    instance.shorteningRate[k - 1] = StoreAsFloat(x * kRateFactor);
    return {};
  }
  return {{JobFieldName(k - 1 + kMaxJobs), "EE"}};
}

FieldWrites MaskEdit1ExitRule(std::string_view text, JobInstance& instance, GaSettings& settings) {
  const std::int32_t count = StrToInt(text);
  FieldWrites writes;
  if (count >= kMinJobs && count <= kMaxJobs) {
    instance.jobCount = count;
  } else {
    writes.push_back({"MaskEdit1", "10"});
  }
  ResetCrossover(settings, instance.jobCount);
  writes.push_back({"pmx2", IntToStr(settings.pmxTo)});
  writes.push_back({"pmx1", IntToStr(settings.pmxFrom)});
  return writes;
}

FieldWrites LosujClickRule(JobInstance& instance, const InstanceRanges& ranges, Rand15& random,
                           char32_t separator) {
  const int n = std::clamp<std::int32_t>(instance.jobCount, 0, kMaxJobs);
  EnsureExtendedPrecisionFpu();
  FieldWrites writes;
  for (int i = 0; i < n; ++i) {
    const float rate = DrawReal(random, ranges.rateRange);
    instance.shorteningRate[i] = rate;
    const float baseTime = DrawReal(random, ranges.baseTimeRange);
    instance.baseTime[i] = baseTime;
    writes.push_back({JobFieldName(i + kMaxJobs), RateFieldText(rate, separator)});
    writes.push_back({JobFieldName(i), FormatNumber(baseTime, separator)});
  }
  return writes;
}

std::string RateFieldText(float rate, char32_t separator) {
  const double shown = StrToDouble(FormatNumber(rate, separator), separator);
  const double scaled = 100.0 * shown;
  return FormatNumber(scaled, separator);
}

std::vector<MenuCheck> FormShowPresetChecks() {
  return {{"par1", true}, {"par2", false}, {"par3", false}};
}

std::vector<MenuCheck> ParClickRule(int preset, InstanceRanges& ranges) {
  if (preset < 1 || preset > static_cast<int>(kInstancePresets.size())) {
    throw std::invalid_argument("preset number out of 1..4");
  }
  std::vector<MenuCheck> checks;
  for (int k = 1; k <= static_cast<int>(kInstancePresets.size()); ++k) {
    checks.push_back({std::string(kInstancePresets[k - 1].item), k == preset});
  }
  ranges = kInstancePresets[preset - 1].ranges;
  return checks;
}

}  // namespace sched
