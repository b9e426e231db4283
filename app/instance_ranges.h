#pragma once
// The ranges from which "losuj" draws a random instance, and the four presets
// of the menu "Opcje" > "Parametry" that set them. Base times are drawn from 0
// up to just below baseTimeRange, rates from 0 up to just below rateRange.

#include <array>
#include <cstdint>
#include <string_view>

namespace sched {

struct InstanceRanges {
  std::int32_t baseTimeRange = 1000;
  float rateRange = 0.1f;  // the float nearest 0.1

  bool operator==(const InstanceRanges&) const = default;
};

// The presets' menu items, in menu order; kInstancePresets is indexed by them.
enum class PresetId : std::uint8_t { par1, par2, par3, par4 };

struct InstancePreset {
  std::string_view item;     // menu item's object name
  std::string_view caption;  // menu item's text
  InstanceRanges ranges;
};

inline constexpr std::array<InstancePreset, 4> kInstancePresets{{
    {"par1", "a(0,500), b(0,0.1)", {500, 0.1f}},
    {"par2", "a(0,500), b(0,0.05)", {500, 0.05f}},
    {"par3", "a(0,100), b(0,0.01)", {100, 0.01f}},
    {"par4", "a(0,10), b(0,0.1)", {10, 0.1f}},
}};

}  // namespace sched
