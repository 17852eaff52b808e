#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace nestvale {

/// A map that forgets the entries that were used longest ago, once their costs add up to more than its budget.
template <typename Key, typename Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget(budget) {}

    /// Null when it is not there. The result is good until the next Add.
    const Value* Find(const Key& key) {
        const auto found = places.find(key);
        if (found == places.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    /// For a key that Find has just missed.
    const Value& Add(const Key& key, Value value, std::size_t cost = 1) {
        for (spent += cost; spent > budget && !entries.empty(); entries.pop_back()) {
            spent -= entries.back().cost;
            places.erase(entries.back().key);
        }
        entries.push_front({key, std::move(value), cost});
        places.emplace(key, entries.begin());
        return entries.front().value;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    const std::size_t budget;
    std::size_t spent = 0;
    std::list<Entry> entries;  ///< the most recently used first
    std::map<Key, typename std::list<Entry>::iterator> places;
};

}  // namespace nestvale
