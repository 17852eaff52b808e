#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "backend/Json.h"

namespace backend {

/// Typed access to a request's parameters. One that is missing or malformed is refused as "bad_<key>".
class Params {
public:
    explicit Params(const std::map<std::string, std::string>& pairs) : pairs(pairs) {}

    /// An empty value counts as absent.
    bool Has(const std::string& key) const;
    /// "" when absent.
    std::string Text(const std::string& key) const;
    /// A text that is not blank.
    std::string Name(const std::string& key) const;

    // The client's numbers have 32 bits.
    int Whole(const std::string& key, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
    int WholeOr(const std::string& key, int fallback) const;
    bool Flag(const std::string& key) const;
    /// An amount of any size that 64 bits hold, since the balance that it changes is what bounds it.
    std::int64_t AmountOr(const std::string& key, std::int64_t fallback) const;

    // A parameter that holds JSON; empty when absent.
    Json List(const std::string& key) const;
    Json Object(const std::string& key) const;

private:
    Json Document(const std::string& key, Json empty) const;

    const std::map<std::string, std::string>& pairs;
};

}  // namespace backend
