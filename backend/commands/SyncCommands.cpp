#include "backend/commands/Command.h"

// A sync reports what the client did on its own. It may name goods that were sold since, or ids that were never ours,
// which are skipped, and those of a visited friend, which a visitor may feed and cheer up but nothing more.
namespace backend {
namespace {

/// Far above any bird's or feeder's maximum, and well inside the client's 32 bits.
constexpr double MAX_POINTS = 1e6;

double Points(const Json& report, const char* key) {
    return std::clamp(AsDecimal(report.value(key, Json())), 0.0, MAX_POINTS);
}

/// None for an id that is not one of ours: the client keeps any text that an answer gave it.
std::optional<Id> ReportedId(const Json& report, const char* key) {
    Require(report.is_object() && report.contains(key), std::string("bad_") + key);
    return ParseWhole(AsText(report.at(key)));
}

/// The bird or item with that id, whoever owns it.
template <typename Kind>
Kind* FindGood(World& world, std::vector<Kind> Player::*goods, std::optional<Id> id) {
    Player* owner = id ? world.FindPlayer(world.store.OwnerOf(*id)) : nullptr;
    return owner ? Find(owner->*goods, *id) : nullptr;
}

/// A stage or a readiness ahead of the server's is the only sign of a speed-up. Neither ever moves back.
void ApplySpeedUps(Bird& bird, const Json& report, Moment now) {
    const Json stage = report.value("stage", Json());
    if (stage == "teenage" && now < bird.hatchesAt) {
        bird.adultAt -= bird.hatchesAt - now;
        bird.hatchesAt = now;
    }
    if (stage == "adult") {
        bird.hatchesAt = std::min(bird.hatchesAt, now);
        bird.adultAt = std::min(bird.adultAt, now);
    }
    if (WholeOr(report, "can_breed") == 1) bird.breedsAt = std::min(bird.breedsAt, now);
}

void SyncBird(const Call& call, const Json& report) {
    Bird* bird = FindGood(call.world, &Player::birds, ReportedId(report, "user_parrot_id"));
    if (!bird) return;
    bird->hunger = Points(report, "hunger");
    bird->happiness = Points(report, "happiness");
    bird->caredAt = call.world.now;
    if (Find(call.Caller().birds, bird->id)) ApplySpeedUps(*bird, report, call.world.now);
}

void SyncFeeder(const Call& call, const Json& report) {
    Item* feeder = FindGood(call.world, &Player::items, ReportedId(report, "user_item_id"));
    if (feeder) feeder->food = Points(report, "value");
}

Json SyncCage(const Call& call) {
    Player& player = call.Caller();
    // "rouletteSpin", "instantGrow", "breedSpeedUp" and "eggHatch" only itemise what "sending_feather" already holds.
    AddTo(player.coins, call.params.AmountOr("sending_money", 0));
    AddTo(player.feathers, call.params.AmountOr("sending_feather", 0));
    AddTo(player.experience, call.params.AmountOr("sending_exp", 0));

    for (const Json& report : call.params.List("parrots")) SyncBird(call, report);
    for (const Json& report : call.params.List("items")) SyncFeeder(call, report);
    for (const Json& id : call.params.List("expired_gifts")) {
        const Gift* gift = Find(player.gifts, AsWhole(id));
        if (gift && gift->expiresAt <= call.world.now) Erase(player.gifts, gift->id);
    }
    return Done();
}

Json SetItemPositions(const Call& call) {
    for (const Json& report : call.params.List("json")) {
        const std::optional<Id> id = ReportedId(report, "user_item_id");
        Item* item = id ? Find(call.Caller().items, *id) : nullptr;
        if (item) item->position = AsText(report.value("position", Json()));
    }
    return Done();
}

Json SyncGoals(const Call& call) {
    const Json claimed = call.params.Object("sync").value("claimed_goals", Json::array());
    for (const Json& id : claimed) {
        Require(std::in_range<int>(AsWhole(id)), "bad_sync");
        call.Caller().claimedGoals.insert(AsWhole(id));
    }
    return {{"claimed_goals", 1}};
}

}  // namespace

Commands SyncCommands() {
    return {
        {"sync_cage", SyncCage, CHANGES},
        {"set_items_position", SetItemPositions, CHANGES},
        {"sync", SyncGoals, CHANGES},
    };
}

}  // namespace backend
