#pragma once
// A setting's values as a person types them in the study window's editor:
// a list "500, 750, 1000" (commas, semicolons or spaces between the values)
// or a range "0:50:25" (from:to:step, the step 1 when left out, "0:50").
// An empty text means "no values given".

#include "app/study/study_definition.h"

#include <optional>
#include <string>
#include <string_view>

namespace sched {

// Throws StudyError naming `what` for a text that is neither form, or a
// range that ExpandValues refuses.
std::optional<IntegerValues> ParseValuesText(std::string_view text, const std::string& what);

// The text ParseValuesText reads back to the same values.
std::string ValuesText(const IntegerValues& values);

}  // namespace sched
