#include "app/program_state.h"

namespace sched {

ProgramState programState;

}  // namespace sched
