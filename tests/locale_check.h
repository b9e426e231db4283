#pragma once
// The tests that read and write files run twice: as they are, and under a
// Polish locale (decimal comma), with LC_ALL=pl_PL.UTF-8 in their
// environment. This checks that such a run really has the Polish locale in
// force, so that it cannot pass because the locale was missing.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sched {

// False when LC_ALL asks for pl_PL and the C library does not write a
// decimal comma; says why on stderr.
inline bool RequestedLocaleInForce() {
  const char* requested = std::getenv("LC_ALL");
  if (requested == nullptr || std::strncmp(requested, "pl_PL", 5) != 0) return true;
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  if (std::strcmp(text, "0,5") == 0) return true;
  std::fprintf(stderr, "LC_ALL is %s, but the C library writes 0.5 as %s: the locale is missing\n", requested, text);
  return false;
}

}  // namespace sched
