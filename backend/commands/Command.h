#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "backend/Params.h"
#include "backend/World.h"

namespace backend {

struct ShownCage {
    Player& owner;
    Cage& cage;
};

/// One request, as a handler sees it.
struct Call {
    World& world;
    Params params;

    /// The player whom the signed address names.
    Player& Caller() const;
    /// The cage on the client's screen, which may be another player's.
    ShownCage CageOnScreen() const;
    /// The same, refused unless it is the caller's.
    Cage& OwnCageOnScreen() const;
    /// When the client composed the request, by its reckoning of the server's clock. A request that reports or sets a
    /// state (a bird's hunger, a feeder's fill, where an item stands, where a good is kept) sets it as of then.
    Moment ComposedAt() const;
};

/// Whether a request composed at `composed` may set a state last set by one composed at `setAt`; it then becomes that.
/// So a request that went unanswered and is sent again much later leaves what the player's other device set since.
bool IsNewer(Moment composed, Moment& setAt);

/// A row of the table of commands.
struct Command {
    enum Trait : unsigned {
        /// What the handler changes is saved.
        SAVES = 1,
        /// A repeat of the request gets the first answer again and is not applied.
        ONCE = 2,
        /// The answer carries the caller's balances.
        EVENTS = 4,
        /// The answer has a "status": "ok" unless the handler says otherwise, or the reason of a refusal.
        STATUS = 8,

        READS = 0,
        CHANGES = SAVES | ONCE | EVENTS,
    };

    std::string_view word;
    Json (*handler)(const Call&);
    unsigned traits;

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

using Commands = std::vector<Command>;
using enum Command::Trait;

/// The answer of a command that has nothing to say.
inline Json Done() {
    return Json::object();
}

/// Every command, by its word.
const std::map<std::string_view, Command>& AllCommands();
/// Null for an unknown word.
const Command* FindCommand(std::string_view word);

Commands AccountCommands();
Commands BirdCommands();
Commands CageCommands();
Commands ChatCommands();
Commands ClubCommands();
Commands ContentCommands();
Commands FriendCommands();
Commands GiftCommands();
Commands ItemCommands();
Commands RewardCommands();
Commands StorageCommands();
Commands SyncCommands();

}  // namespace backend
