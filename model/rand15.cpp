#include "model/rand15.h"

#include "model/extended_precision.h"

namespace sched {

std::int64_t DrawInteger(Rand15& source, std::int64_t span, std::int64_t base) {
  return ScaleInteger(source.rand15(), span, base);
}

float ScaleReal(std::int32_t r, std::int32_t range) {
  // r*range fits in 47 bits: exact as an integer and as an extended value;
  // division by 2^15 is exact, so the float rounding is the only one.
  const std::int64_t product = static_cast<std::int64_t>(r) * range;
  return static_cast<float>(static_cast<Extended>(product) / 32768.0L);
}

float ScaleReal(std::int32_t r, float range) {
  const Extended product = static_cast<Extended>(r) * static_cast<Extended>(range);  // 15 x 24 bits: exact
  return static_cast<float>(product / 32768.0L);
}

float DrawReal(Rand15& source, std::int32_t range) { return ScaleReal(source.rand15(), range); }
float DrawReal(Rand15& source, float range) { return ScaleReal(source.rand15(), range); }

}  // namespace sched
