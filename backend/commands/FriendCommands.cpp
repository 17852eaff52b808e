/*
 * Finds other players and keeps the caller's own friends. Both searches take ids from the store,
 * drop the caller and hand the rest to ListUsers, which cuts the list and turns it into views.
 * Adding and removing change the caller's side alone, so a friendship runs one way.
 */
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

Json ListUsers(World& world, std::vector<Id> ids) {
    // The minimum keeps resize from padding a short list with zero ids: with a limit of 20, 50 ids
    // become 20 and 5 stay 5.
    ids.resize(std::min<std::size_t>(ids.size(), world.content.Rule("list_length")));
    Json users = Json::array();
    for (const Id id : ids) users.push_back(PlayerView(world, world.GetPlayer(id)));
    return {{"users", users}};
}

Json GetStrangers(const Call& call) {
    const Player& player = call.Caller();
    auto ids = call.world.store.SearchPlayers("");
    std::erase_if(ids, [&player](Id id) { return id == player.id || player.friends.contains(id); });
    // Shuffled before ListUsers cuts the list, as a later shuffle would only reorder the same
    // first ids.
    std::ranges::shuffle(ids, call.world.random);
    return ListUsers(call.world, std::move(ids));
}

Json SearchUsers(const Call& call) {
    auto ids = call.world.store.SearchPlayers(call.params.Text("search_text"));
    std::erase(ids, call.Caller().id);
    return ListUsers(call.world, std::move(ids));
}

Json AddFriend(const Call& call) {
    const Player& other = call.world.GetPlayer(call.params.Whole("neighbor_id"));
    Require(other.id != call.Caller().id, "bad_neighbor_id");
    call.Caller().friends.insert(other.id);
    return {{"neighbor", PlayerView(call.world, other)}};
}

Json RemoveFriend(const Call& call) {
    call.Caller().friends.erase(call.params.Whole("neighbor_id"));
    return Done();
}

}  // namespace

Commands FriendCommands() {
    return {
        {"get_random_users", GetStrangers, EVENTS},
        {"search_user_by_name", SearchUsers, EVENTS},
        {"add_neighbor", AddFriend, CHANGES},
        {"remove_neighbor", RemoveFriend, CHANGES},
    };
}

}  // namespace backend
