#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// Ends a command and undoes all it did. `what()` is the one-word reason that the client is told.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A refusal that every command answers as an error, those with a status too: no status tells the client that a
/// balance would leave the numbers it reads.
class OutOfRange : public Refusal {
public:
    OutOfRange() : Refusal("balance_out_of_range") {}
};

inline void Require(bool condition, const std::string& reason) {
    if (!condition) throw Refusal(reason);
}

}  // namespace backend
