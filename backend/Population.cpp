/*
 * Builds the stored inhabitants from the plans in world.json: neighbours, clubs and new players.
 * Neighbours and new players get their cages through the same helper. People refer to each other
 * by name and are looked up in the store, so the neighbours must be saved before clubs, friends,
 * gifts or invitations can name them. Plan keys read with at() are required, while those read with
 * value() fall back to a default.
 */
#include "backend/Population.h"

#include <fmt/format.h>

#include "backend/Clubs.h"
#include "backend/Goods.h"
#include "backend/Text.h"

namespace backend {
namespace {

void AddCages(World& world, Player& player, const Json& cages) {
    for (const Json& plan : cages) {
        Cage& cage = AddEmptyCage(world, player);
        cage.name = plan.value("name", "");
        cage.theme = plan.value("theme_id", cage.theme);
        // Without "dirty_in_seconds" the cage keeps its own moment: with now at 1000 and dirtyAt
        // at 4600, the default is 3600, and 1000 + 3600 is 4600 again. A plan that says 60 gives
        // 1060.
        cage.dirtyAt = world.now + plan.value("dirty_in_seconds", cage.dirtyAt - world.now);
        // The theme in use must also be among the player's themes, since the profile lists only
        // those.
        player.themes.insert(cage.theme);
        Furnish(world, player, cage.id, plan.at("items"));

        for (const Json& birdPlan : plan.at("birds")) {
            Bird& bird = AddBird(world, player, birdPlan.at("parrot_id"), Stage::Adult, Place::Cage, cage.id);
            bird.name = birdPlan.at("name");
            bird.gender = birdPlan.at("gender");
            // Hunger and happiness keep what AddBird gave them unless the plan says otherwise;
            // name and gender must be in the plan.
            bird.hunger = birdPlan.value("hunger", bird.hunger);
            bird.happiness = birdPlan.value("happiness", bird.happiness);
        }
    }
}

void AddNeighbour(World& world, const Json& plan) {
    Player& neighbour = world.AddPlayer();
    neighbour.isComputer = true;
    neighbour.name = plan.at("name");
    // Plans give a level, but records store experience, so the neighbour starts exactly where that
    // level begins.
    neighbour.experience = world.content.ExperienceAt(plan.at("level"));
    AddCages(world, neighbour, plan.at("cages"));
}

void FoundClub(World& world, const Json& plan) {
    Club& club = world.AddClub();
    club.name = plan.at("name");
    club.description = plan.at("description");
    club.icon = plan.at("icon");
    club.type = plan.at("clan_type_id");
    club.requiredLevel = plan.at("required_rating");
    club.experience = plan.at("exp");
    for (const Json& name : plan.at("members")) {
        // The order of the names matters: the first one finds the club empty and becomes its
        // owner, the others join as plain members.
        JoinClub(world, club, Neighbour(world, name), club.members.empty() ? Role::Owner : Role::Member);
    }
    for (const Json& line : plan.at("chat")) {
        Post(world, club, Neighbour(world, line.at("from")), "message",
             {{"message", UrlEncode(AsText(line.at("text")))}});
    }
}

// Counts up from the given number until the name is free: if the stem with 7 and with 8 is taken,
// the result ends in 9.
std::string UnusedName(World& world, const std::string& stem, Id number) {
    while (world.store.PlayerNamed(fmt::format("{} {}", stem, number))) ++number;
    return fmt::format("{} {}", stem, number);
}

}  // namespace

void Populate(World& world) {
    for (const Json& plan : world.content.world.at("neighbours")) AddNeighbour(world, plan);
    world.Save();  // The clubs find their members by name.
    for (const Json& plan : world.content.world.at("clubs")) FoundClub(world, plan);
}

// Needs the neighbours that Populate makes, because friends, host and gift sender are among them.
// It does not call Save itself; that is left to the caller.
Player& AddNewPlayer(World& world) {
    const Json& plan = world.content.world.at("new_player");
    Player& player = world.AddPlayer();
    // The player's id is where the search for a free number begins.
    player.name = UnusedName(world, plan.at("name"), player.id);
    player.coins = plan.at("coins");
    player.feathers = plan.at("feathers");
    player.wishesEndAt = world.now + world.content.Rule("wish_seconds");
    AddCages(world, player, plan.at("cages"));
    AddWelcomeGift(world, player);

    for (const Json& name : plan.at("friends")) player.friends.insert(Neighbour(world, name).id);
    const Player& host = Neighbour(world, plan.at("invited_by"));
    // A host without a club brings no invitation.
    if (const Club* club = world.FindClub(host.clubId)) Invite(world, *club, host.id, player);
    return player;
}

void AddWelcomeGift(World& world, Player& player) {
    const Json& plan = world.content.world.at("welcome_gift");
    // Only the id of the box is reserved here, no box is made. Without it, the profile would not
    // list the gift of a player who has no box.
    player.giftBoxId = world.store.NewId(player.id);
    const Gift gift{.type = plan.at("type"),
                    .good = plan.at("good_id"),
                    .senderId = Neighbour(world, plan.at("from")).id,
                    .message = plan.at("message")};
    AddGift(world, player, gift, plan.at("claim_in_seconds"));
}

Player& Neighbour(World& world, const std::string& name) {
    // A name that the store does not find becomes id 0, which leaves the outcome to GetPlayer.
    return world.GetPlayer(world.store.PlayerNamed(name).value_or(0));
}

}  // namespace backend
