/*
 * Turns records into the JSON that the client reads. Views of birds and items start from the
 * content entry of their kind and lay the record's own fields over it. A cage's view grows from
 * its summary and takes in the views of what it holds. Whatever changes with time is worked out
 * from `world.now` at each call, so nothing has to be saved for it.
 */
#include "backend/Views.h"

#include <cmath>

#include <fmt/chrono.h>

#include "backend/Goods.h"
#include "backend/Packs.h"

namespace backend {
namespace {

/// A speed is the hours that a hundred points last.
constexpr double SECONDS_PER_POINT_AND_SPEED = 36;

/// What is left of a bird's hunger or happiness. An egg loses none.
double Remaining(const World& world, const Bird& bird, double points, const char* speedKey) {
    // A speed of 10 gives 360 seconds per point, so 100 points last 36000 seconds, which is 10
    // hours.
    const double secondsPerPoint = AsDecimal(world.content.config.at(speedKey)) * SECONDS_PER_POINT_AND_SPEED;
    // Loss starts at the later of the last care and the hatching. For an egg that lies ahead, and
    // the negative time becomes 0.
    const Seconds elapsed = std::max<Seconds>(0, world.now - std::max(bird.caredAt, bird.hatchesAt));
    // Only whole points are lost: after 900 seconds at 360 per point, 80 becomes 78. It stops at
    // 0.
    return std::max(0.0, points - std::floor(static_cast<double>(elapsed) / secondsPerPoint));
}

/// Tells looks apart, for the client's count of different birds.
std::string LookKey(const Bird& bird) {
    // Kind 3 with the colour values a and b gives "3_a_b"; the same colours in another order count
    // as another look.
    std::string key = std::to_string(bird.kind);
    for (const Colour& colour : bird.look.colours) key += "_" + colour.value;
    return key;
}

Json BirdsIn(const World& world, const Player& owner, const Cage& cage) {
    Json birds = Json::array();
    for (const Bird& bird : owner.birds) {
        if (!bird.IsIn(cage.id)) continue;
        Json view = BirdView(world, bird);
        // Only a grown bird of a loaded cage can be drawn from a sprite sheet; the rest of the game needs a skeleton.
        if (bird.StageAt(world.now) == Stage::Adult)
            view["spine"] = WholeOr(world.content.BirdKind(bird.kind), "spine", 1);
        birds.push_back(std::move(view));
    }
    return birds;
}

Json ItemsIn(const World& world, const Player& owner, const Cage& cage) {
    Json items = Json::array();
    for (const Item& item : owner.items) {
        if (item.IsIn(cage.id)) items.push_back(ItemView(world, item));
    }
    return items;
}

}  // namespace

Json LookView(const Look& look) {
    // The two lists run in parallel: the same index in both is the same colour.
    Json values = Json::array();
    Json baseNames = Json::array();
    for (const Colour& colour : look.colours) {
        values.push_back(colour.value);
        baseNames.push_back(colour.baseName);
    }
    return {{"egg_type", look.eggType}, {"colours", values}, {"base_colour_names", baseNames}};
}

Json BirdView(const World& world, const Bird& bird) {
    const Stage stage = bird.StageAt(world.now);
    // A copy of the kind's entry, whose equal keys the update replaces. "cleanness" is read from
    // that entry, which must hold "max_value", so it is always full. "age" is a time still to go:
    // to hatching for an egg, to adulthood otherwise. "spine" is set to 1 here, and `BirdsIn` puts
    // the kind's own value back for adults.
    Json view = world.content.BirdKind(bird.kind);
    view.update({{"user_parrot_id", bird.id},
                 {"name", bird.name},
                 {"gender", bird.gender},
                 {"birthdate", fmt::format("{:%F %T}", fmt::gmtime(bird.bornAt))},
                 {"stage", stage == Stage::Egg    ? "egg"
                           : stage == Stage::Teen ? "teenage"
                                                  : "adult"},
                 {"age", SecondsUntil(world, stage == Stage::Egg ? bird.hatchesAt : bird.adultAt)},
                 {"hunger", std::llround(Remaining(world, bird, bird.hunger, "hunger_speed"))},
                 {"happiness", Remaining(world, bird, bird.happiness, "happy_speed")},
                 {"cleanness", view.at("max_value")},
                 {"can_breed", Flag(stage == Stage::Adult && bird.breedsAt <= world.now)},
                 {"remain_breed_seconds", SecondsUntil(world, bird.breedsAt)},
                 {"colors", LookKey(bird)},
                 {"properties", LookView(bird.look)},
                 {"spine", 1}});
    return view;
}

Json ItemView(const World& world, const Item& item) {
    Json view = world.content.ItemKind(item.kind);
    // The record's fields win over those of the kind with the same key.
    view.update({{"user_item_id", item.id},
                 {"user_cage_id", item.cageId},
                 {"position", item.position},
                 {"current_value", item.food},
                 {"claim_time", SecondsUntil(world, item.producesAt)},
                 {"expire_time", SecondsUntil(world, item.expiresAt)}});
    return view;
}

Json Delivery(const World& world, const Bird& bird) {
    return {{"parrot", BirdView(world, bird)}, {"resources", BirdPack(world.content, bird.kind)}};
}

Json Delivery(const World& world, const Item& item) {
    return {{"item", ItemView(world, item)}, {"resources", ItemPack(world.content, item.kind)}};
}

Json CageSummary(const World& world, const Player& owner, const Cage& cage) {
    // Counts birds of every stage, eggs too, as long as they are in this cage.
    const auto birdCount = std::ranges::count_if(owner.birds, [&cage](const Bird& bird) { return bird.IsIn(cage.id); });
    // The order is text, "0" for the owner's first cage and "1" for any other. The owner must have
    // at least one cage, since front() of an empty list is undefined.
    return {{"user_cage_id", cage.id},
            {"name", cage.name},
            {"cage_order", cage.id == owner.cages.front().id ? "0" : "1"},
            {"max_parrot", world.content.Rule("birds_per_cage")},
            {"cage_parrot_counts", birdCount}};
}

Json CageView(const World& world, const Player& viewer, const Player& owner, const Cage& cage) {
    // The frame that item positions are written in.
    constexpr int WIDTH = 800;
    constexpr int HEIGHT = 480;

    Json view = CageSummary(world, owner, cage);
    // A cage is dirty from the moment `dirtyAt` on, by comparison alone. The chest entry depends
    // on the viewer and the owner, not on the cage, so it is the same for all cages of one owner.
    view.update({{"user_id", owner.id},
                 {"current_theme", cage.theme},
                 {"dirty", Flag(cage.dirtyAt <= world.now)},
                 {"cageChestMoneyIsUsed", Flag(!IsChestFull(world, viewer, owner.id))},
                 {"screen_width", WIDTH},
                 {"screen_height", HEIGHT}});
    view["items"] = ItemsIn(world, owner, cage);
    view["parrots"] = BirdsIn(world, owner, cage);
    return view;
}

Json CageSummaries(const World& world, const Player& owner, const Cage& leader) {
    // The leader goes first whatever its place in the list, and the loop skips it so that it
    // appears once. The others keep their stored order.
    Json summaries = Json::array({CageSummary(world, owner, leader)});
    for (const Cage& cage : owner.cages) {
        if (cage.id != leader.id) summaries.push_back(CageSummary(world, owner, cage));
    }
    return summaries;
}

Json PlayerView(World& world, const Player& player) {
    Json view = {{"user_id", player.id},
                 {"name", player.name},
                 {"experience", player.experience},
                 {"level", world.content.LevelAt(player.experience)}};
    // Without a club the two keys are left out, not sent empty.
    if (const Club* club = world.FindClub(player.clubId))
        view.update({{"clan_name", club->name}, {"icon", club->icon}});
    return view;
}

Json BalancesView(const Player& player) {
    // Must stay an object: the router adds the number of the newest change and the applied
    // requests to it.
    return {{"money", player.coins}, {"feather", player.feathers}, {"experience", player.experience}};
}

}  // namespace backend
