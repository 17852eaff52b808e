#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "util/Json.h"

namespace nestvale {

/// Joins the columns of one line of a store's file. The format has no escapes and its separator is a run of "@", so a
/// text is changed just enough not to break the line.
class LineWriter {
public:
    explicit LineWriter(std::string_view separator) : separator(separator) {}

    LineWriter& Number(std::int64_t number);
    LineWriter& Text(std::string_view text);
    /// Null is written as an empty object.
    LineWriter& Object(const std::shared_ptr<const Json>& json);

    const std::string& Line() const { return line; }

private:
    LineWriter& Add(std::string_view column);

    const std::string separator;
    std::string line;
    bool isFirst = true;
};

}  // namespace nestvale
