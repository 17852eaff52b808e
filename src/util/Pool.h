#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace nestvale {

/// An element type of a Pool that clears its state when it is returned.
template <typename T>
concept Poolable = requires(T object) {
    object.Reset();
};

/// Keeps objects for reuse, first in, first out. It takes no lock.
template <typename T>
class Pool {
public:
    explicit Pool(std::size_t initialCapacity = 16, int max = std::numeric_limits<int>::max()) : max(max) {
        freeObjects.reserve(initialCapacity);
    }

    static std::shared_ptr<T> newObject() { return std::make_shared<T>(); }

    /// The oldest free object, or else a new one.
    std::shared_ptr<T> Obtain() {
        if (freeObjects.empty()) return newObject();
        std::shared_ptr<T> object = std::move(freeObjects.front());
        freeObjects.erase(freeObjects.begin());
        return object;
    }

    /// Return each object once at most.
    void Free(const std::shared_ptr<T>& object) {
        if (!object) throw std::invalid_argument("object cannot be null.");
        if (GetFree() < max) freeObjects.push_back(object);
        peak = std::max(peak, GetFree());
        if constexpr (Poolable<T>) object->Reset();
    }

    /// Skips null entries.
    void FreeAll(const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& object : objects) {
            if (object) Free(object);
        }
    }

    void Clear() { freeObjects.clear(); }
    int GetFree() const { return static_cast<int>(freeObjects.size()); }

    /// The most free objects that it keeps, and the most that it has held.
    const int max;
    int peak = 0;

private:
    std::vector<std::shared_ptr<T>> freeObjects;
};

}  // namespace nestvale
