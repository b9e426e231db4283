/*
 * Adds --alpha to a command, parsing its text with std::from_chars so a dot is the separator under
 * any process locale.
 */
#include "cli/alpha_option.h"

#include <charconv>
#include <string>

namespace sched::cli {

void AddAlphaOption(CLI::App& command, std::shared_ptr<double> alpha, const char* help) {
  command
      .add_option_function<std::string>(
          "--alpha",
          [alpha](const std::string& text) {
            double value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Trailing text, parse errors, 0, 1 and NaN are all refused, since NaN fails every
            // comparison inside !(...).
            if (error != std::errc() || end != text.data() + text.size() || !(value > 0 && value < 1)) {
              throw CLI::ValidationError("--alpha", "'" + text + "' is no number between 0 and 1");
            }
            *alpha = value;
          },
          help)
      ->type_name("A");
}

}  // namespace sched::cli
