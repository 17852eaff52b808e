#pragma once

#include <stdexcept>
#include <string_view>

/// Parses JSON that comes from outside. Copying and writing a value recurse, so a text that nests deeper than any real
/// document counts as malformed. `Document` is either of nlohmann's value types.
namespace nestvale::JsonText {

bool NestsTooDeep(std::string_view text);

/// Throws for a malformed text.
template <typename Document>
Document Parse(std::string_view text) {
    if (NestsTooDeep(text)) throw std::runtime_error("The JSON text nests too deep");
    return Document::parse(text);
}

/// Answers a discarded value for a malformed text.
template <typename Document>
Document TryParse(std::string_view text) {
    return Document::parse(NestsTooDeep(text) ? std::string_view() : text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace nestvale::JsonText
