#include <optional>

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

/// A stage or a readiness ahead of the server's. Neither ever moves back. Tells whether the bird moved.
bool ApplySpeedUps(Bird& bird, const Json& report, Moment now) {
    const Bird before = bird;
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
    return bird.hatchesAt != before.hatchesAt || bird.adultAt != before.adultAt || bird.breedsAt != before.breedsAt;
}

/// What the player paid for the speed-ups that the report shows, which may be nothing; none for a report without any.
std::optional<std::int64_t> SpeedUpPrice(const Json& report) {
    if (!report.contains("speed_up_feather")) return std::nullopt;
    const std::int64_t price = WholeOr(report, "speed_up_feather");
    Require(price >= 0 && price <= MOST_BALANCE, "bad_speed_up_feather");
    return price;
}

/// Only a report of a speed-up moves a bird on, and costs its price if it does. Tells whether the report's price was
/// paid for already: by another report that moved the bird as far, from another device perhaps, so that this one moved
/// it no further and costs nothing. A later report that only shows the bird as it now is, moves nothing, so that it
/// cannot take the place of a speed-up's report that is still on its way. Hunger and mood are taken only from a report
/// composed after the one that last set them.
bool SyncBird(const Call& call, const Json& report, Moment composed) {
    const std::optional<std::int64_t> price = SpeedUpPrice(report);
    const bool isPaid = price.value_or(0) > 0;
    Bird* bird = FindGood(call.world, &Player::birds, ReportedId(report, "user_parrot_id"));
    if (!bird) return isPaid;
    const double hunger = Points(report, "hunger");
    const double happiness = Points(report, "happiness");
    if (IsNewer(composed, bird->reportedAt)) {
        bird->hunger = hunger;
        bird->happiness = happiness;
        bird->caredAt = call.world.now;
    }
    const bool isOurs = Find(call.Caller().birds, bird->id) != nullptr;
    if (!price || !isOurs || !ApplySpeedUps(*bird, report, call.world.now)) return isPaid;
    TakeFrom(call.Caller().feathers, *price);
    return false;
}

void SyncFeeder(const Call& call, const Json& report, Moment composed) {
    Item* feeder = FindGood(call.world, &Player::items, ReportedId(report, "user_item_id"));
    const double food = Points(report, "value");
    if (feeder && IsNewer(composed, feeder->filledAt)) feeder->food = food;
}

Json SyncCage(const Call& call) {
    Player& player = call.Caller();
    // "rouletteSpin" only itemises what "sending_feather" already holds; "instantGrow", "breedSpeedUp" and "eggHatch"
    // itemise the birds' "speed_up_feather".
    AddTo(player.coins, call.params.AmountOr("sending_money", 0));
    AddTo(player.feathers, call.params.AmountOr("sending_feather", 0));
    AddTo(player.experience, call.params.AmountOr("sending_exp", 0));

    const Moment composed = call.ComposedAt();
    Json settled = Json::array();
    for (const Json& report : call.params.List("parrots")) {
        if (SyncBird(call, report, composed)) settled.push_back(AsText(report.at("user_parrot_id")));
    }
    for (const Json& report : call.params.List("items")) SyncFeeder(call, report, composed);
    for (const Json& id : call.params.List("expired_gifts")) {
        const Gift* gift = Find(player.gifts, AsWhole(id));
        if (gift && gift->expiresAt <= call.world.now) Erase(player.gifts, gift->id);
    }
    if (settled.empty()) return Done();
    return {{"settled_birds", std::move(settled)}};
}

Json SetItemPositions(const Call& call) {
    const Moment composed = call.ComposedAt();
    for (const Json& report : call.params.List("json")) {
        const std::optional<Id> id = ReportedId(report, "user_item_id");
        Item* item = id ? Find(call.Caller().items, *id) : nullptr;
        const std::string position = AsText(report.value("position", Json()));
        if (item && IsNewer(composed, item->placedAt)) item->position = position;
    }
    return Done();
}

std::vector<Id> GoalIds(const Json& sync, const char* key) {
    std::vector<Id> ids;
    for (const Json& id : sync.value(key, Json::array())) {
        Require(std::in_range<int>(AsWhole(id)), "bad_sync");
        ids.push_back(AsWhole(id));
    }
    return ids;
}

/// A goal pays its reward, or costs the skip, once: the first request that names it for either settles it.
bool SettleGoal(const Call& call, Id goal, bool isSkipped) {
    Player& player = call.Caller();
    const Content& content = call.world.content;
    const Json reward = content.GoalReward(goal);
    if (!player.claimedGoals.insert(goal).second) return false;
    if (isSkipped) {
        TakeFrom(player.feathers, content.Setting("goal_skip_feather"));
        return true;
    }
    AddTo(player.coins, WholeOr(reward, "Coin"));
    AddTo(player.feathers, WholeOr(reward, "Feather"));
    AddTo(player.experience, WholeOr(reward, "Exp"));
    return true;
}

/// "claimed_goals" only records goals as claimed, as a start sends again those that the game holds claimed; the
/// player's claim and skip name their goal in "rewarded_goals" and "skipped_goals".
Json SyncGoals(const Call& call) {
    const Json sync = call.params.Object("sync");
    Json settled = Json::array();
    for (const bool isSkipped : {false, true}) {
        for (const Id goal : GoalIds(sync, isSkipped ? "skipped_goals" : "rewarded_goals")) {
            if (!SettleGoal(call, goal, isSkipped)) settled.push_back(goal);
        }
    }
    for (const Id goal : GoalIds(sync, "claimed_goals")) call.Caller().claimedGoals.insert(goal);
    Json answer = {{"claimed_goals", 1}};
    if (!settled.empty()) answer["settled_goals"] = std::move(settled);
    return answer;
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
