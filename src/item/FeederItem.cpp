/*
 * Keeps the feeder's fullness between 0 and its capacity and shows it as a frame. A bird's bite
 * and the player's refill both go through setFullness, so the record and the picture agree. The
 * price and the experience of a refill grow with the missing food.
 */
#include "item/FeederItem.h"

#include <algorithm>
#include <cmath>

#include "creature/BirdAI.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/GameObject.h"
#include "rules/ActionManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Global.h"

namespace nestvale {

void FeederItem::initItemSettings() {
    ItemController::initItemSettings();
    if (spriteRegions.empty()) return;
    // This has to follow the base call, whose InitParams fills the point from the item's
    // description.
    if (standingPoint1 == UNSET_POINT) standingPoint1 = {GetMiddleX(), getDeltaY() + getHeight() / 2};
    setFullness(itemData->currentFullness);
}

void FeederItem::flip(bool isFlip) {
    if (isFlip != isFlipped && curRegion) standingPoint1.x = GetMiddleX();
    ItemController::flip(isFlip);
}

float FeederItem::GetMiddleX() const {
    return curRegion->offset.x + GetSpriteSize().x / 2;
}

void FeederItem::setFullness(float value) {
    // std::clamp needs an upper bound that is not below the lower one, so a negative capacity
    // counts as 0.
    const auto capacity = static_cast<float>(std::max(itemData->maxFullness, 0));
    itemData->currentFullness = std::clamp(value, 0.0f, capacity);
    if (spriteRegions.empty()) return;

    const float share = itemData->currentFullness > 0 ? itemData->currentFullness / capacity : 0;
    // Rounding up keeps frame 0 for a feeder with nothing left: with 5 frames and a tenth of the
    // food, 0.1 * 4 gives frame 1.
    gotoAndStop(static_cast<int>(std::ceil(share * static_cast<float>(spriteRegions.size() - 1))));
}

void FeederItem::ChangeState() {
    setFullness(itemData->currentFullness - BirdAI::EAT_VALUE);
}

void FeederItem::Interact() {
    const auto capacity = static_cast<float>(itemData->maxFullness);
    const float fullness = itemData->currentFullness;
    // As setFullness keeps fullness at 0 or more, this also returns for a capacity of 0, by which
    // the experience is divided below.
    if (fullness >= capacity) return;

    const ConfigData& config = DataManager::Config();
    const bool isVisit = Global::currentViewMode == Global::viewModeFriend;
    const float rate = isVisit ? config.feederMoneyFriend : config.feederMoney;
    // Part of a coin is charged as a whole one: at a rate of 0.5, with 5 left of 10, 2.5 becomes
    // 3.
    interactionMoney = static_cast<int>(std::ceil(rate * (capacity - fullness)));
    if (DataManager::User().coin < interactionMoney) {
        Util::ShowToastMassage(StringsConstants::HAVE_NOT_MONEY_FEEDER);
        return;
    }

    const auto fullExp = static_cast<float>(isVisit ? config.feederExpFriend : config.feederExp);
    // The experience is rounded down instead: half a refill at a full 5 gives 2.
    interactionExp = static_cast<int>((1 - fullness / capacity) * fullExp);
    setFullness(capacity);
    ActionManager::instanse->DoAction(ActionManager::ACTION_FEED, GetObject(), true);
}

}  // namespace nestvale
