#pragma once

#include <string>
#include <string_view>

#include "util/Text.h"

namespace nestvale {

/// Enciphers the device's identifier for the server: AES-128 in CBC mode, with the key and the initialisation vector of
/// the deployment settings.
class MCrypt {
public:
    static const MCrypt& getInstance();

    /// Throws when the padded text is not a whole number of blocks, which takes characters outside ASCII.
    Bytes Encrypt(std::string_view input) const;

    /// Adds 1 to 16 spaces, up to a multiple of 16 characters.
    static std::string PadString(std::string_view source);
    /// One byte per character; "?" for one outside ASCII.
    static Bytes StringToAscii(std::string_view s);
};

}  // namespace nestvale
