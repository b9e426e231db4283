/*
 * Reads the x87 control word with fnstcw. EnsureExtendedPrecisionFpu sets the precision field to
 * extended, the rounding field to nearest and the six exception-mask bits, keeps every other bit,
 * and loads the result with fldcw. FpuInExtendedPrecision checks only the precision and rounding
 * fields.
 */
#include "model/extended_precision.h"

#include <cstdint>

namespace sched {
namespace {

constexpr std::uint16_t kPrecisionMask = 0x0300;  // bits 8-9: precision control
constexpr std::uint16_t kExtended = 0x0300;       // 64-bit significand
constexpr std::uint16_t kRoundingMask = 0x0C00;   // bits 10-11: rounding control (00 = nearest)
constexpr std::uint16_t kExceptionMasks = 0x003F;

std::uint16_t ReadControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace

void EnsureExtendedPrecisionFpu() {
  std::uint16_t word = ReadControlWord();
  const std::uint16_t wanted =
      static_cast<std::uint16_t>((word & ~(kPrecisionMask | kRoundingMask)) | kExtended | kExceptionMasks);
  // Loads the control word only when it differs, leaving an already correct word untouched.
  if (wanted != word) {
    asm volatile("fldcw %0" : : "m"(wanted));
  }
}

bool FpuInExtendedPrecision() {
  const std::uint16_t word = ReadControlWord();
  return (word & kPrecisionMask) == kExtended && (word & kRoundingMask) == 0;
}

}  // namespace sched
