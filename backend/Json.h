#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace backend {

using Json = nlohmann::json;

std::optional<std::int64_t> ParseWhole(std::string_view text);

// On the wire a number may be written as a text, and a text as a number. These take either, and throw a Refusal when
// the value is neither.
std::int64_t AsWhole(const Json& value);
double AsDecimal(const Json& value);
std::string AsText(const Json& value);

/// The member `key` as a whole number; `fallback` when it is absent or null.
std::int64_t WholeOr(const Json& object, const char* key, std::int64_t fallback = 0);

}  // namespace backend
