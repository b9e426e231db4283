/*
 * Keeps one lazily filled slot per study instance. Get locks that instance's slot, computes the
 * references on the first call through Compute, and returns copies afterwards. Each slot has its
 * own mutex, so only callers on the same instance wait for one another.
 */
#include "app/study/instance_references.h"

#include "app/heuristic_run.h"
#include "model/errors.h"
#include "solvers/exhaustive_search.h"

#include <stdexcept>

namespace sched {

namespace {

InstanceReferences Compute(const JobInstance& instance, const StudyMethods& methods, MillisecondClock clock,
                           RunControl* control) {
  InstanceReferences references;
  // Each reference on its own: a heuristic that fails (a base time of 0)
  // leaves the optimum to be computed.
  if (methods.heuristic) {
    try {
      references.heuristic = ComputeHeuristic(instance).heuristicCmax;
    } catch (const FloatError& error) {
      references.heuristicError = error.what();
    }
  }
  // Without the optimum method, optimum stays empty and optimumOutOfReach stays false.
  if (methods.optimum) {
    try {
      JobOrder best = IdentityOrder();
      references.optimum = RunExhaustiveSearch(instance, best, clock, control).searchCmax;
    } catch (const FloatError& error) {
      references.optimumError = error.what();
    } catch (const std::length_error&) {
      references.optimumOutOfReach = true;
    }
  }
  return references;
}

}  // namespace

ReferenceCache::ReferenceCache(const ResolvedStudy& study, MillisecondClock clock) : study_(study), clock_(clock) {
  slots_.reserve(study.instances.size());
  // Slots are held through unique_ptr because a Slot holds a std::mutex, which cannot be moved or
  // copied into a vector of values.
  for (std::size_t i = 0; i < study.instances.size(); ++i) slots_.push_back(std::make_unique<Slot>());
}

InstanceReferences ReferenceCache::Get(std::size_t instance, RunControl* control) {
  // at() throws std::out_of_range for an index past the study's instances.
  Slot& slot = *slots_.at(instance);
  const std::lock_guard lock(slot.mutex);
  if (!slot.known) {
    // If the check point or Compute throws, known stays false and the guard releases the lock, so
    // the next caller computes the references again.
    CheckPoint(control, 0);
    slot.references = Compute(study_.instances[instance].instance, study_.methods, clock_, control);
    slot.known = true;
  }
  // The result is returned as a copy, so the caller keeps it after the lock is released.
  return slot.references;
}

}  // namespace sched
