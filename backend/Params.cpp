/*
 * Turns a request's raw text parameters into checked values and refuses a bad one under its key.
 * Text is the common gate: the other getters read through it, so the clean text check comes before
 * any parsing. The map is held by reference and has to outlive the Params.
 */
#include "backend/Params.h"

#include "backend/Refusal.h"
#include "backend/Text.h"

namespace backend {
namespace {

/// Copying and writing JSON recurse, so outside input must not choose the depth.
constexpr int MAX_JSON_DEPTH = 8;

void RequireWellFormed(bool condition, const std::string& key) {
    Require(condition, "bad_" + key);
}

}  // namespace

bool Params::Has(const std::string& key) const {
    return pairs.contains(key) && !pairs.at(key).empty();
}

std::string Params::Text(const std::string& key) const {
    if (!Has(key)) return "";
    RequireWellFormed(IsCleanText(pairs.at(key)), key);
    return pairs.at(key);
}

std::string Params::Name(const std::string& key) const {
    std::string name = Text(key);
    RequireWellFormed(!IsBlank(name), key);
    return name;
}

int Params::Whole(const std::string& key, int min, int max) const {
    const auto number = ParseWhole(Text(key));
    // The number is parsed with 64 bits and compared before the cast, so 3000000000 is refused
    // rather than wrapped. An absent parameter fails too, since "" is no number.
    RequireWellFormed(number && *number >= min && *number <= max, key);
    return static_cast<int>(*number);
}

// The fallback covers absence only; "abc" is still refused.
int Params::WholeOr(const std::string& key, int fallback) const {
    return Has(key) ? Whole(key) : fallback;
}

std::int64_t Params::AmountOr(const std::string& key, std::int64_t fallback) const {
    if (!Has(key)) return fallback;
    const auto number = ParseWhole(Text(key));
    RequireWellFormed(number.has_value(), key);
    return *number;
}

bool Params::Flag(const std::string& key) const {
    return Has(key) && Whole(key, 0, 1) == 1;
}

Json Params::List(const std::string& key) const {
    return Document(key, Json::array());
}

Json Params::Object(const std::string& key) const {
    return Document(key, Json::object());
}

Json Params::Document(const std::string& key, Json empty) const {
    if (!Has(key)) return empty;
    // Throwing from the callback stops the parser at the first level that is too deep, before the
    // rest is built.
    const auto limitDepth = [&key](int depth, Json::parse_event_t, Json&) {
        RequireWellFormed(depth <= MAX_JSON_DEPTH, key);
        return true;
    };
    Json document = Json::parse(Text(key), limitDepth, /*allow_exceptions=*/false);
    // Bad syntax yields a discarded value, whose type matches neither an array nor an object, so
    // this comparison catches it along with an object sent for a list.
    RequireWellFormed(document.type() == empty.type(), key);
    return document;
}

}  // namespace backend
