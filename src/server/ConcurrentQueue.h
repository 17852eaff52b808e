/*
 * Guards a deque with a mutex so that threads can share it, and hands out elements by value, never
 * by reference. Each call is atomic only by itself: between Count and Dequeue another thread may
 * take the last element, so a consumer must be ready for the exception.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace nestvale {

/// A first-in-first-out queue whose every operation holds its own private lock.
template <typename T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;

    // The mutex makes the queue neither copyable nor movable. Returning it works because the
    // temporary is built directly in the caller's object.
    static ConcurrentQueue InitFromArray(const std::vector<T>& sequence) { return ConcurrentQueue(sequence); }

    std::size_t Count() const {
        const std::lock_guard lock(syncLock);
        return queue.size();
    }

    /// Throws when the queue is empty.
    T Peek() const {
        const std::lock_guard lock(syncLock);
        RequireHead();
        return queue.front();
    }

    void Enqueue(T element) {
        const std::lock_guard lock(syncLock);
        queue.push_back(std::move(element));
    }

    /// Throws when the queue is empty.
    T Dequeue() {
        const std::lock_guard lock(syncLock);
        RequireHead();
        T head = std::move(queue.front());
        queue.pop_front();
        return head;
    }

    void Clear() {
        const std::lock_guard lock(syncLock);
        queue.clear();
    }

    std::vector<T> CopyToArray() const {
        const std::lock_guard lock(syncLock);
        return {queue.begin(), queue.end()};
    }

private:
    explicit ConcurrentQueue(const std::vector<T>& sequence) : queue(sequence.begin(), sequence.end()) {}

    // Takes no lock: Peek and Dequeue already hold `syncLock`, which is not recursive.
    void RequireHead() const {
        if (queue.empty()) throw std::out_of_range("The queue is empty");
    }

    mutable std::mutex syncLock;
    std::deque<T> queue;
};

}  // namespace nestvale
