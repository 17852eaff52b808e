/*
 * Parses numbers and truth values, and trims, splits, fills in and encodes texts. The public
 * number parsers go through Parse or ParseClamped to TryParse, which trims and drops a plus sign,
 * and on to FromChars, which insists that the whole text is used up. Malformed numbers, truth
 * values and escapes throw std::invalid_argument, while isInteger and URLDecodeOrKeep answer
 * without throwing. No state is shared between calls. Trim returns a view into its argument, which
 * must therefore outlive the result.
 */
#include "util/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace nestvale::Util {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// The number that the whole text spells.
template <typename Number, typename... Base>
std::optional<Number> FromChars(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // Both tests are needed: "12x" yields 12 without an error but stops at the x, while "300" read
    // as a byte is used up but reports a range error.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is thereby rejected instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return FromChars<Number>(text);
}

template <typename Number>
Number Parse(std::string_view text, std::string_view kind) {
    const std::optional<Number> number = TryParse<Number>(text);
    // from_chars also reads "inf" and "nan" for the floating types; the finite test turns them
    // away.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    return *number;
}

template <typename Number>
Clamped<Number> ParseClamped(std::string_view text, std::string_view kind) {
    if (const std::optional<Number> number = TryParse<Number>(text)) return {*number, false};
    // Digits that only overflow: from_chars reads them all and tells so.
    std::string_view digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number ignored{};
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), ignored);
    // On overflow from_chars still moves past all the digits. For int, "99999999999" therefore
    // ends at the limit 2147483647 with the flag set, while "99999999999x" stops before the x and
    // throws.
    if (result.ec != std::errc::result_out_of_range || result.ptr != digits.data() + digits.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    }
    using Limits = std::numeric_limits<Number>;
    return {digits.starts_with('-') ? Limits::min() : Limits::max(), true};
}

std::uint8_t ParseHexPair(std::string_view pair) {
    const auto byte = FromChars<std::uint8_t>(pair, 16);
    // The size test catches a lone digit, such as the end of "%4", which would otherwise parse as
    // a number.
    if (pair.size() != 2 || !byte) throw std::invalid_argument(fmt::format("\"{}\" is not two hex digits", pair));
    return *byte;
}

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay intact.
char LowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool IsUnreserved(char character) {
    const char lower = LowerLetter(character);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') ||
           std::string_view("-._~").find(character) != std::string_view::npos;
}

}  // namespace

int ParseInt(std::string_view text) {
    return Parse<int>(text, "a 32-bit whole number");
}

std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text, "a 64-bit whole number");
}

Clamped<int> ParseClampedInt(std::string_view text) {
    return ParseClamped<int>(text, "a whole number");
}

Clamped<std::int64_t> ParseClampedLong(std::string_view text) {
    return ParseClamped<std::int64_t>(text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a decimal number");
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a decimal number");
}

bool ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    throw std::invalid_argument(fmt::format("\"{}\" is not a truth value", text));
}

// Tests the 32-bit range too: "2147483648" is false.
bool isInteger(std::string_view input) {
    return TryParse<int>(input).has_value();
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    // A character that is not white space exists by now, so the second search cannot fail. For "
    // a b " the first is at 2 and the last at 4, which gives 3 characters.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, {}, LowerLetter, LowerLetter);
}

// "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. An empty separator would
// be found at 0 for ever, so the text is returned whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

// Replacements are not searched again, and an empty `from` leaves the text as it is, both because
// of Split.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(Split(text, from), to));
}

// One pass from left to right, so braces inside an inserted value are never expanded. With the
// single value "Kiwi", "{0} has {5}" becomes "Kiwi has {5}".
std::string SubstituteAll(std::string_view format, const std::vector<std::string>& values) {
    std::string result;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : FromChars<std::size_t>(format.substr(1, close - 1));
        if (index && *index < values.size()) {
            result += values.at(*index);
            format.remove_prefix(close + 1);
        } else {
            result += format.front();
            // Only one character is passed over, so in "{a{0}}" the inner placeholder is still
            // found.
            format.remove_prefix(1);
        }
    }
    return result;
}

std::string UrlEncode(std::string_view stringToEncode) {
    std::string encoded;
    for (const char character : stringToEncode) {
        if (IsUnreserved(character)) {
            encoded += character;
        } else if (character == ' ') {
            encoded += '+';
        } else {
            // The cast keeps a byte above 127 from being negative where char is signed: 0xC3
            // becomes "%C3".
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(character));
        }
    }
    return encoded;
}

std::string URLDecode(std::string_view stringToDecode) {
    std::string decoded;
    for (std::size_t at = 0; at < stringToDecode.size(); ++at) {
        const char character = stringToDecode[at];
        if (character == '%') {
            // Near the end substr returns fewer than two characters, which ParseHexPair rejects.
            decoded += static_cast<char>(ParseHexPair(stringToDecode.substr(at + 1, 2)));
            at += 2;
        } else {
            decoded += character == '+' ? ' ' : character;
        }
    }
    return decoded;
}

std::string URLDecodeOrKeep(std::string_view text) {
    try {
        return URLDecode(text);
    } catch (const std::invalid_argument&) {
        // The untouched input is returned, plus signs included, and not the part decoded before
        // the failure.
        return std::string(text);
    }
}

std::string ByteArrayToHexString(std::span<const std::uint8_t> ba) {
    return fmt::format("{:02x}", fmt::join(ba, ""));
}

Bytes HexStringToByte(std::string_view hexString) {
    Bytes bytes;
    for (; hexString.size() >= 2; hexString.remove_prefix(2)) bytes.push_back(ParseHexPair(hexString.substr(0, 2)));
    return bytes;
}

}  // namespace nestvale::Util
