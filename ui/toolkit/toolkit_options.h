#pragma once
// The window toolkit's own command-line options (-platform, -style,
// -display, ...), which the toolkit takes out of the arguments when its
// application object starts. Knowing them lets the program read its own
// arguments before the toolkit starts, so that a mistake gets the usage
// message even where no display is (the toolkit would abort there).
//
// The list is a superset of what Qt 6 (its GUI, widgets and X11 parts) takes
// out, each with "-" or "--" and, for options with a value, the value as the
// next argument or joined with "=". A superset is safe: an option left here
// that the toolkit does not take is still refused once the toolkit runs.

#include <QStringList>

namespace sched {

// argv[1..argc) without the toolkit's options and their values.
QStringList WithoutToolkitOptions(int argc, const char* const* argv);

}  // namespace sched
