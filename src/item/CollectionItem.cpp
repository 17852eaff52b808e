/*
 * Shows how many gifts a collecting item holds, and routes a tap by whose aviary is on screen. At
 * home the count comes from the profile's list for this box, and a tap opens that list. On a visit
 * the count is drawn at random, and a tap offers to leave a gift unless the last one to that
 * friend is too recent.
 */
#include "item/CollectionItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

constexpr int MOST_GIFTS_OF_A_FRIEND = 3;
constexpr std::int64_t NEVER = -1;
constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;

bool IsVisit() {
    return Global::currentViewMode == Global::viewModeFriend;
}

/// Null when the profile has no list for this box.
Records<GiftData>* FindGifts(const ItemData& box) {
    auto& lists = DataManager::User().giftsList;
    // The lists are keyed by number, while the record holds its id as text.
    const auto found = lists.find(Util::ParseInt(box.userItemId));
    return found == lists.end() ? nullptr : &found->second;
}

bool IsSwitchedOn(const ItemData& box) {
    const ConfigData& config = DataManager::Config();
    return box.itemId == StringsConstants::GIFT_BOX_ID ? config.enableGifts : config.enableEaster;
}

/// "1h 5s ": the units that are not 0.
std::string FormatWait(std::int64_t seconds) {
    // 3605 seconds split into 1, 0 and 5, which gives "1h 5s ". A wait of 0 would give an empty
    // text.
    const std::pair<std::int64_t, char> units[] = {
        {seconds / HOUR, 'h'}, {seconds % HOUR / MINUTE, 'm'}, {seconds % MINUTE, 's'}};
    std::string text;
    for (const auto& [count, letter] : units) {
        if (count > 0) text += fmt::format("{}{} ", count, letter);
    }
    return text;
}

}  // namespace

void CollectionItem::Start() {
    if (spriteRegions.empty()) return;
    if (IsVisit()) {
        size = Random::Range(1, MOST_GIFTS_OF_A_FRIEND + 1);
    } else if (const Records<GiftData>* gifts = FindGifts(*itemData)) {
        size = static_cast<int>(gifts->size());
    }
    // The count is itself the frame index, so a box that is switched off looks like an empty one,
    // while `size` keeps the real count.
    curFrameIndex = IsSwitchedOn(*itemData) ? size : 0;
    setCurRegion();
}

void CollectionItem::OnTouchDown(InputData& input) {
    ItemController::OnTouchDown(input);
    if (GameScene::gameMode == GameScene::game_mode_interaction) OpenGiftDialog();
}

void CollectionItem::SetGiftDialog() {
    if (IsVisit()) {
        if (DataManager::Config().enableGifts) OfferGiftToFriend();
    } else if (GameScene::gameMode != GameScene::game_mode_edit_item) {
        // OnTouchDown already asks for the interaction mode, so the check above matters to other
        // callers of SetGiftDialog.
        OpenOwnGifts();
    }
}

void CollectionItem::OpenOwnGifts() {
    Records<GiftData>* gifts = FindGifts(*itemData);
    if (!gifts || gifts->empty()) return;
    // The dialog works on the profile's own list, and so shares the ownership of the profile.
    DialogManager::GetInstance().ShowGiftDialog({DataManager::GetInstanse().userData, gifts}, this);
}

void CollectionItem::OfferGiftToFriend() {
    const std::shared_ptr<FriendData>& receiver = DataManager::User().currentFriend;
    if (!receiver) return;

    const std::int64_t sentAt = PreferenceManager::getInstance().GetSentGifByReceiver(receiver->Id);
    // The delay is in minutes and the times are in seconds. After a gift at 1000 with a delay of
    // 10, the next is allowed at 1600, so at 1500 the toast ends in "1m 40s ".
    const std::int64_t allowedAt = sentAt + DataManager::Config().easterGiftDelayForFriend * MINUTE;
    const std::int64_t wait = allowedAt - Clock::Current()->UtcSeconds();
    if (sentAt != NEVER && wait > 0) {
        Util::ShowToastMassage(StringsConstants::cantPutGift + FormatWait(wait));
    } else {
        DialogManager::GetInstance().ShowGiftsListDialog(this);
    }
}

}  // namespace nestvale
