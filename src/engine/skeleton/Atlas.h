#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace nestvale::skeleton {

/// Where the named pictures of a skeleton lie on its one page. The text is described in docs/pack-formats.md.
class Atlas {
public:
    /// The corners of a region as fractions of the page, counted from its top left.
    struct Region {
        Vec2 topLeft;
        Vec2 bottomRight;
    };

    /// Throws for a malformed text.
    explicit Atlas(std::string_view text);

    /// Throws for an unknown name.
    const Region& GetRegion(const std::string& name) const;

private:
    std::map<std::string, Region> regions;
};

}  // namespace nestvale::skeleton
