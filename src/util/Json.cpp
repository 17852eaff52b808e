#include "util/Json.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "util/Text.h"

namespace nestvale::Util {
namespace {

[[noreturn]] void ThrowWrongKind(std::string_view expected, const Json& value) {
    throw std::invalid_argument(fmt::format("expected {}, found {}", expected, value.type_name()));
}

std::string DecimalText(double number) {
    std::array<char, 400> digits;  // holds any double without an exponent
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

/// Converts the value of a key, and names the key in a failure.
template <typename Converter>
decltype(auto) Convert(const Json& value, std::string_view key, Converter convert) {
    try {
        return convert(value);
    } catch (const std::invalid_argument& failure) {
        throw std::invalid_argument(fmt::format("\"{}\": {}", key, failure.what()));
    }
}

template <typename Result, typename Converter>
Result ConvertOr(const Json& json, std::string_view key, Converter convert, Result defaultvalue) {
    const Json* value = OptValue(json, key);
    if (!value) return defaultvalue;
    return Convert(*value, key, convert);
}

template <auto PARSE>
auto Parsed(const Json& value) {
    return PARSE(TextOf(value));
}

template <auto PARSE>
auto ClampedWithWarning(const Json& json, std::string_view key) {
    const Json& value = GetValue(json, key);
    const auto number = Convert(value, key, Parsed<PARSE>);
    if (number.wasOutside) {
        Log::Warning("\"{}\": {} is beyond what the game counts, and is read as {}", key, TextOf(value), number.value);
    }
    return number.value;
}

std::string StrictTextOf(const Json& value) {
    if (!value.is_string()) ThrowWrongKind("a text", value);
    return value.get<std::string>();
}

}  // namespace

Json ParseJson(std::string_view text) {
    return JsonText::Parse<Json>(text);
}

std::string ToJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return DecimalText(value.get<double>());
    if (value.is_number()) return value.dump();
    ThrowWrongKind("a text or a number", value);
}

const Json& AsObject(const Json& value) {
    if (!value.is_object()) ThrowWrongKind("an object", value);
    return value;
}

const Json& AsList(const Json& value) {
    if (!value.is_array()) ThrowWrongKind("a list", value);
    return value;
}

std::vector<std::string> AsTexts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& entry : AsList(list)) texts.push_back(TextOf(entry));
    return texts;
}

std::vector<int> AsInts(const Json& list) {
    std::vector<int> numbers;
    for (const Json& entry : AsList(list)) numbers.push_back(Parsed<ParseInt>(entry));
    return numbers;
}

bool HasKey(const Json& json, std::string_view key) {
    return AsObject(json).contains(key);
}

const Json& GetValue(const Json& json, std::string_view key) {
    const Json* value = OptValue(json, key);
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is missing", key));
    return *value;
}

const Json& GetObject(const Json& json, std::string_view key) {
    return Convert(GetValue(json, key), key, AsObject);
}

const Json& GetList(const Json& json, std::string_view key) {
    return Convert(GetValue(json, key), key, AsList);
}

std::string GetString(const Json& json, std::string_view key) {
    return Convert(GetValue(json, key), key, TextOf);
}

int GetInt(const Json& json, std::string_view key) {
    return Convert(GetValue(json, key), key, Parsed<ParseInt>);
}

std::int64_t GetLong(const Json& json, std::string_view key) {
    return Convert(GetValue(json, key), key, Parsed<ParseLong>);
}

int GetClampedInt(const Json& json, std::string_view key) {
    return ClampedWithWarning<ParseClampedInt>(json, key);
}

std::int64_t GetClampedLong(const Json& json, std::string_view key) {
    return ClampedWithWarning<ParseClampedLong>(json, key);
}

float GetFloat(const Json& json, std::string_view key) {
    return Convert(GetValue(json, key), key, Parsed<ParseFloat>);
}

const Json* OptValue(const Json& json, std::string_view key) {
    const auto found = AsObject(json).find(key);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

const Json* OptObject(const Json& json, std::string_view key) {
    return OptValue(json, key) ? &GetObject(json, key) : nullptr;
}

const Json* OptList(const Json& json, std::string_view key) {
    return OptValue(json, key) ? &GetList(json, key) : nullptr;
}

std::optional<std::vector<std::string>> OptTexts(const Json& json, std::string_view key) {
    return ConvertOr(json, key, AsTexts, std::optional<std::vector<std::string>>());
}

std::optional<std::string> OptString(const Json& json, std::string_view key) {
    return ConvertOr(json, key, TextOf, std::optional<std::string>());
}

std::string OptString(const Json& json, std::string_view key, std::string_view defaultvalue) {
    return ConvertOr(json, key, TextOf, std::string(defaultvalue));
}

int OptInt(const Json& json, std::string_view key, int defaultvalue) {
    return ConvertOr(json, key, Parsed<ParseInt>, defaultvalue);
}

std::int64_t OptLong(const Json& json, std::string_view key, std::int64_t defaultvalue) {
    return ConvertOr(json, key, Parsed<ParseLong>, defaultvalue);
}

float OptFloat(const Json& json, std::string_view key, float defaultvalue) {
    return ConvertOr(json, key, Parsed<ParseFloat>, defaultvalue);
}

bool OptBool(const Json& json, std::string_view key, bool defaultvalue) {
    return ConvertOr(json, key, Parsed<ParseBool>, defaultvalue);
}

bool OptFlag(const Json& json, std::string_view key, bool defaultvalue) {
    return OptInt(json, key, defaultvalue ? 1 : 0) == 1;
}

std::optional<std::string> OptStrictString(const Json& json, std::string_view key) {
    return ConvertOr(json, key, StrictTextOf, std::optional<std::string>());
}

}  // namespace nestvale::Util
