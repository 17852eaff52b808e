#pragma once

#include <algorithm>
#include <vector>

namespace nestvale::skeleton {

/// The shape of the way from one key to the next.
enum class KeyEase { Linear, In, Out, InOut, Step };

/// How far a value has come when `progress` (0 to 1) of the time between two keys has passed.
float Shape(KeyEase ease, float progress);

/// The keyed values of one property of one bone or slot. It has at least one key, and its keys rise in time.
template <typename Value>
struct Timeline {
    struct Key {
        float time = 0;
        Value value{};
        KeyEase ease = KeyEase::Linear;
    };

    std::size_t target = 0;  ///< the index of the bone or slot
    std::vector<Key> keys;

    /// The value between the keys around `time`.
    Value Blend(float time) const {
        const auto next = FirstAfter(time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return last.value +
               (next->value - last.value) * Shape(last.ease, (time - last.time) / (next->time - last.time));
    }

    /// The value of the last key up to `time`.
    Value Hold(float time) const {
        const auto next = FirstAfter(time);
        return next == keys.begin() ? next->value : std::prev(next)->value;
    }

private:
    auto FirstAfter(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

}  // namespace nestvale::skeleton
