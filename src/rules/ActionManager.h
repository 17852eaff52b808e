#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "engine/Component.h"
#include "server/OutboxAmounts.h"
#include "server/RequestObject.h"

namespace nestvale {

class BirdData;
struct ActionEffect;
class ItemData;
class ShopItemData;
struct GoalData;

/// What an action happened on: nothing, an amount, an object of the cage, or a record.
using ActionObject = std::variant<std::monostate, int, Ref<GameObject>, std::shared_ptr<ItemData>,
                                  std::shared_ptr<BirdData>, std::shared_ptr<ShopItemData>, std::shared_ptr<GoalData>>;

/// Applies at once what a player's action does to coins, feathers and experience, counts it for the goals and levels
/// the player up. It never tests a balance: callers do that first. Each aviary scene has one.
///
///     ActionManager::instanse->DoAction(ActionManager::ACTION_ADD_COIN, -price, false);
class ActionManager final : public Component {
public:
    /// Each comment names the object that the action takes.
    enum Actions {
        ACTION_INVALID = 0,
        ACTION_FEED = 1,  ///< the feeder's object
        ACTION_LOVE = 2,  ///< the bird's object
        ACTION_BREED = 3,
        ACTION_BUY_BIRD = 4,
        ACTION_BUY_ITEM = 5,
        ACTION_SELL_ITEM = 6,  ///< the item's object, or its ItemData
        ACTION_SELL_BIRD = 7,  ///< the bird's object, or its BirdData
        ACTION_CHEST = 8,      ///< the chest's object
        ACTION_CAGE_CLEAN = 9,
        ACTION_BUY_THEME = 10,     ///< the ShopItemData
        ACTION_CLAIM_GOAL = 11,    ///< the GoalData
        ACTION_SKIP_GOAL = 12,     ///< the price in feathers
        ACTION_INSTANT_GROW = 13,  ///< the price in feathers
        ACTION_CLAIM_PEARL = 14,   ///< the producer's object
        ACTION_GET_GIFT_COINS = 15,
        ACTION_GET_GIFT_FEATHERS = 16,
        ACTION_BUY_ROULETTE_SPIN = 17,
        ACTION_GET_PURCHASED_OFFER_COIN = 20,
        ACTION_GET_PURCHASED_OFFER_FEATHER = 21,
        ACTION_GET_REWARDED_FEATHER = 22,  ///< the amount
        ACTION_CREATE_CLAN = 23,
        ACTION_ADD_FEATHER = 24,  ///< the amount, with its sign
        ACTION_ADD_COIN = 25,     ///< the amount, with its sign
        ACTION_BUY_OFFER = 26,    ///< the price in feathers
    };

    static inline Ref<ActionManager> instanse;
    static Ref<ActionManager> getInstanse() { return instanse; }

    /// With `showPopupMessage` the gains fly up from a scene object, or else appear as toasts. Throws, before it
    /// changes anything, for an object of the wrong kind, and for an action whose amounts are carried.
    void DoAction(Actions action, const ActionObject& actionObject = {}, bool showPopupMessage = false);
    /// As DoAction, for an action whose amounts travel in the journaled request that names its thing: it shows them,
    /// counts them for the goals and changes the purse, adds nothing to the pending amounts, and returns them, to be
    /// that request's `carries`, composed in the same step. The server pays or charges them once per thing. Its
    /// experience levels the player up only once an answer's balances hold it (DataManager::MergeEvents).
    OutboxAmounts CarryAction(Actions action, const ActionObject& actionObject = {}, bool showPopupMessage = false);
    /// A request of that command that carries what CarryAction returned. Its refusal for a thing that another device
    /// had settled first (SettledElsewhere) tells the player so and syncs, so that the next balances put the purse
    /// right; any other refusal shows the failure alert, as ever.
    static Request CarryingRequest(const OutboxAmounts& carried, std::string_view command);
    /// Tells the player that a report paid and cost nothing, as another device had settled its thing first.
    static void TellSettledElsewhere(const std::string& settledText);
    /// As DoAction, for an action whose amounts are pending already: those that a journaled request's `settles` made
    /// pending when its answer came. It shows them, counts them for the goals and changes the purse, and adds nothing
    /// to what the server has yet to learn.
    void ShowPendingAction(Actions action, const ActionObject& actionObject = {}, bool showPopupMessage = false);
    /// What DoAction would make pending: the `settles` of the journaled request whose handler then shows the action
    /// with ShowPendingAction. Throws, as DoAction does, for an object of the wrong kind.
    static OutboxAmounts PendingOf(Actions action, const ActionObject& actionObject = {});
    /// Lets one amount fly up from an object of the cage; `type` is one of CoinPrefab's.
    void AnimateMoney(const Ref<GameObject>& object, int coinCount, int type);
    void CloseLevelUpDialog();

    /// What the server has yet to learn from the player on screen, kept in the outbox: a cage sync takes all seven.
    /// The feathers for respins and speed-ups are statistics, which the screens add: they are also part of the
    /// feathers that DoAction adds.
    OutboxAmounts Pending() const;
    int Pending(PendingCounter counter) const { return Pending()[counter]; }
    void AddPending(PendingCounter counter, int amount) const;

    /// While an amount is flying up, the next one starts later, so that they do not cover one another.
    bool isAnimating = false;
    float tweenDelay = 0;

private:
    void OnAdded() override { instanse = this; }
    enum class Report { Pending, AlreadyPending, Carried };
    void Apply(const ActionEffect& effect, Actions action, const ActionObject& actionObject, bool showPopupMessage,
               Report report);
    /// By the experience that the server holds or has yet to learn of, but not that of unanswered carried reports.
    void LevelUpIfDue();
};

}  // namespace nestvale
