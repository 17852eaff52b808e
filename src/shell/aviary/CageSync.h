#pragma once

#include "engine/Component.h"
#include "util/Json.h"

namespace nestvale {

/// Reports the cage on screen to the server: where its items stand, how its birds and feeders are, and what the player
/// has earned and spent since the last report. A sync takes all that is pending into its entry of the journal (see
/// Outbox), so an amount travels in one sync only: one whose answer is lost goes again, as it was, at the next start.
class CageSync final : public Component {
public:
    /// Those of the items that were moved since the last call; nothing in a friend's cage.
    void SendItemPositions();
    void Send();
    /// The same, as the game ends.
    void SendLast();

private:
    void SendPending();
    void OnAnswered(const Json& answer);
};

}  // namespace nestvale
