#pragma once

#include <string>

#include "util/Json.h"

namespace nestvale {

/// The word with which the server grants or refuses a club command; empty when there is none.
inline std::string StatusOf(const Json& answer) {
    return Util::OptString(answer, "status", "");
}

inline bool IsOk(const Json& answer) {
    return StatusOf(answer) == "ok";
}

}  // namespace nestvale
