/*
 * Builds the compiled-in instance, the identity order and order resets. Only the first jobCount
 * entries of an order are read, so ResetJobOrders touches just those.
 */
#include "model/job_instance.h"

#include <numeric>

namespace sched {

JobInstance DefaultJobInstance() {
  JobInstance instance;
  instance.jobCount = 10;
  // Twenty jobs are filled although jobCount is 10, so raising jobCount to 20 uses them. Entries
  // 20 and above stay 0.
  instance.baseTime = {380, 320, 430, 650, 350, 442, 450, 620, 500, 450,
                       430, 380, 320, 230, 350, 450, 642, 150, 220, 300};
  instance.shorteningRate = {0.06f, 0.02f, 0.045f, 0.03f, 0.03f, 0.056f, 0.08654f, 0.006f, 0.06456f, 0.04f,
                             0.08f, 0.06f, 0.02f,  0.025f, 0.03f, 0.03f, 0.016f,  0.08654f, 0.006f, 0.05456f};
  return instance;
}

JobOrder IdentityOrder() {
  JobOrder order;
  std::iota(order.begin(), order.end(), std::int16_t{0});
  return order;
}

// Requires jobCount <= kJobCapacity: the loop writes entries 0 .. jobCount-1 and no others.
void ResetJobOrders(std::int32_t jobCount, JobOrder& candidateOrder, JobOrder& bestOrder) {
  for (std::int16_t i = 0; i < jobCount; ++i) {
    candidateOrder[i] = i;
    bestOrder[i] = i;
  }
}

}  // namespace sched
