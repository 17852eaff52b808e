#include "util/Encoding.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace nestvale {

std::size_t Encoding::CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, BeginsCharacter));
}

Bytes Encoding::ToUTF8(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Encoding::ToUTF8(std::string_view text, std::size_t index, std::size_t count) {
    const std::size_t length = CountCharacters(text);
    if (index > length || count > length - index) throw std::out_of_range("the range lies outside the text");
    Bytes bytes;
    std::size_t begun = 0;
    for (const char byte : text) {
        if (BeginsCharacter(byte)) ++begun;
        if (begun > index && begun <= index + count) bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

std::string Encoding::FromUTF8(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string HexConversion::ToHex(std::uint8_t byte) {
    return ToHex(std::span(&byte, 1));
}

std::string HexConversion::ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::string HexConversion::ToUTF8Hex(std::string_view text) {
    return ToHex(Encoding::ToUTF8(text));
}

Bytes HexConversion::FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("Length must be even");
    return Util::HexStringToByte(hex);
}

std::string HexConversion::FromUTF8Hex(std::string_view hex) {
    return Encoding::FromUTF8(FromHex(hex));
}

}  // namespace nestvale
