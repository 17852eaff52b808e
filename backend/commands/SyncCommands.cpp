#include "backend/commands/Command.h"

// A sync reports what the client did on its own. It may name goods that were sold since, or ids that were never ours,
// which are skipped, and those of a visited friend, which a visitor may feed and cheer up but nothing more.
namespace backend {
namespace {

/// Far above any bird's or feeder's maximum, and well inside the client's 32 bits.
constexpr double MAX_POINTS = 1e6;
/// The client reckons the server's clock from its last start on, and falls behind by up to about this much in a long
/// game, so a request that arrives sooner after it says it was composed counts as composed on arrival.
constexpr Seconds CLOCK_DRIFT = 10 * 60;

/// When the client composed the request, by its reckoning of the server's clock. A report of a bird's or a feeder's
/// state, or of an item's place, is as of then: another device's newer one stands, and a sync that went unanswered and
/// is sent again much later rolls nothing back, while its amounts still count once.
Moment ComposedAt(const Call& call) {
    const Moment now = call.world.now;
    const Moment composed = std::clamp<Moment>(call.params.AmountOr("composed_at", now), 0, now);
    return now - composed <= CLOCK_DRIFT ? now : composed;
}

/// Whether a report composed at `composed` may set a state last set by one composed at `setAt`; it then becomes that.
bool IsNewer(Moment composed, Moment& setAt) {
    if (composed < setAt) return false;
    setAt = composed;
    return true;
}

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

void SyncBird(const Call& call, const Json& report, Moment composed) {
    Bird* bird = FindGood(call.world, &Player::birds, ReportedId(report, "user_parrot_id"));
    if (!bird) return;
    const double hunger = Points(report, "hunger");
    const double happiness = Points(report, "happiness");
    if (IsNewer(composed, bird->reportedAt)) {
        bird->hunger = hunger;
        bird->happiness = happiness;
        bird->caredAt = call.world.now;
    }
    if (Find(call.Caller().birds, bird->id)) ApplySpeedUps(*bird, report, call.world.now);
}

void SyncFeeder(const Call& call, const Json& report, Moment composed) {
    Item* feeder = FindGood(call.world, &Player::items, ReportedId(report, "user_item_id"));
    const double food = Points(report, "value");
    if (feeder && IsNewer(composed, feeder->filledAt)) feeder->food = food;
}

Json SyncCage(const Call& call) {
    Player& player = call.Caller();
    // "rouletteSpin", "instantGrow", "breedSpeedUp" and "eggHatch" only itemise what "sending_feather" already holds.
    AddTo(player.coins, call.params.AmountOr("sending_money", 0));
    AddTo(player.feathers, call.params.AmountOr("sending_feather", 0));
    AddTo(player.experience, call.params.AmountOr("sending_exp", 0));

    const Moment composed = ComposedAt(call);
    for (const Json& report : call.params.List("parrots")) SyncBird(call, report, composed);
    for (const Json& report : call.params.List("items")) SyncFeeder(call, report, composed);
    for (const Json& id : call.params.List("expired_gifts")) {
        const Gift* gift = Find(player.gifts, AsWhole(id));
        if (gift && gift->expiresAt <= call.world.now) Erase(player.gifts, gift->id);
    }
    return Done();
}

Json SetItemPositions(const Call& call) {
    const Moment composed = ComposedAt(call);
    for (const Json& report : call.params.List("json")) {
        const std::optional<Id> id = ReportedId(report, "user_item_id");
        Item* item = id ? Find(call.Caller().items, *id) : nullptr;
        const std::string position = AsText(report.value("position", Json()));
        if (item && IsNewer(composed, item->placedAt)) item->position = position;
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
