/*
 * Counts a wait down each frame and resumes the coroutine when it is over; a failure stored by the
 * promise is rethrown from Step.
 */
#include "engine/Routine.h"

namespace nestvale {

bool Wait::Pass(float deltaTime) {
    seconds -= deltaTime;
    return seconds <= 0 && (!condition || condition());
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::Step(float deltaTime) {
    if (IsDone() || !handle.promise().wait.Pass(deltaTime)) return;
    handle.resume();
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

}  // namespace nestvale
