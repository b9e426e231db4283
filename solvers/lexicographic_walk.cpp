// Depth first over the job positions, the free jobs tried in increasing
// order: the leaves come in lexicographic order, the identity first. Each
// prefix's completion time is computed once and shared by all its orders. A
// prefix that leaves the float range keeps stepping on infinities (which
// never turn finite again), so its first order is the first to overflow, as
// in the literal search.

#include "solvers/lexicographic_walk.h"

#include "model/variant_makespan.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sched {

namespace {

constexpr std::uint64_t kPollOrders = 1u << 14;

// Steps: the KindSteps of the instance's kind.
template <typename Steps>
class Walker {
 public:
  Walker(const Steps& steps, std::uint64_t limit, RunControl* control, double progressFrom,
         double progressTo)
      : steps_(steps), n_(steps.instance.jobCount), limit_(limit), control_(control), progressFrom_(progressFrom),
        progressTo_(progressTo) {
    double orders = 1;
    for (int k = 2; k <= n_; ++k) orders *= k;
    share_ = std::min(orders, static_cast<double>(limit_));
  }

  WalkOutcome Run() {
    if (limit_ > 0) Visit(0, 0.0f);
    return outcome_;
  }

 private:
  void Visit(int position, float completion) {
    const std::uint32_t free = ((1u << n_) - 1) & ~used_;
    if (position == n_ - 1) {
      const int job = std::countr_zero(free);
      order_[position] = static_cast<std::int16_t>(job);
      Leaf(position == 0 ? steps_.First(job) : steps_.Step(completion, job));
      return;
    }
    for (std::uint32_t rest = free; rest != 0 && !stopped_; rest &= rest - 1) {
      const int job = std::countr_zero(rest);
      order_[position] = static_cast<std::int16_t>(job);
      used_ |= 1u << job;
      Visit(position + 1, position == 0 ? steps_.First(job) : steps_.Step(completion, job));
      used_ &= ~(1u << job);
    }
  }

  void Leaf(float value) {
    ++outcome_.orders;
    if (!std::isfinite(value)) {
      outcome_.overflowFound = true;
      stopped_ = true;
      return;
    }
    if (!outcome_.foundAny || value < outcome_.bestValue) {
      outcome_.foundAny = true;
      outcome_.bestValue = value;
      outcome_.bestOrder = order_;
    }
    if (outcome_.orders >= limit_) stopped_ = true;
    if (outcome_.orders % kPollOrders == 0) {
      CheckPoint(control_, progressFrom_ + (progressTo_ - progressFrom_) *
                                               std::min(1.0, static_cast<double>(outcome_.orders) / share_));
    }
  }

  const Steps steps_;
  const int n_;
  const std::uint64_t limit_;
  RunControl* const control_;
  const double progressFrom_, progressTo_;
  double share_;
  JobOrder order_{};
  std::uint32_t used_ = 0;
  bool stopped_ = false;
  WalkOutcome outcome_;
};

}  // namespace

WalkOutcome WalkFirstOrders(const JobInstance& instance, std::uint64_t limit, RunControl* control,
                            double progressFrom, double progressTo) {
  return WithKindSteps(instance, [&](const auto& steps) {
    return Walker(steps, limit, control, progressFrom, progressTo).Run();
  });
}

}  // namespace sched
