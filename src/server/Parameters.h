#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nestvale {

/// The parameter text of a command: "&key=value" pairs in the order in which they were added.
class Parameters {
public:
    /// A number or a fixed word, written as it is.
    Parameters& Add(std::string_view key, std::string_view value);
    Parameters& Add(std::string_view key, std::int64_t value);
    /// A text from a player, the id of a bird or an item (the server may choose any text), or JSON: URL-encoded, so
    /// that it cannot add or change a pair.
    Parameters& AddText(std::string_view key, std::string_view value);

    Parameters& AddIf(bool condition, std::string_view key, const auto& value) {
        return condition ? Add(key, value) : *this;
    }

    std::string text;
};

}  // namespace nestvale
