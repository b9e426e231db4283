#pragma once
// The study editor's fields for the family of its random instances: the
// kind chosen and its parameters as typed (fractions of the instance's total
// base time Σa; "0,5" or "0.5"), and the parameters they give.
//
// Only the parameters the kind takes are read: release times read
// releaseSpread, the bounded kinds shorteningStart and shorteningEnd, both
// kinds all three; an empty field gives no value (the family's default).
// Whether the values fit the kind (a missing release spread, d above D, a
// fraction out of range) is the study's check, as for a study file.

#include "app/study/instance_families.h"
#include "model/job_instance.h"

#include <optional>
#include <string>

namespace sched {

struct FamilyTexts {
  InstanceKind kind = InstanceKind::base;
  std::string releaseSpread;
  std::string shorteningStart;
  std::string shorteningEnd;
  bool correlated = false;
  bool operator==(const FamilyTexts&) const = default;
};

// The parameters of a study's "family" object.
using FamilyParameters = InstanceFamily;

// Throws StudyError naming the field ("family.releaseSpread: ...") for a
// text the kind reads that is not a number.
FamilyParameters FamilyOfTexts(const FamilyTexts& texts);

// The fields showing `family`: each value as the shortest decimal that reads
// back to it, with `separator`; an absent value as an empty field.
FamilyTexts TextsOfFamily(const FamilyParameters& family, char separator = '.');

}  // namespace sched
