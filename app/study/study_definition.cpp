/*
 * Gives the study's value types their equality, and expands integer lists, ranges and
 * configuration grids into concrete values. ExpandValues turns a list or a range into a checked
 * vector of 32-bit values. ExpandConfigurations calls it once per grid member, multiplies the
 * counts under a bound, and walks every combination with an odometer. Each value is set through
 * the settings table so that followers take their values from their leaders.
 */
#include "app/study/study_definition.h"

#include "app/ga_settings_table.h"

#include "app/study/study_error.h"

#include <algorithm>
#include <limits>

namespace sched {

namespace {

// Compares only the first jobCount entries of each array. Release times and the shortening window
// are compared only when the kind uses them, so values left in unused slots cannot make two equal
// instances differ.
bool SameJobs(const JobInstance& a, const JobInstance& b) {
  if (a.jobCount != b.jobCount) return false;
  // The clamp keeps the compared span between 0 and kMaxInstanceJobs entries whatever jobCount
  // holds.
  const int n = std::clamp<std::int32_t>(a.jobCount, 0, kMaxInstanceJobs);
  const bool releases = HasReleaseTimes(a.kind);
  const bool window = HasBoundedShortening(a.kind);
  // Both flags come from a's kind alone. They hold for b as well only because kind equality is
  // required first in the same && chain.
  return a.kind == b.kind && std::equal(a.baseTime.begin(), a.baseTime.begin() + n, b.baseTime.begin()) &&
         std::equal(a.shorteningRate.begin(), a.shorteningRate.begin() + n, b.shorteningRate.begin()) &&
         (!releases || std::equal(a.releaseTime.begin(), a.releaseTime.begin() + n, b.releaseTime.begin())) &&
         (!window || (a.shorteningStart == b.shorteningStart && a.shorteningEnd == b.shorteningEnd));
}

}  // namespace

bool InlineInstance::operator==(const InlineInstance& other) const {
  return name == other.name && SameJobs(instance, other.instance);
}

bool RandomInstances::operator==(const RandomInstances& other) const {
  return jobCounts == other.jobCounts && count == other.count && preset == other.preset &&
         ranges.baseTimeRange == other.ranges.baseTimeRange && ranges.rateRange == other.ranges.rateRange &&
         seed == other.seed && family == other.family;
}

bool StudyDefinition::operator==(const StudyDefinition& other) const {
  return name == other.name && seed == other.seed && replicates == other.replicates &&
         methods == other.methods && configurations == other.configurations && instances == other.instances &&
         recordGenerations == other.recordGenerations;
}

std::vector<std::int32_t> ExpandValues(const IntegerValues& values, const std::string& what, std::size_t limit) {
  if (const auto* list = std::get_if<std::vector<std::int32_t>>(&values)) {
    if (list->empty()) throw StudyError({.kind = ContentRefusal::Kind::emptyValueList, .at = what});
    // A list over limit is refused by the same refusal as a range with too many values.
    if (list->size() > limit) {
      throw StudyError(
          {.kind = ContentRefusal::Kind::tooManyValues32, .at = what, .high = static_cast<std::int64_t>(limit)});
    }
    return *list;
  }
  const IntegerRange& range = std::get<IntegerRange>(values);
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  // The checks run in this order: step, then direction, then the 32-bit bounds. A range with from
  // equal to to gives one value.
  if (range.step < 1) throw StudyError(what + ": the range's step must be at least 1");
  if (range.from > range.to) throw StudyError(what + ": the range's \"from\" lies above its \"to\"");
  if (range.from < kLow || range.to > kHigh) throw StudyError(what + ": the range leaves the 32-bit integers");
  // to - from is not negative after the checks above. For example, from 10, to 100, step 25 gives
  // 90 / 25 + 1 = 4 values: 10, 35, 60 and 85. The value 100 is not reached.
  const std::uint64_t count = static_cast<std::uint64_t>(range.to - range.from) / range.step + 1;
  if (count > limit) {
    throw StudyError(
        {.kind = ContentRefusal::Kind::tooManyValues32, .at = what, .high = static_cast<std::int64_t>(limit)});
  }
  std::vector<std::int32_t> expanded;
  expanded.reserve(count);
  // Every v lies between from and to, and both lie within the 32-bit bounds, so the cast keeps the
  // value.
  for (std::int64_t v = range.from; v <= range.to; v += range.step) expanded.push_back(static_cast<std::int32_t>(v));
  return expanded;
}

std::vector<GaSettings> ExpandConfigurations(const ConfigurationSpace& space) {
  // This bound applies both to a list's length and to a grid's product.
  constexpr std::uint64_t kMaxConfigurations = 100000;
  if (const auto* list = std::get_if<std::vector<GaSettings>>(&space)) {
    if (list->empty()) throw StudyError("configurations: the list is empty");
    if (list->size() > kMaxConfigurations) {
      throw StudyError({.kind = ContentRefusal::Kind::listTooLarge,
                        .low = static_cast<std::int64_t>(list->size()),
                        .high = kMaxConfigurations});
    }
    return *list;
  }
  const ConfigurationGrid& grid = std::get<ConfigurationGrid>(space);
  struct Varied {
    const GaSettingRow* row;
    std::vector<std::int32_t> values;
  };
  std::vector<Varied> varied;
  for (const GridMember& member : kGridMembers) {
    // Each member's row is looked up by its key, and its values are expanded under that key. An
    // empty or oversized member is refused here, before the product is taken.
    varied.push_back({GaSettingRowOf(member.key), ExpandValues(grid.*member.values, std::string(member.key))});
  }
  // Multiplied one setting at a time and refused as soon as the product
  // passes the bound, so that long ranges cannot overflow it.
  std::uint64_t total = 1;
  for (const Varied& v : varied) {
    // No member has zero values, since ExpandValues refuses empty ones. For example, 3 population
    // sizes and 4 mutation rates, with every other member at one value, give a total of 12.
    total *= v.values.size();
    if (total > kMaxConfigurations) {
      throw StudyError({.kind = ContentRefusal::Kind::gridTooLarge, .high = kMaxConfigurations});
    }
  }
  std::vector<GaSettings> configurations;
  configurations.reserve(total);
  // An odometer over the members' values, the last turning fastest.
  std::vector<std::size_t> at(varied.size(), 0);
  for (std::uint64_t k = 0; k < total; ++k) {
    GaSettings settings;
    // SetWithFollowers sets the leading row and any row that follows it, such as pmxTo from
    // pmxFrom.
    for (std::size_t i = 0; i < varied.size(); ++i) SetWithFollowers(settings, *varied[i].row, varied[i].values[at[i]]);
    configurations.push_back(settings);
    // Turns the odometer. The last index increments, and on wrapping it resets to 0 and carries
    // into the one before. With counts {2, 3} the indices go (0,0), (0,1), (0,2), (1,0). After the
    // last combination all indices wrap to 0 and k ends the loop.
    for (std::size_t i = varied.size(); i-- > 0;) {
      if (++at[i] < varied[i].values.size()) break;
      at[i] = 0;
    }
  }
  return configurations;
}

}  // namespace sched
