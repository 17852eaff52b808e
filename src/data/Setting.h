#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/SettingsStore.h"
#include "util/Text.h"

namespace nestvale {

/// One key of the settings store, with its type and its default. The store holds only 32-bit numbers and texts, so a
/// truth value is kept as 1 or 0 and a 64-bit number as its digits.
template <typename Value>
struct Setting {
    std::string key;
    Value fallback{};

    /// Throws when a 64-bit number's key holds another text.
    Value Get() const {
        if constexpr (std::same_as<Value, std::string>) {
            return SettingsStore::GetString(key, fallback);
        } else if constexpr (std::same_as<Value, std::int64_t>) {
            return Util::ParseLong(SettingsStore::GetString(key, std::to_string(fallback)));
        } else if constexpr (std::same_as<Value, bool>) {
            return SettingsStore::GetInt(key, fallback) > 0;
        } else {
            return SettingsStore::GetInt(key, fallback);
        }
    }

    std::optional<Value> Find() const { return SettingsStore::HasKey(key) ? std::optional(Get()) : std::nullopt; }

    void Set(const Value& value) const {
        if constexpr (std::same_as<Value, std::string>) {
            SettingsStore::SetString(key, value);
        } else if constexpr (std::same_as<Value, std::int64_t>) {
            SettingsStore::SetString(key, std::to_string(value));
        } else {
            SettingsStore::SetInt(key, value);
        }
    }
};

}  // namespace nestvale
