/*
 * Reports the cage to the server in two ways: positions of moved items, and a sync of feeders,
 * birds, expired gifts and pending amounts. A sync first collects its lists, then takes the
 * pending amounts out of the outbox and attaches them to the request. The answer comes back to
 * OnAnswered, which saves the user's data and tells the player about speed-ups settled elsewhere.
 * Collecting is not free of effects: it clears the moved flags and takes the birds' unreported
 * prices, so what was collected has to be sent.
 */
#include "shell/aviary/CageSync.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/GiftData.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Screen.h"
#include "item/ItemController.h"
#include "rules/ActionManager.h"
#include "rules/SettledElsewhere.h"
#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "server/Outbox.h"
#include "shell/ReportFailure.h"
#include "util/Global.h"

namespace nestvale {
namespace {

std::string DescribePosition(const ItemController& item) {
    const ItemData& data = *item.itemData;
    // Pixels less world units: the form in which the server's stored positions are.
    const Vec2 corner = Vec2(data.x, data.y) - item.GetSpriteSize() / 2.0f;
    // The corner is scaled from this screen to the reference size, so a quarter of the width stays
    // a quarter on any device. The casts cut towards zero: 12.9 becomes 12. The dir field comes
    // from the controller, flip from the data.
    return fmt::format("dir:{},x:{},y:{},onOff:{},flip:{},zoom:{:.7g}", item.isFlipped ? 1 : 0,
                       static_cast<int>(corner.x / Screen::WIDTH * ItemData::REFERENCE_WIDTH),
                       static_cast<int>(corner.y / Screen::HEIGHT * ItemData::REFERENCE_HEIGHT),
                       data.onOff ? "True" : "False", data.isFlipped, data.zoomValue);
}

Json ListFeeders() {
    // Starts as JSON null and becomes an array with the first push_back. Without feeders it stays
    // null, for which empty() is also true; the lists of birds and gifts work the same way.
    Json feeders;
    for (const Ref<GameObject>& object : DataManager::GetInstanse().itemObjects) {
        const ItemData& item = *object->GetComponent<ItemController>()->itemData;
        if (item.isFeed) feeders.push_back({{"user_item_id", item.userItemId}, {"value", item.currentFullness}});
    }
    return feeders;
}

/// Takes the prices of the speed-ups into the birds' reports, and adds them up in `speedUpFeather`.
Json ListBirds(int& speedUpFeather) {
    Json birds;
    for (const Ref<BirdController>& controller : DataManager::GetInstanse().birdObjects) {
        BirdData& bird = *controller->birdData;
        birds.push_back({{"user_parrot_id", bird.userBirdId},
                         {"happiness", bird.happy},
                         {"hunger", bird.hunger},
                         {"stage", bird.getAgeAsString().value_or("")},
                         {"can_breed", bird.canBreed ? 1 : 0}});
        if (!bird.unreportedSpeedUpFeather) continue;
        birds.back()["speed_up_feather"] = *bird.unreportedSpeedUpFeather;
        // The exchange empties the price, so the next sync does not report it a second time.
        speedUpFeather = Util::AddClamped(speedUpFeather, *std::exchange(bird.unreportedSpeedUpFeather, std::nullopt));
    }
    return birds;
}

// False for anything but an array, and for an array without a string, such as an empty one.
bool NamesABird(const Json& ids) {
    return ids.is_array() && std::ranges::any_of(ids, [](const Json& id) { return id.is_string(); });
}

Json ListExpiredGifts() {
    Json expired;
    for (const auto& [giftBox, gifts] : DataManager::User().giftsList) {
        for (const auto& gift : gifts) {
            // Only a time of exactly 0 counts as expired here.
            if (gift->ExpireTime == 0) expired.push_back(gift->Id);
        }
    }
    return expired;
}

}  // namespace

void CageSync::SendItemPositions() {
    // Returns before any flag is read, so moves still unsent stay marked for a later call.
    if (Global::currentViewMode == Global::viewModeFriend) return;

    Json moved;
    for (const Ref<GameObject>& object : DataManager::GetInstanse().itemObjects) {
        Guard("Reading an item's position", [&] {
            ItemController& item = *object->GetComponent<ItemController>();
            // The return leaves only this item's step, and the loop goes on. Clearing the flag
            // means that an item is sent again only after another move.
            if (!std::exchange(item.isPositionChanged, false)) return;
            moved.push_back({{"position", DescribePosition(item)},
                             {"user_item_id", item.itemData->userItemId},
                             {"user_cage_id", item.itemData->userCageId}});
        });
    }
    if (!moved.empty()) HttpClientManager::GetInstance().SetItmesPosition(Util::ToJsonText(moved));
}

void CageSync::Send() {
    ReportAnyFailure([this] { SendPending(); });
}

void CageSync::SendLast() {
    ReportAnyFailure([this] { SendPending(); });
}

void CageSync::SendPending() {
    int speedUpFeather = 0;
    const Json feeders = ListFeeders(), birds = ListBirds(speedUpFeather), expiredGifts = ListExpiredGifts();
    Outbox& outbox = Outbox::Get();
    const std::string& player = DataManager::User().id;
    const OutboxAmounts& pending = outbox.Pending(player);
    // Prices already taken from the birds cannot be lost here, because a bird with a price makes
    // the list non-empty. The other pending counts do not start a sync by themselves; they wait
    // for the next one.
    if (feeders.empty() && birds.empty() && expiredGifts.empty() && !pending[MONEY_AMOUNT] && !pending[EXP_AMOUNT] &&
        !pending[FEATHER_AMOUNT]) {
        return;
    }

    const Request request = NewRequest(this, &CageSync::OnAnswered);
    // They move, in this step, from pending into the sync's entry of the journal, which holds them until an answer is
    // read: a sync whose answer is lost may have been applied, so they never go in another one. So do the prices in
    // the birds' reports, which are never pending.
    request->carries = outbox.TakePending(player);
    // A copy, made before the next line changes the feathers. With 20 pending and speed-ups of 5,
    // the server is sent 20 plus the prices in the birds' reports, while the request carries the
    // net 15.
    const auto [grow, speedUp, hatch, spins, money, exp, feathers] = request->carries;
    request->carries[FEATHER_AMOUNT] = Util::AddClamped(feathers, -speedUpFeather);
    HttpClientManager::GetInstance().SyncCage({grow, speedUp, hatch, spins, money, exp, feathers}, feeders, birds,
                                              expiredGifts, request);
}

void CageSync::OnAnswered(const Json& answer) {
    // Comes before the answer's content is looked at, so the save does not depend on its shape.
    PreferenceManager::getInstance().saveUserData(true, true, true);
    // The birds whose speed-ups another device had paid for first: the server took nothing for them.
    constexpr std::string_view SETTLED = "settled_birds";
    // An answer that is not an object gives end(), which skips the notice below.
    const auto settled = answer.is_object() ? answer.find(SETTLED) : answer.end();
    if (settled != answer.end() && NamesABird(*settled)) {
        ActionManager::TellSettledElsewhere(*SettledElsewhere::Text(Command::SYNC_CAGE, SETTLED));
    }
}

}  // namespace nestvale
