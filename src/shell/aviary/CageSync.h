#pragma once

#include <array>

#include "engine/Component.h"

namespace nestvale {

/// Reports the cage on screen to the server: where its items stand, how its birds and feeders are, and what the player
/// has earned and spent since the last report. An amount travels in one unanswered sync at most, and stops being
/// pending when that sync is answered.
class CageSync final : public Component {
public:
    /// Those of the items that were moved since the last call; nothing in a friend's cage.
    void SendItemPositions();
    void Send();
    /// Leaves out the amounts of a sync that failed: the server may have applied them, and no answer will be read.
    void SendLast();

    /// One for each of ActionManager's pending counters.
    using Amounts = std::array<int, 7>;

private:
    void SendAmounts(const Amounts& amounts);
    void OnAnswered(const Amounts& amounts);
    void OnFailed(const Amounts& amounts);

    Amounts unanswered{};
    Amounts failed{};
};

}  // namespace nestvale
