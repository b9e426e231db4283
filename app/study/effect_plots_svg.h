#pragma once
// The plots of a grid's setting effects (setting_effects.h) as SVG text,
// with no toolkit, for the HTML report and the study window:
//
// - main effects: one panel per factor, its values evenly along the x axis,
//   the mean value there on a y axis all panels share, the grand mean dashed;
// - interactions: one panel per pair of factors, the first's values along x,
//   one line per value of the second (its legend in the panel);
// - parallel coordinates: one vertical axis per factor (its values evenly)
//   and a last one for the value, each configuration a line across them,
//   coloured from blue (the least value) to red (the largest), with a scale.
//
// `valueName` names the value on the axes ("mean gap %"). Numbers are written
// with std::to_chars, texts escaped for XML, and elements carry classes for
// styling and checking: "panel" (data-setting: the setting's key),
// "effect-line", "interaction-line" (data-level: the second factor's value),
// "configuration-line" (data-value), "axis", "label".

#include "app/study/setting_effects.h"

#include <span>
#include <string>
#include <string_view>

namespace sched {

// Whole SVG documents (UTF-8, with an XML declaration).
std::string MainEffectsSvg(const SettingEffects& effects, std::string_view valueName);
// Needs two factors at least (else std::invalid_argument).
std::string InteractionsSvg(const SettingEffects& effects, std::string_view valueName);
// Configurations and their values, one each, at least one configuration
// (else std::invalid_argument); non-finite values are drawn grey at the
// bottom of the value axis.
std::string ParallelCoordinatesSvg(std::span<const GaSettings> configurations, std::span<const double> values,
                                   std::string_view valueName);

// "population", with the unit if it has one: "mutation (‰)".
std::string FactorTitle(const EffectFactor& factor);

}  // namespace sched
