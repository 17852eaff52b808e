/*
 * Gives each Tracked object a fresh shared flag and raises the error for handles without a living
 * object.
 */
#include "engine/Ref.h"

#include <stdexcept>

namespace nestvale {

Tracked::Tracked() {
    lifetime.alive = std::make_shared<std::atomic<bool>>(true);
}

void ThrowAbsentObject(bool wasSet) {
    throw std::logic_error(wasSet ? "Use of an object that has been destroyed" : "Use of an object that is not there");
}

}  // namespace nestvale
