#include "model/makespan.h"

namespace sched {

float MakespanOfOrder(const JobInstance& instance, const JobOrder& order) {
  return MakespanOfSequence(instance, order.data(), instance.jobCount);
}

float MakespanOfIndividual(const JobInstance& instance, const Individual& individual) {
  return MakespanOfSequence(instance, individual.genes.data(), instance.jobCount);
}

}  // namespace sched
