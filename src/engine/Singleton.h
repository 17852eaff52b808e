#pragma once

#include <memory>
#include <utility>

#include "engine/Ref.h"

namespace nestvale {

/// Base of a manager that is made on first use and dropped at a restart. Callbacks bound to a dropped manager are
/// skipped. Main thread only; the constructor of T must not ask for the instance.
template <typename T>
class Singleton : public Tracked {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& GetInstance() {
        if (!current) current = std::make_shared<T>();
        return *current;
    }

    /// The instance if there is one; never makes it.
    static T* FindInstance() { return current.get(); }

    static void ClearInstance() {
        if (const auto dropped = std::exchange(current, nullptr)) dropped->Singleton::EndLifetime();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::shared_ptr<T> current;
};

}  // namespace nestvale
