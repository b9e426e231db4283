/*
 * Measures elapsed seconds on the steady clock and writes them as fixed six-decimal text.
 */
#include "app/computing_time.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sched {

double SecondsSince(ComputingClock::time_point start) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(ComputingClock::now() - start);
  // A negative count is clamped to 0; whole microseconds divided by 1e6 give the seconds.
  return static_cast<double>(std::max<std::chrono::microseconds::rep>(elapsed.count(), 0)) / 1e6;
}

double WholeMicroseconds(double seconds) {
  // The negated test also sends NaN to 0. For example, 0.0512344 becomes 0.051234.
  if (!(seconds > 0)) return 0;
  return std::round(seconds * 1e6) / 1e6;
}

std::string SecondsText(double seconds, char separator) {
  char text[400];  // room for any double in fixed form
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, WholeMicroseconds(seconds), std::chars_format::fixed, 6);
  if (error != std::errc()) return {};
  std::string result(text, end);
  // With ',' as separator, 0.051234 reads "0,051234"; a failed conversion gives an empty string.
  std::replace(result.begin(), result.end(), '.', separator);
  return result;
}

}  // namespace sched
