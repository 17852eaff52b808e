#include "engine/Callback.h"

#include <atomic>
#include <cstdint>

namespace nestvale {

CallbackIdentity::Operation CallbackIdentity::NewOperation() {
    // The second word of a real pointer is zero or a small offset, so these never collide with one.
    static std::atomic<std::uintptr_t> count = 0;
    return OperationOf(std::array<std::uintptr_t, 2>{++count, UINTPTR_MAX});
}

}  // namespace nestvale
