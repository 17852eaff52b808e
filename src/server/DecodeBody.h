#pragma once

#include <string>
#include <string_view>

namespace nestvale {

/// Undoes the transfer compression that a Content-Encoding value names, in any letter case: "gzip" (RFC 1952), else
/// "deflate" (raw, RFC 1951). Any other body is returned as it is. Throws for a damaged or cut-off stream.
std::string DecodeBody(std::string_view body, std::string_view contentEncoding);

}  // namespace nestvale
