#pragma once

#include <string>

namespace nestvale {

/// What a shop card can show: a catalogue entry, or a bird or an item of the player.
class FlingerItemData {
public:
    virtual ~FlingerItemData() = default;

    /// The address of the card's picture.
    std::string Url;
    /// The local folder that the picture is kept in.
    std::string Path;
};

}  // namespace nestvale
