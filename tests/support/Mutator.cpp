#include "support/Mutator.h"

#include <algorithm>

namespace nestvale::test {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view HOSTILE_VALUES[] = {
    "0", "-1", "7", "0.5", "1e-40", "3e38", "1e999", "nan",
    "2147483647", "-2147483648", "2147483648", "9223372036854775807", "-9223372036854775808",
    "null", "true", "[]", "{}", "[null]", "[[]]", "\"\"", "\"x\"",
    "", "..", "../../..", "/", "%", "{9}", "@@@", "\\u0000", "\n", "\xff\xc3", "\0"sv};
// clang-format on

constexpr std::size_t LONGEST_PIECE = 60;

struct Span {
    std::size_t start;
    std::size_t length;
};

/// The first run of these characters from `from` on.
Span NextRun(const std::string& text, std::size_t from, std::string_view characters) {
    const std::size_t inside = std::min(text.find_first_of(characters, from), text.size() - 1);
    const std::size_t start = text.find_last_not_of(characters, inside) + 1;
    return {start, text.find_first_not_of(characters, start) - start};
}

/// The first list, object or quoted text from `from` on, with its brackets or quotes.
Span NextGroup(const std::string& text, std::size_t from) {
    const std::size_t start = std::min(text.find_first_of("[{\"", from), text.size() - 1);
    if (text[start] == '"') return {start, text.find('"', start + 1) - start + 1};
    std::size_t end = start;
    for (int depth = 0; end < text.size() && (end == start || depth > 0); ++end) {
        depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
    }
    return {start, end - start};
}

}  // namespace

std::string Mutator::Mutate(std::string text) {
    ChangeOnce(text);
    if (!text.empty() && Below(3) == 0) ChangeOnce(text);
    return text;
}

std::string_view Mutator::HostileValue() {
    constexpr std::size_t STACK_BREAKING_DEPTH = 50'000;
    static const std::string ABYSS = std::string(STACK_BREAKING_DEPTH, '[') + std::string(STACK_BREAKING_DEPTH, ']');
    const std::size_t choice = Below(std::size(HOSTILE_VALUES) + 1);
    return choice < std::size(HOSTILE_VALUES) ? HOSTILE_VALUES[choice] : ABYSS;
}

void Mutator::ChangeOnce(std::string& text) {
    const std::size_t at = Below(text.size());
    const auto spoil = [&](Span span) { text.replace(span.start, span.length, HostileValue()); };
    switch (Below(12)) {
        case 0: text[at] = static_cast<char>(random()); break;
        case 1: text.resize(at); break;
        case 2: text.erase(at, Below(LONGEST_PIECE)); break;
        case 3: text.insert(at, text.substr(at, Below(LONGEST_PIECE))); break;
        case 4:
        case 5: spoil(NextRun(text, at, "abcdefghijklmnopqrstuvwxyz_")); break;
        case 6:
        case 7: spoil(NextGroup(text, at)); break;
        default: spoil(NextRun(text, at, "0123456789.-"));
    }
}

}  // namespace nestvale::test
