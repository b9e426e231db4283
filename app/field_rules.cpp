/*
 * Implements the field rules by first converting the text and then judging the stored value.
 * Parameter fields use StrToInt and the acceptance and correction functions of the GA settings
 * rules. Job fields use StrToFloat and store through StoreAsFloat. The extended-precision rules
 * reset the x87 unit after parsing and before comparing or multiplying. Every write a rule wants
 * goes into the returned FieldWrites, which the window applies in order.
 */
#include "app/field_rules.h"

#include "model/errors.h"
#include "model/extended_precision.h"
#include "app/conversions.h"
#include "app/ga_settings_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sched {
namespace {

// The factor is the double value nearest 0.01, used in extended products;
// its small excess over the decimal is part of the rule.
constexpr Extended kRateFactor = static_cast<Extended>(0.01);

// The rules below that compute in extended precision first put the x87 unit
// into its expected state: a library loaded by the window may have changed it.

// An extended value stored into a float: one rounding; a result beyond the
// float range is an overflow error, not an infinity.
float StoreAsFloat(Extended value) {
  // A value past the largest float rounds to infinity here. That infinity is turned into the
  // overflow error before any member is assigned, so nothing changes.
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) throw FloatOverflowError();
  return stored;
}

// k counts from 1, so k - 1 indexes the job arrays and k - 1 + kMaxJobs names the matching b
// field.
void CheckJobFieldNumber(int k) {
  if (k < 1 || k > kMaxJobs) throw std::invalid_argument("job field number out of 1..20");
}

// The crossover pair a new job count restores.
void ResetCrossover(GaSettings& settings, std::int32_t jobCount) {
  // Integer halves of the job count: 10 jobs give 4 and 6, and 7 jobs give 2 and 4.
  const CrossoverPair pair = CrossoverReset(jobCount);
  settings.pmxFrom = pair.from;
  settings.pmxTo = pair.to;
}

}  // namespace

FieldWrites PopulationSizeChangeRule(std::string_view text, GaSettings& settings) {
  // No range check is made here; the correction to 5000 happens only in PopulationSizeRule when
  // the field is left.
  settings.populationSize = StrToInt(text);
  return {};
}

FieldWrites PopulationSizeRule(std::string_view text, GaSettings& settings) {
  settings.populationSize = StrToInt(text);
  // For example, "30" is first stored as 30, then corrected to 5000, which is stored and written
  // into "los".
  const std::int32_t kept = PopulationSizeValue(settings.populationSize);
  if (kept == settings.populationSize) return {};
  settings.populationSize = kept;
  return {{FieldId::los, IntToStr(kept)}};
}

FieldWrites GenerationCountRule(std::string_view text, GaSettings& settings) {
  settings.generationCount = StrToInt(text);
  const std::int32_t kept = GenerationCountValue(settings.generationCount);
  if (kept == settings.generationCount) return {};
  settings.generationCount = kept;
  return {{FieldId::lpokolen, IntToStr(kept)}};
}

FieldWrites ParentPoolRule(std::string_view text, GaSettings& settings) {
  settings.parentPoolSize = StrToInt(text);
  // The pool is judged against the populationSize in force. With 100 the limit is just over 20, so
  // 20 is taken and 21 becomes 20.
  if (ParentPoolTaken(settings.parentPoolSize, settings.populationSize)) return {};
  const std::int32_t kept = ParentPoolValue(settings.parentPoolSize, settings.populationSize);
  settings.parentPoolSize = kept;
  return {{FieldId::prodzicielska, IntToStr(kept)}};
}

FieldWrites CrossoverStartRule(std::string_view text, GaSettings& settings, std::int32_t jobCount) {
  // The end in force is kept so that a start equal to it can be refused.
  const std::int32_t previousTo = settings.pmxTo;
  settings.pmxFrom = StrToInt(text);
  const bool taken = CrossoverStartTaken(settings.pmxFrom, previousTo, jobCount);
  const CrossoverPair kept = CrossoverStartValue(settings.pmxFrom, previousTo, jobCount);
  settings.pmxFrom = kept.from;
  settings.pmxTo = kept.to;
  // For 10 jobs with the end at 6, the text "3" is taken and only pmx2 gets "5". The text "8"
  // exceeds 7, so the pair resets to 4 and 6 and both fields are written.
  if (taken) return {{FieldId::pmx2, IntToStr(settings.pmxTo)}};
  return {{FieldId::pmx1, IntToStr(settings.pmxFrom)}, {FieldId::pmx2, IntToStr(settings.pmxTo)}};
}

