// The entry point of the GoogleTest programs that also run under a Polish
// locale. Like the window's toolkit at start, it takes the process locale
// from the environment (LANG, LC_ALL), so that the C library's number
// functions follow it, as they do in the window.

#include "tests/locale_check.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (!sched::RequestedLocaleInForce()) return 1;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
