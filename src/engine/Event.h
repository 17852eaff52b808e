#pragma once

#include <algorithm>
#include <vector>

#include "engine/Callback.h"

namespace nestvale {

/// A list of handlers, raised in the order in which they were added. It is raised over a copy of the list, so a handler
/// may add or remove handlers, or destroy the object that holds the event. It takes no lock.
template <typename... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void operator+=(Handler handler) {
        std::erase_if(handlers, [](const Handler& old) { return !old; });
        if (handler) handlers.push_back(std::move(handler));
    }

    /// Removes the last handler that is equal to this one.
    void operator-=(const Handler& handler) {
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    void AddOnce(Handler handler) {
        if (!Contains(handler)) *this += std::move(handler);
    }

    /// Makes this the only handler.
    void Set(Handler handler) {
        Clear();
        *this += std::move(handler);
    }

    void Clear() { handlers.clear(); }

    bool Contains(const Handler& handler) const {
        return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
    }

    /// True when raising it would reach nobody.
    bool IsEmpty() const {
        return std::none_of(handlers.begin(), handlers.end(), [](const Handler& handler) { return bool(handler); });
    }

    void operator()(Args... args) const {
        const std::vector<Handler> raised = handlers;
        for (const Handler& handler : raised) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace nestvale
