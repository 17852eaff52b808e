#pragma once

#include "item/ItemController.h"

namespace nestvale {

/// A feeder: birds eat from it, and the player refills it for coins. Its frames run from empty to full.
class FeederItem final : public ItemController {
public:
    /// The coin price of the last refill, and its experience.
    int interactionMoney = 0;
    int interactionExp = 0;

    void initItemSettings() override;
    void flip(bool isFlip) override;
    /// Refills it, if the player can pay.
    void Interact() override;
    /// A bird takes a bite.
    void ChangeState() override;

    void setFullness(float value);

private:
    float GetMiddleX() const;
};

}  // namespace nestvale
