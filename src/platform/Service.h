#pragma once

#include <memory>
#include <mutex>

namespace nestvale {

/// Base of an interface to one of the phone's services. `Interface::MakeDesktop()` makes the implementation that serves
/// unless a test has put in its own.
template <typename Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Current() {
        const std::lock_guard lock(mutex);
        if (!current) current = Interface::MakeDesktop();
        return *current;
    }

    /// Replaces the service; null brings back the desktop's, as new.
    static void Use(std::shared_ptr<Interface> service) {
        const std::lock_guard lock(mutex);
        current = std::move(service);
    }

private:
    static inline std::mutex mutex;
    static inline std::shared_ptr<Interface> current;
};

}  // namespace nestvale
