#pragma once
// The rules of the window's input fields, as functions of the field's text and
// of the state they change, passed in explicitly. Each returns the texts the
// window then writes, in order, as {field, text} pairs; the window only reads
// the field, calls the rule, and writes what it returns. A rule that throws
// has written nothing.
//
// Parameter fields (genetic algorithm settings): the text is converted by
// StrToInt and the value stored in its setting at once, before any check; a
// rejected value is then replaced by the field's correction, which is written
// back and stored too. A text that is no integer throws EConvertError and
// changes nothing.
//
// Job fields: the text is converted by StrToFloat; an accepted value is
// stored as a float, a rejected one is answered by a text ("100", "EE") while
// the job's value stays. A value that does not fit a float throws
// FloatOverflowError and changes nothing; a value too small for a float is
// stored as the nearest subnormal or zero without a complaint.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"
#include "app/field_id.h"
#include "app/instance_ranges.h"
#include "app/result_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

struct FieldText {
  FieldId field;
  std::string text;
  bool operator==(const FieldText&) const = default;
};
using FieldWrites = std::vector<FieldText>;

// Population size while typed ("los", on every change of its text):
// populationSize := the text. No check, no writes.
FieldWrites PopulationSizeChangeRule(std::string_view text, GaSettings& settings);

// Population size ("los" left): below 50 becomes 5000.
FieldWrites PopulationSizeRule(std::string_view text, GaSettings& settings);

// Generation count ("lpokolen" left): below 2 becomes 20.
FieldWrites GenerationCountRule(std::string_view text, GaSettings& settings);

// Parent pool ("prodzicielska" left): accepted when 10 <= pool <=
// populationSize * 0.2 (the product in extended precision, 0.2 being the
// double nearest it); otherwise the pool becomes that product truncated toward
// zero.
FieldWrites ParentPoolRule(std::string_view text, GaSettings& settings);

// Crossover start ("pmx1" left), n = jobCount: accepted when 0 <= from <= n-3
// and from differs from the current pmxTo, and then pmxTo := from + 2 is
// written into "pmx2"; otherwise the pair becomes n/2-1, n/2+1 and both fields
// are written.
FieldWrites CrossoverStartRule(std::string_view text, GaSettings& settings, std::int32_t jobCount);

// Crossover end ("pmx2" left), n = jobCount: accepted when 3 <= to <= n-1 and
// to differs from the current pmxFrom, and then pmxFrom := to - 2 is written
// into "pmx1"; otherwise the pair becomes n/2-1, n/2+1 and both fields are
// written.
FieldWrites CrossoverEndRule(std::string_view text, GaSettings& settings, std::int32_t jobCount);

// Mutation chance in per mille ("pmutacji" left): any integer is taken.
FieldWrites MutationChanceRule(std::string_view text, GaSettings& settings);

// Base-time field "ak" left (k = 1..20): x > 0 sets baseTime[k-1] to x
// rounded to float; otherwise "100" is written and the value stays.
FieldWrites BaseTimeFieldRule(int k, std::string_view text, JobInstance& instance,
                              char32_t separator = DecimalSeparator());

// Rate field "bk" left (k = 1..20), showing the rate times 100: x < 100 sets
// shorteningRate[k-1] to x * 0.01 (extended product, 0.01 being the double
// nearest it) rounded to float; otherwise "EE" is written and the value stays.
FieldWrites RateFieldRule(int k, std::string_view text, JobInstance& instance,
                          char32_t separator = DecimalSeparator());

// Job count ("MaskEdit1" left): 6..20 is taken, anything else writes "10" and
// keeps jobCount. Then, for the count in force, the crossover pair becomes
// n/2-1, n/2+1, written into "pmx2" and then "pmx1".
// The caller completes the handler after a normal return, also when the count
// was refused: ResetJobOrders for the shared orders, then the job fields'
// enabled states for the count in force (JobFieldEnabling). After an
// EConvertError it does neither.
FieldWrites JobCountRule(std::string_view text, JobInstance& instance, GaSettings& settings);

// Random instance ("losuj" clicked): for each job i < jobCount in turn, the rate is drawn first
// (DrawReal(rateRange)), then the base time (DrawReal(baseTimeRange)); then
// the b field shows 100 times the rate's 15-digit text read back as a double
// (the product rounded to double), and the a field the base time. Writes
// "b1", "a1", "b2", "a2", ...
FieldWrites RandomInstanceRule(JobInstance& instance, const InstanceRanges& ranges, Rand15& random,
                               char32_t separator = DecimalSeparator());

struct MenuCheck {
  PresetId item;
  bool checked;
  bool operator==(const MenuCheck&) const = default;
};

// Check marks set when the window is shown: "par1" checked, "par2" and "par3"
// unchecked; "par4" keeps the menu's own state (unchecked). The ranges are
// not touched.
std::vector<MenuCheck> StartPresetChecks();

// A preset chosen (par1..par4 clicked): its item checked, the other three unchecked, and the
// ranges set from kInstancePresets. No job value or field changes.
std::vector<MenuCheck> PresetRule(PresetId preset, InstanceRanges& ranges);

}  // namespace sched
