#include "server/MaskSecrets.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace nestvale {
namespace {

constexpr std::array SECRET_KEYS{"sig", "jexp", "ormsted", "email"};
constexpr std::string_view MASK = "***";

/// Masks what lies between each `opening` and the next of the `closers`.
void MaskValues(std::string& text, const std::string& opening, std::string_view closers) {
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at += opening.size();
        const auto end = std::min(text.find_first_of(closers, at), text.size());
        text.replace(at, end - at, MASK);
    }
}

}  // namespace

std::string MaskSecrets(std::string text) {
    for (const std::string key : SECRET_KEYS) {
        MaskValues(text, "&" + key + "=", "& \n\"<");
        // An error page may quote the address that it was asked for.
        MaskValues(text, "&amp;" + key + "=", "& \n\"<");
        MaskValues(text, '"' + key + "\":\"", "\"");
    }
    return text;
}

}  // namespace nestvale
