#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// Ends a command and undoes all it did. `what()` is the one-word reason that the client is told.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& reason) {
    if (!condition) throw Refusal(reason);
}

}  // namespace backend
