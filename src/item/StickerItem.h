#pragma once

#include "item/ItemController.h"

namespace nestvale {

/// A perch. Birds stand between its two standing points, by default anywhere on its top edge.
class StickerItem final : public ItemController {
public:
    /// The least height of its collider, so that a thin perch can be grabbed.
    static constexpr float STICKER_HEIGHT = 0.75f;

    void initItemSettings() override;
    void flip(bool isFlip) override;
    /// The hand does nothing to a perch, even one whose record can be switched.
    void Interact() override {}

private:
    void Start() override;
};

}  // namespace nestvale
