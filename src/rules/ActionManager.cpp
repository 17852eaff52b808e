/*
 * Applies a player's action to the profile and settles how the server hears of it. DoAction,
 * CarryAction and ShowPendingAction first work out the effect and then share Apply. They differ in
 * the route of the amounts: booked as pending in the outbox, returned for a request to carry, or
 * pending already and so not booked again. Apply books, counts for the goals, changes the purse,
 * may raise the level and then shows the gains. The helpers before the methods pick the amounts
 * for each route and stop an effect from taking the wrong one.
 */
#include "rules/ActionManager.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "rules/ActionEffect.h"
#include "rules/GoalManager.h"
#include "rules/SettledElsewhere.h"
#include "server/Command.h"
#include "server/Outbox.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/effects/CoinPrefab.h"
#include "shell/texts/StringsConstants.h"
#include "util/Global.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr float FLY_UP_HEIGHT = 0.33f;
constexpr float FLY_UP_SPACING_SECONDS = 0.4f;
constexpr Color EXP_TOAST_COLOR{0, 0.56f, 0.7f, 1};
constexpr Color COIN_TOAST_COLOR{1, 0.74f, 0.26f, 1};

// Spent coins have a goal method of their own, which needs no type. Another type goes to
// HandleGoal together with the coins, and type 0 counts for nothing.
void CountForGoals(const ActionEffect& effect) {
    if (effect.goalType == GoalData::TYPE_COIN_SPENDER) {
        GoalManager::getInstance().SpendCoin(effect.coins);
    } else if (effect.goalType != 0) {
        GoalManager::getInstance().HandleGoal(effect.goalType, effect.coins);
    }
}

// A gain gets a plus sign, while a cost brings its own minus: 20 coins read "+ 20 COIN" and -20
// read "-20 COIN".
void ShowGainToasts(const ActionEffect& effect) {
    Util::ShowToastMassage(Util::Substitute("+ {0} EXP", effect.exp), EXP_TOAST_COLOR, 0);
    Util::ShowToastMassage(Util::Substitute(effect.coins > 0 ? "+ {0} COIN" : "{0} COIN", effect.coins),
                           COIN_TOAST_COLOR, 0);
}

// `pending` is a set of bits. With COINS and EXP set (1 + 4 = 5), coins at -50, feathers at 2 and
// exp at 10, the result holds -50 and 10, and the feathers stay out of it because the server pays
// those by itself.
OutboxAmounts PendingAmounts(const ActionEffect& effect) {
    OutboxAmounts amounts{};
    if (effect.pending & ActionEffect::COINS) amounts[MONEY_AMOUNT] = effect.coins;
    if (effect.pending & ActionEffect::FEATHERS) amounts[FEATHER_AMOUNT] = effect.feathers;
    if (effect.pending & ActionEffect::EXP) amounts[EXP_AMOUNT] = effect.exp;
    return amounts;
}

// Takes the three amounts without looking at `pending`, since a carried effect has nothing marked
// there.
OutboxAmounts CarriedAmounts(const ActionEffect& effect) {
    OutboxAmounts amounts{};
    amounts[MONEY_AMOUNT] = effect.coins;
    amounts[FEATHER_AMOUNT] = effect.feathers;
    amounts[EXP_AMOUNT] = effect.exp;
    return amounts;
}

/// Carried amounts made pending as well would be paid twice; ones only shown, never.
const ActionEffect& RequireCarried(const ActionEffect& effect, bool isCarried) {
    // The check works both ways: CarryAction demands a carried effect, DoAction and
    // ShowPendingAction one that is not. It runs while Apply's arguments are evaluated, so a
    // mismatch throws before the purse or the outbox has changed.
    if (effect.isCarried != isCarried) {
        throw std::logic_error(isCarried ? "The action's amounts are not carried by a request"
                                         : "The action's amounts are carried by its request");
    }
    return effect;
}

/// The experience that reports of a thing carry and that the server has not yet been seen to apply: another device may
/// have settled the thing first. A cage sync's experience was pending before it left, and counts as the player's.
std::int64_t UnconfirmedCarriedExp(const std::string& player) {
    std::int64_t carried = 0;
    for (const Outbox::Entry& entry : Outbox::Get().Entries()) {
        // Of three chest reports by this player with 10, 15 and 20 experience, the last one
        // applied, 10 + 15 = 25 is still unconfirmed.
        if (entry.player == player && !entry.isApplied && entry.command != Command::SYNC_CAGE) {
            carried += entry.carries[EXP_AMOUNT];
        }
    }
    return carried;
}

}  // namespace

OutboxAmounts ActionManager::PendingOf(Actions action, const ActionObject& actionObject) {
    return PendingAmounts(ActionEffect::Of(action, actionObject));
}

OutboxAmounts ActionManager::Pending() const {
    return Outbox::Get().Pending(DataManager::User().id);
}

void ActionManager::AddPending(PendingCounter counter, int amount) const {
    Outbox::Get().AddPending(DataManager::User().id, counter, amount);
}

void ActionManager::DoAction(Actions action, const ActionObject& actionObject, bool showPopupMessage) {
    // The effect is read from the profile before Apply changes it, and an object of the wrong kind
    // throws here with nothing done yet.
    const ActionEffect effect = ActionEffect::Of(action, actionObject);
    Apply(RequireCarried(effect, false), action, actionObject, showPopupMessage, Report::Pending);
}

