#include "backend/commands/Command.h"

#include <algorithm>

namespace backend {
namespace {

/// The client reckons the server's clock from its last start on, and falls behind by up to about this much in a long
/// game, so a request that arrives sooner after it says it was composed counts as composed on arrival.
constexpr Seconds CLOCK_DRIFT = 10 * 60;

}  // namespace

Player& Call::Caller() const {
    return world.GetPlayer(params.Whole("user_id"));
}

ShownCage Call::CageOnScreen() const {
    // The owner's id lags behind during a switch of cages, so it only counts when no cage is named.
    if (params.Has("sync_user_cage_id")) {
        const Id id = params.Whole("sync_user_cage_id");
        Player* owner = world.FindPlayer(world.store.OwnerOf(id));
        Cage* cage = owner ? Find(owner->cages, id) : nullptr;
        Require(cage != nullptr, "no_cage");
        return {*owner, *cage};
    }
    Player& owner = params.Has("cage_owner_id") ? world.GetPlayer(params.Whole("cage_owner_id")) : Caller();
    return {owner, owner.cages.front()};
}

Cage& Call::OwnCageOnScreen() const {
    return Own(Caller().cages, CageOnScreen().cage.id);
}

Moment Call::ComposedAt() const {
    const Moment now = world.now;
    const Moment composed = std::clamp<Moment>(params.AmountOr("composed_at", now), 0, now);
    return now - composed <= CLOCK_DRIFT ? now : composed;
}

bool IsNewer(Moment composed, Moment& setAt) {
    if (composed < setAt) return false;
    setAt = composed;
    return true;
}

const std::map<std::string_view, Command>& AllCommands() {
    static const auto BY_WORD = [] {
        std::map<std::string_view, Command> byWord;
        for (const auto group :
             {AccountCommands, BirdCommands, CageCommands, ChatCommands, ClubCommands, ContentCommands, FriendCommands,
              GiftCommands, ItemCommands, RewardCommands, StorageCommands, SyncCommands}) {
            for (const Command& command : group()) byWord.emplace(command.word, command);
        }
        return byWord;
    }();
    return BY_WORD;
}

const Command* FindCommand(std::string_view word) {
    const auto found = AllCommands().find(word);
    return found == AllCommands().end() ? nullptr : &found->second;
}

}  // namespace backend
