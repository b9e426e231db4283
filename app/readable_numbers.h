#pragma once
// Numbers as a person reads them in the views, where the window's format
// (FormatNumber, 15 significant digits) would show float noise such as
// "0,0599999986588955" or "3,42714850250767". The views keep the exact text
// beside each of these (in a tooltip, in copies and in files).
//
//   GapText     a percentage with two decimals ("3,43"); a value that is not
//               0 but would show as 0,00 keeps two significant digits
//               ("0,0043"), so that only an exact 0 reads as 0
//   ShortText   a float as the shortest decimal that reads back to it
//               ("0,06" for the rate held as 0.0599999986588955), plain
//               digits from 1e-4 up to below 1e15, otherwise d,ddE±x
//   RatioText   one notation for a column of small ratios: four significant
//               digits times a power of ten, "1,579E-4"; 0 is "0"
// All with the given decimal separator; none depends on the process locale.

#include "model/extended_precision.h"

#include <string>

namespace sched {

std::string GapText(Extended percent, char32_t separator);
std::string ShortText(float value, char32_t separator);
std::string RatioText(Extended value, char32_t separator);

// The number a readable or window-format text stands for, whatever the
// separator ("3,43", "1.579E-4", "-0,5"); nothing when the text is no
// number. For sorting a column by value.
bool ReadShownNumber(const std::string& text, double& value);

}  // namespace sched
