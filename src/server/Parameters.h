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
    /// A text from a player, an id that the server chose (of a bird, an item or a cage: it may be any text), or JSON:
    /// URL-encoded, so that it cannot add or change a pair. A number keeps its bytes.
    Parameters& AddText(std::string_view key, std::string_view value);

    Parameters& AddIf(bool condition, std::string_view key, const auto& value) {
        return condition ? Add(key, value) : *this;
    }
    Parameters& AddTextIf(bool condition, std::string_view key, std::string_view value) {
        return condition ? AddText(key, value) : *this;
    }

    std::string text;
};

}  // namespace nestvale
