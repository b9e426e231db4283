#pragma once
// Pieces of SVG (and HTML) text written without a toolkit and without the
// process locale: coordinates with std::to_chars, texts escaped for XML.

#include <string>
#include <string_view>

namespace sched {

// `value` with `decimals` decimals and a dot; no "-0.00".
std::string FixedText(double value, int decimals);

// `text` with & < > " ' as entities.
std::string XmlEscaped(std::string_view text);

}  // namespace sched
