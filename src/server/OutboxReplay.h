#pragma once

#include "engine/Callback.h"

namespace nestvale {

/// The first step of a start, before the player is identified: sends each entry of the outbox's journal again, in
/// order and as it was composed, on the current server, then for each player with pending amounts a sync of just
/// those, signed for that player and itself journaled. The server applies an exact repeat once, so each counts once.
/// Their "events" are not merged: they may be another player's. An entry as old as the server's repeat window is
/// dropped with a warning, since the server would apply it again. `onDone` follows on the main thread once every one
/// of them is answered; when one is not, the failure alert shows instead and the journal keeps it for the next start.
void SendUnanswered(Action onDone);

}  // namespace nestvale
