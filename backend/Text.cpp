/*
 * Converts text between its plain form and the forms that requests use: form encoding and
 * hexadecimal digests. A form is cut at its separators before its pieces are decoded, so an
 * escaped "&" or "=" stays part of a key or value.
 */
#include "backend/Text.h"

#include <array>
#include <charconv>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "backend/Json.h"

namespace backend {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// The byte of the percent escape that `text` begins with.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    // Both digits must be read: "%4G" stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(byte);
}

/// Removes and returns what comes before the first `separator`, or everything.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const auto piece = text.substr(0, text.find(separator));
    // Drops the separator too. Without one, the piece is the whole text and the extra 1 would pass
    // its end, hence the min.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        // The plus sign is tested only outside an escape, so "%2B" gives "+" and not a space.
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::map<std::string, std::string> ParseForm(std::string_view form) {
    std::map<std::string, std::string> pairs;
    while (!form.empty()) {
        auto pair = TakeUntil(form, '&');
        const auto key = TakeUntil(pair, '=');
        // What `TakeUntil` left in `pair` is the value, empty for a key without "=". emplace()
        // ignores a key that is already there.
        if (!key.empty()) pairs.emplace(UrlDecode(key), UrlDecode(pair));
    }
    return pairs;
}

bool IsCleanText(const std::string& text) {
    try {
        // Serializing throws on malformed UTF-8, which makes it the test.
        Json(text).dump();
    } catch (const Json::type_error&) {
        return false;
    }
    // NUL is valid UTF-8, so it needs its own check.
    return text.find('\0') == std::string::npos;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Md5(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // Only the bytes that were written, 16 for MD5, as 32 lowercase digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

}  // namespace backend
