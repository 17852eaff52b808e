/*
 * Works out what an action of the player is worth: coins, feathers and experience, the goal it
 * counts towards, and how it is to be reported. ActionEffect::Of picks the case, and small helpers
 * take the needed record or component out of the action's object. Nothing is changed here; the
 * result is a plain value for the caller to apply. Prices come out negative and earnings positive.
 * Besides the object, the figures depend on the configuration, the current view mode and, for
 * purchased offers, the current offer.
 */
#include "rules/ActionEffect.h"

#include <cmath>

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/ItemData.h"
#include "data/OfferData.h"
#include "data/ShopItemData.h"
#include "engine/GameObject.h"
#include "item/FeederItem.h"
#include "rules/SpecialOfferManager.h"
#include "util/Global.h"

namespace nestvale {
namespace {

using enum ActionEffect::Pending;

// Read when the effect is worked out, so Of must be called while the view in which the action took
// place is still current.
bool IsVisiting() {
    return Global::currentViewMode == Global::viewModeFriend;
}

// Turns a null record into an exception, so that the callers can use the reference without a test.
// The reference lasts no longer than the record's owner.
template <typename Record>
const Record& Required(const std::shared_ptr<Record>& record) {
    if (!record) throw std::invalid_argument("The action lacks its record");
    return *record;
}

// The object must hold exactly this kind of record; any other alternative makes std::get throw.
template <typename Record>
const Record& RecordOf(const ActionObject& object) {
    return Required(std::get<std::shared_ptr<Record>>(object));
}

// Expects a game object that carries the component; its absence is not tested here.
template <typename Part>
Part& ComponentOf(const ActionObject& object) {
    return *std::get<Ref<GameObject>>(object)->GetComponent<Part>();
}

// Accepts either the bird's game object or its bare record, so both kinds of caller get the same
// figures.
const BirdData& BirdOf(const ActionObject& object) {
    if (!std::holds_alternative<Ref<GameObject>>(object)) return RecordOf<BirdData>(object);
    return Required(ComponentOf<BirdController>(object).birdData);
}

const ItemData& ItemOf(const ActionObject& object) {
    if (!std::holds_alternative<Ref<GameObject>>(object)) return RecordOf<ItemData>(object);
    return Required(ComponentOf<ItemController>(object).itemData);
}

// Throws when there is no current offer or the offer has no reward.
const RewardData& OfferReward() {
    return Required(Required(SpecialOfferManager::GetInstance().currOfferData).rewardData);
}

/// A refill reports itself at once: the sync that carries its amounts also carries the feeder's new state, so that
/// neither is kept without the other.
ActionEffect Feed(const FeederItem& feeder) {
    // The feeder states its price as a positive number: 30 becomes -30 coins. A feeder that gives
    // no experience counts towards spending coins and not towards feeding.
    return {.coins = -feeder.interactionMoney,
            .exp = feeder.interactionExp,
            .pending = COINS | EXP,
            .goalType = feeder.interactionExp != 0 ? GoalData::TYPE_FEED_BIRD : GoalData::TYPE_COIN_SPENDER,
            .startsSync = true};
}

/// The sadder the bird, the more experience.
ActionEffect Love(const BirdData& bird, const ConfigData& config) {
    const auto fullExp = static_cast<float>(IsVisiting() ? config.happyExpFriend : config.happyExp);
    const auto maxValue = static_cast<float>(bird.maxValue);
    // With a maximum of 100, a happiness of 25 and a full experience of 10, the bird lacks 75,
    // which makes 7.5 and is rounded up to 8. A bird at its maximum gives 0. A maximum of 0 is
    // caught first, to avoid dividing by it. The coins do not depend on the mood.
    return {.coins = IsVisiting() ? config.happyMoneyFriend : config.happyMoney,
            .exp = maxValue > 0 ? static_cast<int>(std::ceil((maxValue - bird.happy) * fullExp / maxValue)) : 0,
            .pending = COINS | EXP,
            .goalType = GoalData::TYPE_LOVE_BIRD};
}

/// A sale that leaves part of its earnings pending reports them at once: it follows the sale's answer, and nothing
/// else may come along to carry them before the game ends.
template <typename Good>
ActionEffect Sale(const Good& good, int pending, int goalType) {
    // A price in feathers rules out the coins: 2 feathers and 50 coins on record pay 2 feathers
    // alone. Selling an item leaves nothing pending and starts no sync, whereas selling a bird
    // leaves its experience pending and does.
    return {.coins = good.sellPriceFeather == 0 ? good.sellPriceCoins : 0,
            .feathers = good.sellPriceFeather,
            .exp = good.sellExp,
            .pending = pending,
            .goalType = goalType,
            .startsSync = pending != NOTHING};
}

ActionEffect Chest(const ConfigData& config) {
    // A friend's chest pays by its own figures and gives no feathers.
    return {.coins = IsVisiting() ? config.friendChestMoney : config.chestMoney,
            .feathers = IsVisiting() ? 0 : config.chestFeather,
            .exp = IsVisiting() ? config.friendChestExp : config.chestExp,
            .goalType = GoalData::TYPE_EMPTY_CHEST,
            .isCarried = true};
}

ActionEffect Cleaning(const ConfigData& config) {
    return {.coins = IsVisiting() ? config.cleanFriendCageMoney : config.cleanCageMoney,
            .exp = IsVisiting() ? config.cleanFriendCageExp : config.cleanCageExp,
            .goalType = GoalData::TYPE_CLEAN_CAGE};
}

ActionEffect ThemePrice(const ShopItemData& theme) {
    // The feather price takes precedence here too. A price of 500 with no feathers costs 500
    // coins; with 3 feathers it costs those 3 and no coins.
    return {.coins = theme.BuyPriceFeather == 0 ? -theme.Price : 0, .feathers = -theme.BuyPriceFeather};
}

/// The cage's sync that follows a goal's claim or skip carries none of its amounts.
ActionEffect GoalReward(const GoalData::Reward& reward) {
    return {.coins = reward.coin, .feathers = reward.feather, .exp = reward.exp, .startsSync = true, .isCarried = true};
}

}  // namespace

ActionEffect ActionEffect::Of(ActionManager::Actions action, const ActionObject& object) {
    using enum ActionManager::Actions;
    const ConfigData& config = DataManager::Config();
    // A function and not a value, because std::get would throw for the actions whose object is not
    // a number. It is called just in the cases that carry one.
    const auto amount = [&] { return std::get<int>(object); };

    switch (action) {
        case ACTION_FEED: return Feed(ComponentOf<FeederItem>(object));
        case ACTION_LOVE: return Love(BirdOf(object), config);
        case ACTION_SELL_ITEM: return Sale(ItemOf(object), NOTHING, 0);
        case ACTION_SELL_BIRD: return Sale(BirdOf(object), EXP, GoalData::TYPE_SELL_X_BIRD);
        case ACTION_CHEST: return Chest(config);
        case ACTION_CAGE_CLEAN: return Cleaning(config);
        case ACTION_BUY_THEME: return ThemePrice(RecordOf<ShopItemData>(object));
        case ACTION_CLAIM_GOAL: return GoalReward(RecordOf<GoalData>(object).GoalReward);
        // The amount is passed as a positive price and negated here, as in the other cases that
        // spend feathers.
        case ACTION_SKIP_GOAL: return {.feathers = -amount(), .startsSync = true, .isCarried = true};
        case ACTION_BUY_OFFER: return {.feathers = -amount(), .pending = FEATHERS, .startsSync = true};
        case ACTION_INSTANT_GROW: return {.feathers = -amount(), .isCarried = true};
        case ACTION_CLAIM_PEARL: return {.feathers = config.oysterClaimFeather, .isCarried = true};
        case ACTION_GET_PURCHASED_OFFER_COIN:
            // The amounts of an offer are kept as text. They come from the offer manager and not
            // from `object`, so the offer must still be the current one when this runs.
            return {.coins = Util::ParseInt(OfferReward().CoinAmount), .startsSync = true};
        case ACTION_GET_PURCHASED_OFFER_FEATHER:
            return {.feathers = Util::ParseInt(OfferReward().FeatherAmount), .startsSync = true};
        case ACTION_GET_REWARDED_FEATHER: return {.feathers = amount(), .startsSync = true};
        // After the club is made: its price must not wait for a sync that nothing else may start.
        case ACTION_CREATE_CLAN: return {.coins = -config.createClanCoins, .pending = COINS, .startsSync = true};
        case ACTION_ADD_FEATHER: return {.feathers = amount(), .pending = FEATHERS, .startsSync = true};
        case ACTION_ADD_COIN: return {.coins = amount(), .pending = COINS, .startsSync = true};
        // An action without a case of its own has the default effect.
        default: return {};
    }
}

}  // namespace nestvale
