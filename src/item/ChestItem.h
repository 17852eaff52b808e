#pragma once

#include "item/ItemController.h"

namespace nestvale {

/// The treasure chest of the first cage. A tap opens a full one for its reward.
class ChestItem final : public ItemController {
public:
    static constexpr int FULL = 1;
    static constexpr int EMPTY = 2;
    /// The kind word of its record.
    static constexpr const char* TYPE_STRING = "chest";

    int curFullness = EMPTY;
    /// Whether it had been opened when it was built.
    bool isEmpty = false;

    void initItemSettings() override;
    void Interact() override { SetFullness(EMPTY); }
    void ChangeState() override;
    /// Any change pays the reward and tells the server.
    void SetFullness(int value);

private:
    void ShowFullness();
};

}  // namespace nestvale
