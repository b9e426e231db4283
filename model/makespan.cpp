/*
 * The three VariantMakespanOf overloads, one per index width, each instantiate the variant
 * template out of line. MakespanOfOrder and MakespanOfIndividual evaluate the first jobCount
 * entries through MakespanOfSequence, which hands any non-base kind back to these overloads.
 */
#include "model/makespan.h"

#include "model/variant_makespan.h"

namespace sched {

float VariantMakespanOf(const JobInstance& instance, const std::int8_t* order, int n) {
  return VariantMakespanOfSequence(instance, order, n);
}
float VariantMakespanOf(const JobInstance& instance, const std::int16_t* order, int n) {
  return VariantMakespanOfSequence(instance, order, n);
}
float VariantMakespanOf(const JobInstance& instance, const std::int32_t* order, int n) {
  return VariantMakespanOfSequence(instance, order, n);
}

float MakespanOfOrder(const JobInstance& instance, const JobOrder& order) {
  return MakespanOfSequence(instance, order.data(), instance.jobCount);
}

float MakespanOfIndividual(const JobInstance& instance, const Individual& individual) {
  // Individual's genes are int8, so this uses the int8 overload when the instance is of a variant
  // kind.
  return MakespanOfSequence(instance, individual.genes.data(), instance.jobCount);
}

}  // namespace sched
