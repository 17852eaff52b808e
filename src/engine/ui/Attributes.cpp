/*
 * Converts attribute texts into typed values and reports those that do not fit. A Parse overload
 * answers false for a text it cannot read, though the string one accepts any. RejectUnread goes by
 * the names in `asked`, so it belongs after the last read.
 */
#include "engine/ui/Attributes.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/ui/Theme.h"

namespace nestvale::ui {
namespace {

/// Empty when anything but numbers and blanks is in the text.
template <typename Number>
std::vector<Number> ParseNumbers(std::string_view text) {
    // Reading "1.5" as integers takes the 1, then fails at ".5" and drops everything.
    std::vector<Number> numbers;
    for (size_t at = text.find_first_not_of(' '); at != text.npos; at = text.find_first_not_of(' ', at)) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) return {};
        at = end - text.data();
    }
    return numbers;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const std::vector<Number> numbers = ParseNumbers<Number>(text);
    // On failure the caller's value stays as it was.
    if (numbers.size() == 1) value = numbers.front();
    return numbers.size() == 1;
}

}  // namespace

void Attributes::RejectUnread() const {
    for (const auto& [name, value] : node.attributes) {
        if (asked.contains(name) || node.parameters.contains(name)) continue;
        node.Fail(fmt::format("<{}> has no attribute \"{}\"", node.tag, name));
    }
}

void Attributes::Reject(std::string_view name) const {
    node.Fail(fmt::format("\"{}\" cannot be \"{}\"", name, node.Find(name).value_or("")));
}

bool Attributes::Parse(const std::string& text, std::string& value) {
    value = text;
    // Replaces a written backslash and n by one line break. The search resumes at the break
    // itself, which cannot match again.
    for (size_t at = value.find("\\n"); at != value.npos; at = value.find("\\n", at)) value.replace(at, 2, 1, '\n');
    return true;
}

bool Attributes::Parse(const std::string& text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Attributes::Parse(const std::string& text, int& value) {
    return ParseNumber(text, value);
}

bool Attributes::Parse(const std::string& text, float& value) {
    return ParseNumber(text, value);
}

bool Attributes::Parse(const std::string& text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers<float>(text);
    if (numbers.size() != 1 && numbers.size() != 2) return false;
    // A single number is both front and back, so "8" gives (8, 8).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Parse(const std::string& text, Insets& value) {
    const std::vector<float> numbers = ParseNumbers<float>(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) return false;
    // The remainder repeats short lists: "4 8" gives 4, 8, 4, 8. The check above also keeps a
    // count of zero from the division.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool Attributes::Parse(const std::string& text, Color& value) const {
    // Colours are looked up in the theme, so unlike the other overloads this one needs an
    // instance.
    const std::optional<Color> color = theme.FindColor(text);
    if (color) value = *color;
    return color.has_value();
}

}  // namespace nestvale::ui
