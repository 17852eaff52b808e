/*
 * Converts between JSON values, whole numbers, decimals and texts. Both number readers go through
 * AsText, so 12 and "12" take the same path, and an unusable value ends in a Require.
 */
#include "backend/Json.h"

#include <charconv>
#include <cmath>

#include "backend/Refusal.h"

namespace backend {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "", "12a", " 12" and a value out of range all fail.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::int64_t> ParseWhole(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::int64_t AsWhole(const Json& value) {
    const auto number = ParseWhole(AsText(value));
    Require(number.has_value(), "not_a_whole_number");
    return *number;
}

double AsDecimal(const Json& value) {
    const auto number = Parse<double>(AsText(value));
    // from_chars also accepts "inf" and "nan", hence the finite check.
    Require(number && std::isfinite(*number), "not_a_number");
    return *number;
}

std::string AsText(const Json& value) {
    Require(value.is_string() || value.is_number(), "not_a_text");
    // A decimal keeps its point, so 12.0 becomes "12.0", which AsWhole refuses.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::int64_t WholeOr(const Json& object, const char* key, std::int64_t fallback) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? fallback : AsWhole(*found);
}

}  // namespace backend
