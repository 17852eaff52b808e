#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>

namespace nestvale {

/// Tells, from any thread, whether a Tracked object is still there. An empty Lifetime belongs to nothing.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return alive && alive->load(std::memory_order_acquire); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<std::atomic<bool>> alive;
};

/// Base of whatever is held by Ref or owns callbacks: scene objects, components, managers. A copy is a new object
/// with a lifetime of its own.
class Tracked {
public:
    const Lifetime& GetLifetime() const { return lifetime; }
    bool IsAlive() const { return lifetime.IsAlive(); }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLifetime(); }

    /// For objects that are destroyed before their memory goes: handles and callbacks see the end at once.
    void EndLifetime() { lifetime.alive->store(false, std::memory_order_release); }

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowAbsentObject(bool wasSet);

/// A weak handle to a Tracked object. It tests false once the object is destroyed, and using it then throws.
/// T may be only forward-declared wherever the handle is merely stored, copied or tested.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), lifetime(object ? object->GetLifetime() : Lifetime()) {}
    Ref(T& object) : Ref(&object) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null once it is gone.
    T* Get() const { return lifetime.IsAlive() ? object : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) ThrowAbsentObject(object != nullptr);
        return *object;
    }

    /// The same object as another type, or an empty handle when it is not one.
    template <typename U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return lifetime; }

    /// A handle whose object is gone equals an empty one.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

}  // namespace nestvale