OutboxAmounts ActionManager::CarryAction(Actions action, const ActionObject& actionObject, bool showPopupMessage) {
    const ActionEffect effect = ActionEffect::Of(action, actionObject);
    Apply(RequireCarried(effect, true), action, actionObject, showPopupMessage, Report::Carried);
    // Apply books nothing for a carried effect, so the returned amounts are what the caller has to
    // put into the request. Dropping them would leave the purse changed without a report.
    return CarriedAmounts(effect);
}

Request ActionManager::CarryingRequest(const OutboxAmounts& carried, std::string_view command) {
    const Request request = NewRequest();
    request->carries = carried;
    // The handler keeps just a view of `command`, so the text behind it must outlive the request,
    // as a string literal does.
    request->onRefused += OnMainThread(GameScene::instance, [command](const std::string& reason) {
        // The refused entry is gone, and with it what the purse showed of the thing since the tap.
        DataManager::GetInstanse().ShowNewestBalances();
        const std::string* settledText = SettledElsewhere::Text(command, reason);
        // No text means that the refusal had some other reason, and then there is no sync either.
        if (!settledText) return DialogManager::GetInstance().ShowFailureAlert();
        TellSettledElsewhere(*settledText);
        GameScene::instance->callSyncCage();
    });
    return request;
}

void ActionManager::TellSettledElsewhere(const std::string& settledText) {
    Util::ShowToastMassage(settledText, Constants::TOAST_TIME_LONG);
}

void ActionManager::ShowPendingAction(Actions action, const ActionObject& actionObject, bool showPopupMessage) {
    const ActionEffect effect = ActionEffect::Of(action, actionObject);
    // AlreadyPending skips just the booking in the outbox. Goals, purse, level and display go as
    // they do for DoAction.
    Apply(RequireCarried(effect, false), action, actionObject, showPopupMessage, Report::AlreadyPending);
}

void ActionManager::Apply(const ActionEffect& effect, Actions action, const ActionObject& actionObject,
                          bool showPopupMessage, Report report) {
    UserData& user = DataManager::User();

    // Booked before callSyncCage below, because a sync takes what is pending and would otherwise
    // leave without this action's amounts.
    if (report == Report::Pending) Outbox::Get().AddPending(user.id, PendingAmounts(effect));
    if (action == ACTION_CHEST && Global::currentViewMode == Global::viewModeUser) user.isChestEmpty = true;
    CountForGoals(effect);
    if (effect.startsSync) GameScene::instance->callSyncCage();

    user.coin = Util::AddClamped(user.coin, effect.coins);
    user.feather = Util::AddClamped(user.feather, effect.feathers);
    user.experience = Util::AddClamped<std::int64_t>(user.experience, effect.exp);
    // Carried experience shows at once, but levels up only when an answer's balances hold it.
    if (report != Report::Carried) LevelUpIfDue();

    // An empty Ref fails this test as well, and its gains appear as toasts. Amounts of zero do not
    // fly up, and this branch returns before the refresh and the save below.
    if (const auto* object = std::get_if<Ref<GameObject>>(&actionObject); showPopupMessage && object && *object) {
        if (effect.exp != 0) AnimateMoney(*object, effect.exp, CoinPrefab::expType);
        if (effect.coins != 0) AnimateMoney(*object, effect.coins, CoinPrefab::coinType);
        if (effect.feathers != 0) AnimateMoney(*object, effect.feathers, CoinPrefab::seastarType);
        return;
    }
    if (showPopupMessage) ShowGainToasts(effect);
    GameScene::instance->ShowProfileValues();
    PreferenceManager::getInstance().saveUserData(true, true, true);
}

void ActionManager::LevelUpIfDue() {
    UserData& user = DataManager::User();
    const std::vector<int>& leveling = user.configData.leveling;
    const bool isLastLevel = user.level + 1 >= std::ssize(leveling);
    // With five entries in `leveling`, a player at level 4 is at the top (4 + 1 >= 5), and the
    // test stops before `at` is reached. Below that, unconfirmed experience is taken off first:
    // 110 with 20 unconfirmed is 90, not enough for a threshold of 100. One call raises the level
    // by one at most.
    if (isLastLevel || user.experience - UnconfirmedCarriedExp(user.id) < leveling.at(user.level)) return;

    user.LevelUp();
    DialogManager::GetInstance().ShowLevelUpDialog(StringsConstants::levelUpTitle, StringsConstants::levelUpDesc,
                                                   std::to_string(user.level), StringsConstants::ok,
                                                   Bind(this, &ActionManager::CloseLevelUpDialog));
    // The level has already risen here, so goal code that reads it finds the new one. The dialog
    // is refreshed last, to show the goals after the passed level has been counted.
    GoalManager& goals = GoalManager::getInstance();
    goals.UpdateGoalsFromDb();
    goals.HandleGoal(GoalData::TYPE_PASS_LEVEL);
    goals.RefreshGoalsDialog();
}

void ActionManager::CloseLevelUpDialog() {
    DialogManager::GetInstance().HideLevelUp();
    GameScene::instance->SetChatButtonMode();
}

void ActionManager::AnimateMoney(const Ref<GameObject>& object, int coinCount, int type) {
    const Vec2 place = Camera::Main().WorldTo(Camera::Ui(), object->GetPosition());
    const Ref<CoinPrefab> amount =
        CoinPrefab::Create(place, type, (coinCount > 0 ? "+" : "") + std::to_string(coinCount));
    amount->SetValues();
    // Three amounts from one Apply, with nothing flying before, start after 0, 0.4 and 0.8
    // seconds.
    if (isAnimating) tweenDelay += FLY_UP_SPACING_SECONDS;
    amount->FlyUp(FLY_UP_HEIGHT, Constants::TOAST_TIME, tweenDelay);
    isAnimating = true;
}

}  // namespace nestvale
