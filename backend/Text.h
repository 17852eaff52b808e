#pragma once

#include <map>
#include <string>
#include <string_view>

namespace backend {

/// Form encoding: percent escapes, and "+" for a space.
std::string UrlEncode(std::string_view text);
/// A stray percent sign stays as it is.
std::string UrlDecode(std::string_view text);
/// The decoded pairs of a query or a form body. Empty pieces are skipped, and the first of a repeated key holds.
std::map<std::string, std::string> ParseForm(std::string_view form);

/// Well-formed UTF-8 without a NUL, which is all that may be stored or put into JSON.
bool IsCleanText(const std::string& text);
bool IsBlank(std::string_view text);
std::string Md5(std::string_view text);

}  // namespace backend
