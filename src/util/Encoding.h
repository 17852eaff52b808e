#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/Text.h"

namespace nestvale {

/// Between texts, which are UTF-8 throughout the game, and bytes.
namespace Encoding {

std::size_t CountCharacters(std::string_view text);
/// Whether the byte is the first of its character.
constexpr bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

Bytes ToUTF8(std::string_view text);
/// Of `count` characters from the one at `index`; throws when the text is too short.
Bytes ToUTF8(std::string_view text, std::size_t index, std::size_t count);
std::string FromUTF8(std::span<const std::uint8_t> bytes);

}  // namespace Encoding

/// Upper-case hex, two digits per byte.
namespace HexConversion {

std::string ToHex(std::uint8_t byte);
std::string ToHex(std::span<const std::uint8_t> bytes);
std::string ToUTF8Hex(std::string_view text);
/// Both throw for an odd length and for a bad digit.
Bytes FromHex(std::string_view hex);
std::string FromUTF8Hex(std::string_view hex);

}  // namespace HexConversion

/// Rotations that also take signed numbers; `bits` counts modulo the width.
namespace BitRotate {

template <std::integral Number>
constexpr Number RotateLeft(Number value, int bits) {
    return static_cast<Number>(std::rotl(static_cast<std::make_unsigned_t<Number>>(value), bits));
}

template <std::integral Number>
constexpr Number RotateRight(Number value, int bits) {
    return static_cast<Number>(std::rotr(static_cast<std::make_unsigned_t<Number>>(value), bits));
}

}  // namespace BitRotate

}  // namespace nestvale
