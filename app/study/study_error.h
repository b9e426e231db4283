#pragma once
// What a study refuses: a study file or a results file that cannot be used,
// a setting the window's fields would not take, runs that do not fit
// together. The message names the file or the item and says what is wrong.

#include "model/errors.h"

namespace sched {

class StudyError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace sched
