/*
 * Drives an item through a cycle of producing, standing open and being claimed, all decided by the
 * `claimTime` and `expireTime` of its record. Setup registers the key frames and picks the first
 * state; after that Update opens the item once the countdown has run out, and a tap leads to a
 * toast, the countdown dialog or the claim. `IsOpen` keeps a later Update from starting the
 * opening again, until Claim clears it and sets a new `claimTime`.
 */
#include "item/ProducerItem.h"

#include <map>

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/GameObject.h"
#include "rules/ActionManager.h"
#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"
#include "util/Global.h"

namespace nestvale {
namespace {

constexpr float SECONDS_PER_FRAME = 1.0f / 18;
// Frame indices start at 0, so -1 can mark an animation without a loop frame.
constexpr int NO_LOOP = -1;
constexpr const char* EXPIRED_TEXT = "Your Magic Box has expired. Buy a new one!";

// clang-format off
const std::map<std::string, int> keyFramesAttributes = {
    {"producestart", 0}, {"produceend", 19}, {"produceloop", 0},
    {"openstart", 21},   {"openend", 41},    {"openloop", 29},
    {"closestart", 42},  {"closeend", 50},   {"closeloop", NO_LOOP},
};
// clang-format on

KeyFramePtr MakeKeyFrame(const std::string& name) {
    return std::make_shared<KeyFrame>(keyFramesAttributes.at(name), name);
}

}  // namespace

void ProducerItem::initItemSettings() {
    ItemController::initItemSettings();
    KeyFramePtr noLoop;
    addBasicKeyframe(produceKeyFrameStart, produceKeyFrameEnd, produceKeyFrameLoop, "produce");
    addBasicKeyframe(openKeyFrameStart, openKeyFrameEnd, openKeyFrameLoop, "open");
    addBasicKeyframe(closeKeyFrameStart, closeKeyFrameEnd, noLoop, "close");
    SetAnimationRateInSeconds(SECONDS_PER_FRAME);

    // At most one of these applies, as an expired item is never due to open.
    if (IsExpired()) stop();
    if (IsDueToOpen()) Open();
}

void ProducerItem::addBasicKeyframe(KeyFramePtr& start, KeyFramePtr& end, KeyFramePtr& loop, const std::string& name) {
    start = MakeKeyFrame(name + TAG_KEYFRAME_ATTRIBUTE_START);
    end = MakeKeyFrame(name + TAG_KEYFRAME_ATTRIBUTE_END);
    addKeyFrame(start);
    addKeyFrame(end);
    if (keyFramesAttributes.at(name + TAG_KEYFRAME_ATTRIBUTE_LOOP) == NO_LOOP) return;

    loop = MakeKeyFrame(name + TAG_KEYFRAME_ATTRIBUTE_LOOP);
    // Produce loops to 0, its own start, which is already added; open loops to 29, inside its 21
    // to 41, and needs a key frame of its own.
    if (loop->mIndex != start->mIndex) addKeyFrame(loop);
    // The jump back happens at the end frame, so open plays 21 to 41 once and then repeats 29 to
    // 41.
    end->startAnimation +=
        Bind(this, [index = loop->mIndex](AnimationController& actor, const KeyFrame&) { actor.gotoAndPlay(index); });
}

void ProducerItem::Update() {
    ItemController::Update();
    if (!IsDueToOpen()) return;
    ReportFirstFailure(isLogSent, [this] {
        // Open sets `IsOpen` before anything else, so a failure in here is not tried again on the
        // next Update.
        Open();
        DialogManager::GetInstance().HideProducerItemDialog();
    });
}

bool ProducerItem::IsExpired() const {
    return itemData->expireTime <= 0;
}

bool ProducerItem::IsDueToOpen() const {
    return !spriteRegions.empty() && !IsExpired() && !IsOpen && itemData->claimTime <= 0;
}

void ProducerItem::Open() {
    IsOpen = true;
    gotoAndPlay(openKeyFrameStart->mIndex);
}

void ProducerItem::Interact() {
    if (Global::currentViewMode != Global::viewModeUser) return;
    // Expiry is asked first, so an expired item gives no reward even when its `claimTime` has run
    // out.
    if (IsExpired()) {
        Util::ShowToastMassage(EXPIRED_TEXT);
    } else if (itemData->claimTime > 0) {
        DialogManager::GetInstance().ShowProducerItemDialog(this);
    } else {
        Claim();
    }
}

void ProducerItem::Claim() {
    IsOpen = false;
    const OutboxAmounts carried =
        ActionManager::instanse->CarryAction(ActionManager::ACTION_CLAIM_PEARL, GetObject(), true);
    gotoAndPlay(produceKeyFrameStart->mIndex);
    // Needed before the next Update: `IsOpen` is false again, so a `claimTime` still at 0 would
    // reopen the item.
    itemData->claimTime = DataManager::Config().oysterProduceTime;
    // The feather travels with the claim, which the server pays once per pearl: another device may have claimed it.
    const Request request = ActionManager::CarryingRequest(carried, Command::CLAIM_PEARL);
    request->onSuccess += OnMainThread(this, [] { GameScene::instance->callSyncCage(); });
    HttpClientManager::GetInstance().ClaimPearl(itemData->userItemId, request);
}

}  // namespace nestvale
