#pragma once

#include <string>
#include <string_view>

/// Steps through UTF-8 text by whole characters.
namespace nestvale::ui::Characters {

/// Both stop at the ends of the text.
std::size_t Next(std::string_view text, std::size_t offset);
std::size_t Previous(std::string_view text, std::size_t offset);

/// A malformed character becomes U+FFFD.
std::u32string Decode(std::string_view text);
/// Well-formed, with tabs as blanks and no control characters but the line feed.
std::string Printable(std::string_view text);

}  // namespace nestvale::ui::Characters
