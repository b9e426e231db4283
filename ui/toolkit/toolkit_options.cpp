/*
 * Removes the toolkit's options from a raw argument vector. It matches the name of each argument
 * that starts with a dash against two fixed lists, one of options taking a value and one of flags.
 * Every other argument, argv[0] aside, is kept in order and decoded as local 8-bit text.
 */
#include "ui/toolkit/toolkit_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace sched {

namespace {

// Options whose value is the next argument (or follows "=").
constexpr std::string_view kWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "visual",
    "qmljsdebugger", "graphicssystem", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button",
};
// Options without a value.
constexpr std::string_view kFlags[] = {
    "reverse", "testability", "widgetcount", "qdevel", "qdebug", "nograb", "dograb", "sync", "cmap",
};

bool Among(std::string_view name, const std::string_view* first, const std::string_view* last) {
  return std::find(first, last, name) != last;
}

}  // namespace

QStringList WithoutToolkitOptions(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    // Only an argument longer than one character that starts with a dash can be an option. A lone
    // "-" and "--" stay as ordinary arguments.
    if (argument.size() > 1 && argument[0] == '-' && argument != "--") {
      std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
      const std::size_t equals = name.find('=');
      const bool joined = equals != std::string_view::npos;
      // "-style=fusion" and "--style=fusion" both come down to the name style here.
      if (joined) name = name.substr(0, equals);
      if (Among(name, std::begin(kWithValue), std::end(kWithValue))) {
        // Skips the following argument as well. At the end of argv the extra step simply ends the
        // loop.
        if (!joined) ++i;  // the value
        continue;
      }
      // A flag written with "=" is not one of these flags, so "-sync=1" stays among the arguments.
      if (!joined && Among(name, std::begin(kFlags), std::end(kFlags))) continue;
    }
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  return arguments;
}

}  // namespace sched
