#pragma once

#include <string>
#include <vector>

#include "engine/Callback.h"
#include "server/OutboxAmounts.h"

namespace nestvale {

/// The first step of a start, before the player is identified: sends each entry of the outbox's journal again, in
/// order and as it was composed, on the current server, then for each player with pending amounts a sync of just
/// those, signed for that player and itself journaled. The server applies an exact repeat once, so each counts once.
/// Their "events" are not merged: they may be another player's. An entry as old as the server's repeat window is
/// dropped with a warning, since the server would apply it again. `onDone` follows on the main thread once every one
/// of them is answered; when one is not, the failure alert shows instead and the journal keeps it for the next start.
void SendUnanswered(Action onDone);

/// An entry sent again at a start that paid and charged nothing, since its thing had been settled first (on the
/// player's other device, perhaps): the server refused it, or named the thing in its answer.
struct SettledAtStart {
    std::string player;
    std::string command;
    /// The refusal's reason word, or the key of the answer's list that names the thing (`settled_goals`, ...).
    std::string word;
    /// What the refusal made pending again.
    OutboxAmounts returns{};
};

/// Those of the player's from the last SendUnanswered, once each: the aviary tells the player of them as a live answer
/// would have. Main thread only.
std::vector<SettledAtStart> TakeSettledAtStart(const std::string& player);

}  // namespace nestvale
