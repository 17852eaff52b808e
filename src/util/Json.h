#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace nestvale {

/// Objects keep the order of their keys. Include <nlohmann/json.hpp> to build or walk one.
using Json = nlohmann::ordered_json;

/// Field access. The server quotes numbers at will, so every getter goes through the value's text: "12" and 12.0 both
/// read as 12. A malformed value, or a `json` that is not an object, always throws.
namespace Util {

/// Throws when the text is not JSON.
Json ParseJson(std::string_view text);
/// Compact, on one line.
std::string ToJsonText(const Json& value);

/// A text as it is, a number in decimal, "True" or "False". Throws for null, a list and an object.
std::string TextOf(const Json& value);
/// The value itself, once it is known to be of that kind.
const Json& AsObject(const Json& value);
const Json& AsList(const Json& value);
std::vector<std::string> AsTexts(const Json& list);
std::vector<int> AsInts(const Json& list);

/// True also when the key holds null.
bool HasKey(const Json& json, std::string_view key);

// Required fields: a missing key or a null throws.
const Json& GetValue(const Json& json, std::string_view key);
const Json& GetObject(const Json& json, std::string_view key);
const Json& GetList(const Json& json, std::string_view key);
std::string GetString(const Json& json, std::string_view key);
int GetInt(const Json& json, std::string_view key);
std::int64_t GetLong(const Json& json, std::string_view key);
float GetFloat(const Json& json, std::string_view key);
/// For a balance, which the server may hold beyond what the game counts in: a whole number out of range is read as
/// the nearest limit, with a warning in the log. Anything else that GetInt refuses still throws.
int GetClampedInt(const Json& json, std::string_view key);
std::int64_t GetClampedLong(const Json& json, std::string_view key);

// Optional fields: a missing key or a null gives the default, or none.
const Json* OptValue(const Json& json, std::string_view key);
const Json* OptObject(const Json& json, std::string_view key);
const Json* OptList(const Json& json, std::string_view key);
std::optional<std::vector<std::string>> OptTexts(const Json& json, std::string_view key);
std::optional<std::string> OptString(const Json& json, std::string_view key);
std::string OptString(const Json& json, std::string_view key, std::string_view defaultvalue);
int OptInt(const Json& json, std::string_view key, int defaultvalue);
std::int64_t OptLong(const Json& json, std::string_view key, std::int64_t defaultvalue);
float OptFloat(const Json& json, std::string_view key, float defaultvalue);
/// "true" or "false" in any letter case; 0 and 1 are malformed.
bool OptBool(const Json& json, std::string_view key, bool defaultvalue);
/// A whole number that is true exactly when it is 1.
bool OptFlag(const Json& json, std::string_view key, bool defaultvalue = false);
/// Like OptString, but a number or a truth value is malformed.
std::optional<std::string> OptStrictString(const Json& json, std::string_view key);

}  // namespace Util
}  // namespace nestvale