FieldWrites CrossoverEndRule(std::string_view text, GaSettings& settings, std::int32_t jobCount) {
  settings.pmxTo = StrToInt(text);
  const bool taken = CrossoverEndTaken(settings.pmxTo, settings.pmxFrom, jobCount);
  const CrossoverPair kept = CrossoverEndValue(settings.pmxTo, settings.pmxFrom, jobCount);
  settings.pmxFrom = kept.from;
  settings.pmxTo = kept.to;
  // When the end is taken, only the start is rewritten, because pmx2 already shows the typed
  // number.
  if (taken) return {{FieldId::pmx1, IntToStr(settings.pmxFrom)}};
  return {{FieldId::pmx2, IntToStr(settings.pmxTo)}, {FieldId::pmx1, IntToStr(settings.pmxFrom)}};
}

FieldWrites MutationChanceRule(std::string_view text, GaSettings& settings) {
  // Any int32 is stored without a range check.
  settings.mutationPerMille = StrToInt(text);
  return {};
}

FieldWrites BaseTimeFieldRule(int k, std::string_view text, JobInstance& instance, char32_t separator) {
  CheckJobFieldNumber(k);
  const Extended x = StrToFloat(text, separator);
  EnsureExtendedPrecisionFpu();
  // Zero, negatives and "-0" all fail this test. "100" is then only shown in the field, while
  // baseTime[k-1] keeps its earlier value.
  if (x > 0) {
    instance.baseTime[k - 1] = StoreAsFloat(x);
    return {};
  }
  return {{JobFieldId(k - 1), "100"}};
}

FieldWrites RateFieldRule(int k, std::string_view text, JobInstance& instance, char32_t separator) {
  CheckJobFieldNumber(k);
  const Extended x = StrToFloat(text, separator);
  EnsureExtendedPrecisionFpu();
  // Negative rates are taken. Under this rule, "50" stores about 0.5 and "100" answers "EE" in
  // b-field k, so k = 3 writes into b3.
  if (x < 100) {
    instance.shorteningRate[k - 1] = StoreAsFloat(x * kRateFactor);
    return {};
  }
  return {{JobFieldId(k - 1 + kMaxJobs), "EE"}};
}

FieldWrites JobCountRule(std::string_view text, JobInstance& instance, GaSettings& settings) {
  // A text that is no integer throws here, before any write or crossover reset.
  const std::int32_t count = StrToInt(text);
  FieldWrites writes;
  if (count >= kMinJobs && count <= kMaxJobs) {
    instance.jobCount = count;
  } else {
    writes.push_back({FieldId::MaskEdit1, "10"});
  }
  // The reset uses the count in force. For example, "25" with 12 jobs writes "10" into the field,
  // yet it keeps 12 and gives the pair 5, 7.
  ResetCrossover(settings, instance.jobCount);
  writes.push_back({FieldId::pmx2, IntToStr(settings.pmxTo)});
  writes.push_back({FieldId::pmx1, IntToStr(settings.pmxFrom)});
  return writes;
}

FieldWrites RandomInstanceRule(JobInstance& instance, const InstanceRanges& ranges, Rand15& random,
                               char32_t separator) {
  // Clamping keeps the loop inside the 20-entry job arrays whatever jobCount holds.
  const int n = std::clamp<std::int32_t>(instance.jobCount, 0, kMaxJobs);
  EnsureExtendedPrecisionFpu();
  FieldWrites writes;
  for (int i = 0; i < n; ++i) {
    // The rate is drawn before the base time for each job; swapping the draws would give a
    // different instance from the same random state.
    const float rate = DrawReal(random, ranges.rateRange);
    instance.shorteningRate[i] = rate;
    const float baseTime = DrawReal(random, ranges.baseTimeRange);
    instance.baseTime[i] = baseTime;
    writes.push_back({JobFieldId(i + kMaxJobs), RateFieldText(rate, separator)});
    writes.push_back({JobFieldId(i), FormatNumber(baseTime, separator)});
  }
  return writes;
}

std::string RateFieldText(float rate, char32_t separator) {
  // The rate's 15-digit text, read back as a double and scaled to hundredths.
  const double shown = StrToDouble(FormatNumber(rate, separator), separator);
  // The product is taken in double from the read-back text, not from the float, so the shown value
  // follows that text.
  const double scaled = 100.0 * shown;
  return FormatNumber(scaled, separator);
}

std::vector<MenuCheck> StartPresetChecks() {
  // par4 is left out, so its check mark is not touched.
  return {{PresetId::par1, true}, {PresetId::par2, false}, {PresetId::par3, false}};
}

std::vector<MenuCheck> PresetRule(PresetId preset, InstanceRanges& ranges) {
  std::vector<MenuCheck> checks;
  // PresetId values serve as indices into kInstancePresets. Each item's check is set, and only the
  // chosen item is true.
  for (int k = 0; k < static_cast<int>(kInstancePresets.size()); ++k) {
    const auto item = static_cast<PresetId>(k);
    checks.push_back({item, item == preset});
  }
  ranges = kInstancePresets[static_cast<std::size_t>(preset)].ranges;
  return checks;
}

}  // namespace sched
