#pragma once

#include <mutex>
#include <utility>

#include "engine/Event.h"

namespace nestvale {

/// An Event that any thread may change or raise. A raise works on the list as it was at its start, outside the lock.
template <typename... Args>
class SharedEvent {
public:
    void operator+=(Callback<Args...> handler) {
        const std::lock_guard lock(mutex);
        event += std::move(handler);
    }

    void operator-=(const Callback<Args...>& handler) {
        const std::lock_guard lock(mutex);
        event -= handler;
    }

    bool IsEmpty() const { return Copy().IsEmpty(); }
    void operator()(Args... args) const { Copy()(args...); }

private:
    Event<Args...> Copy() const {
        const std::lock_guard lock(mutex);
        return event;
    }

    mutable std::mutex mutex;
    Event<Args...> event;
};

}  // namespace nestvale
