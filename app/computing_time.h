#pragma once
// Computing times as the program's files, command line and result views give
// them (the main window's time labels keep their own formula): read from a
// monotonic clock (std::chrono::steady_clock), so never negative, rounded to
// the microsecond and written as a plain decimal with six decimals, such as
// "0.051234" or "0.000007". Being a fixed format, the text never uses an
// exponent and does not depend on the process locale.

#include <chrono>
#include <string>

namespace sched {

using ComputingClock = std::chrono::steady_clock;

// Seconds from `start` to now, rounded to the microsecond.
double SecondsSince(ComputingClock::time_point start);

// What measures a computation: SecondsSince, or a fixed time in tests.
using SecondsMeter = double (*)(ComputingClock::time_point start);

// `seconds` rounded to the microsecond (a negative value, from an older file, as 0).
double WholeMicroseconds(double seconds);

// Six decimals after `separator` ('.' in files, the window's symbol in views).
std::string SecondsText(double seconds, char separator = '.');

}  // namespace sched
