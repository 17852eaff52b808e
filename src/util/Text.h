#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nestvale {

using Bytes = std::vector<std::uint8_t>;

/// Operations on texts. None depends on the locale, and all are safe on any thread.
namespace Util {

// White space around the value and a leading sign are allowed; anything else throws std::invalid_argument.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// A whole number of any size, brought to the nearest limit of the type when it lies beyond. Anything else throws as
/// ParseInt does.
template <typename Number>
struct Clamped {
    Number value;
    bool wasOutside;
};
Clamped<int> ParseClampedInt(std::string_view text);
Clamped<std::int64_t> ParseClampedLong(std::string_view text);

/// Whether ParseInt would succeed.
bool isInteger(std::string_view input);

std::string_view Trim(std::string_view text);
/// Lowers the ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Puts the values in place of {0}, {1} and so on. Any other brace, and a placeholder without a value, stays as it is.
std::string SubstituteAll(std::string_view format, const std::vector<std::string>& values);

/// The same for texts and whole numbers: Substitute(StringsConstants::WAS_BANNED_BY, name).
template <typename... Values>
std::string Substitute(std::string_view format, const Values&... values) {
    const auto textOf = []<typename Value>(const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            return std::to_string(value);
        } else {
            return std::string(value);
        }
    };
    return SubstituteAll(format, {textOf(values)...});
}

/// Escapes everything but the unreserved characters of RFC 3986; a space becomes "+".
std::string UrlEncode(std::string_view stringToEncode);
/// Throws for a malformed escape.
std::string URLDecode(std::string_view stringToDecode);
/// The decoded text, or the text as it came when it does not decode.
std::string URLDecodeOrKeep(std::string_view text);

/// Lower case, two digits per byte.
std::string ByteArrayToHexString(std::span<const std::uint8_t> ba);
/// An odd last digit is ignored; a bad digit throws.
Bytes HexStringToByte(std::string_view hexString);

}  // namespace Util
}  // namespace nestvale
