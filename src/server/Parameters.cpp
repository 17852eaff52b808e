/*
 * Builds the text by appending through the string overload of Add, so `Add("count", 3)` and then
 * `Add("id", 7)` leave "&count=3&id=7", with the leading "&" kept.
 */
#include "server/Parameters.h"

#include "util/Text.h"

namespace nestvale {

Parameters& Parameters::Add(std::string_view key, std::string_view value) {
    text.append("&").append(key).append("=").append(value);
    return *this;
}

Parameters& Parameters::Add(std::string_view key, std::int64_t value) {
    return Add(key, std::to_string(value));
}

Parameters& Parameters::AddText(std::string_view key, std::string_view value) {
    return Add(key, Util::UrlEncode(value));
}

}  // namespace nestvale
