// The population's record storage: refused before allocating when it cannot
// fit.

#include "solvers/population.h"

#include "model/errors.h"

#include <gtest/gtest.h>

#include <climits>

namespace sched {
namespace {

TEST(ObtainPopulation, RefusedBeforeAllocatingWhenItCannotFit) {
  EXPECT_THROW(ObtainPopulation(INT32_MAX, 24u * 1024 * 1024 * 1024), OutOfMemoryError);
  EXPECT_THROW(ObtainPopulation(1000, PopulationBytes(1000) - 1), OutOfMemoryError);
  EXPECT_EQ(ObtainPopulation(1000, PopulationBytes(1000)).size(), 1000);
  try {
    ObtainPopulation(1000, 0);
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Out of memory");
  }
}

}  // namespace
}  // namespace sched
