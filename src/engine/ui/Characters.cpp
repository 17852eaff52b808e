/*
 * Cuts UTF-8 text into characters by skipping continuation bytes, and decodes each piece
 * separately. Next and Previous find the boundaries without judging the bytes; DecodeOne does the
 * judging, so a malformed piece costs one replacement and the walk goes on behind it.
 */
#include "engine/ui/Characters.h"

#include <algorithm>
#include <bit>

namespace nestvale::ui::Characters {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

char32_t DecodeOne(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The leading one bits of the first byte give the length: 0xC3 is 11000011, so two bytes. A
    // count of one is a stray continuation byte.
    const size_t length = std::countl_one(lead);
    if (length == 0) return bytes.size() == 1 ? lead : REPLACEMENT;
    if (length < 2 || length > 4 || length != bytes.size()) return REPLACEMENT;
    // For 0xC3 0xA9 the mask is 0x1f, which leaves 3; shifted by 6 and joined with 0x29 that gives
    // 0xE9.
    char32_t character = lead & (0x7f >> length);
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3f);

    // The server refuses these forms, so a pasted one must not get into a name.
    constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isOverlong = character < SMALLEST_BY_LENGTH[length];
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    return isOverlong || isSurrogate || character > 0x10ffff ? REPLACEMENT : character;
}

}  // namespace

size_t Next(std::string_view text, size_t offset) {
    // Steps at least one byte, so loops over malformed text still end.
    do {
        ++offset;
    } while (offset < text.size() && IsContinuation(text[offset]));
    return std::min(offset, text.size());
}

size_t Previous(std::string_view text, size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size(); at = Next(text, at)) {
        characters += DecodeOne(text.substr(at, Next(text, at) - at));
    }
    return characters;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (size_t at = 0; at < text.size(); at = Next(text, at)) {
        const std::string_view bytes = text.substr(at, Next(text, at) - at);
        const char32_t character = DecodeOne(bytes);
        if (character == REPLACEMENT) {
            printable += '?';
        } else if (character == '\t') {
            // Other control characters match no branch and are dropped, so "\r\n" becomes "\n".
            printable += ' ';
        } else if (character == '\n' || (character >= ' ' && character != 0x7f)) {
            printable += bytes;
        }
    }
    return printable;
}

}  // namespace nestvale::ui::Characters
