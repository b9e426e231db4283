#pragma once
// A setting's values as a person types them in the study window's editor:
// a list "500, 750, 1000" (commas, semicolons or spaces between the values)
// or a range "0:50:25" (from:to:step, the step 1 when left out, "0:50").
// An empty text means "no values given".
//
// A choosing setting's values (an operator) are its keys in a list,
// "pmx, ox, cx", with the same separators; the key's case matters, as in
// the files.

#include "app/ga_settings_table.h"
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

// The choices of `row` named in `text`, as a list of row indices; nothing
// for an empty text. Throws StudyError naming the row's key for a word that
// is none of its keys: "crossover: \"ux\" is not one of pmx, pmx-drawn, ox, cx".
std::optional<IntegerValues> ParseChoicesText(const GaSettingRow& row, std::string_view text);

// The text ParseChoicesText reads back to the same values: "ox, cx".
std::string ChoicesText(const GaSettingRow& row, const IntegerValues& values);

}  // namespace sched
