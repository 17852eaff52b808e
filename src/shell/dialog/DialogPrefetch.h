#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/SpriteArt.h"
#include "loader/SpritePrefetch.h"

namespace nestvale {

/// Once the aviary has drawn its first frames, reads and decodes the sprites of the shop and its cards on a thread of
/// its own, and writes the lines of text that they always show, so that opening the shop for the first time has only
/// to hand them to the driver.
class DialogPrefetch final : public Component {
public:
    /// The layout files whose sprites are read ahead: those of the dialog that the aviary opens most.
    static const std::span<const char* const> LAYOUTS;

    /// The sprites that the layouts name.
    static std::vector<ui::SpriteArtPtr> FindSprites(std::span<const char* const> layouts);

private:
    void Update() override;
    /// Builds the layouts out of sight and draws them once, in the frame at hand, once their sprites are in.
    static void WriteTexts();

    SpritePrefetch prefetch;
    int frames = 0;
};

}  // namespace nestvale
