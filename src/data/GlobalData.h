#pragma once

#include <string>

namespace nestvale {

/// The record behind a bird or an item on screen.
class GlobalData {
public:
    virtual ~GlobalData() = default;
    /// The id of this very bird or item, as opposed to the id of its kind.
    virtual const std::string& GetUserItemId() const = 0;
};

}  // namespace nestvale
