/*
 * Turns the back key and the touch of each frame into actions, and switches colliders so that the
 * front layer gets the taps. Update asks BackKey first, then DispatchTouch sends the touch either
 * to the open dialog or to the objects in the cage, as messages to their TouchReceiver components.
 * Between frames it remembers the drag target, where the gesture began and since when the finger
 * has rested. Apart from this, the events of the dialogs call DisableUITouches and
 * EnableUITouches.
 */
#include "shell/input/InputController.h"

#include "creature/BirdAI.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Host.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "item/DirtItem.h"
#include "item/ItemController.h"
#include "platform/RewardedVideo.h"
#include "screens/social/Chat.h"
#include "screens/social/FriendsDialog.h"
#include "shell/AppPaused.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/DialogTable.h"
#include "shell/dialog/Loading.h"
#include "shell/input/BackKey.h"

namespace nestvale {
namespace {

// False for a null collider too, so an empty drag target needs no check of its own.
template <typename T>
bool Carries(const Ref<Collider>& collider) {
    return collider && collider->GetObject().GetComponent<T>();
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

// Until a controller has been added, callers get a bare one without a game scene, on which
// switching the UI touches does nothing.
InputController& InputController::GetInstance() {
    static InputController bare;
    return instance ? *instance : bare;
}

void InputController::OnAdded() {
    instance = this;
    gameScene = GetObject().GetComponent<GameScene>();
    uiRoot = GameObject::Find(UI_ROOT);
    ui::Find(uiRoot, "UI Panel", uiPanel);
    ui::Find(uiRoot, "Full Screen Btn", fullScreenBtnCollider);
    ui::Find(uiRoot, DialogTable::CONTAINER, dialogContainer);
    // The dialogs must have been built by now, closed ones included, as the list is filled only
    // here. Its order decides which open dialog counts as first.
    dialogList = dialogContainer->GetComponentsInChildren<Dialog>(GameObject::Search::IncludeInactive);

    Dialog::onDialogOpened += Bind(this, &InputController::DisableUITouches);
    Dialog::onDialogClosed += Bind(this, &InputController::EnableUITouches);
    for (const Ref<Dialog>& dialog : dialogList)
        dialog->onShow += Bind(this, [this, dialog] { OnDialogShown(dialog); });
    Host::Get().onPause += Bind(this, &InputController::OnApplicationPause);
}

void InputController::OnApplicationPause(bool paused) {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    if (paused) {
        gamePaused = true;
        preferences.SetLastPlayTime(Util::GetUnixTimestamp());
        return;
    }

    // The timestamps are in milliseconds, and the division drops the rest: 90500 ms away count as
    // 90 s. A long absence reloads the current cage, unless a restart is due anyway.
    const std::int64_t secondsAway = (Util::GetUnixTimestamp() - preferences.GetLastPlayTime()) / 1000;
    if (secondsAway >= Constants::PASSED_TIME_SECONDS_REALOAD && !AppPaused::IsRestartDue()) {
        gameScene->setCage(nullptr, DataManager::GetInstanse().GetUserCurCage()->userCageId);
    } else {
        gamePaused = false;
    }
}

Ref<Dialog> InputController::GetFirstOpenDialog() const {
    // First in the order of the list, not in the order of opening.
    const auto open = std::ranges::find_if(dialogList, [](const Ref<Dialog>& dialog) { return dialog->IsOpen; });
    return open == dialogList.end() ? nullptr : *open;
}

void InputController::DisableUITouches() {
    if (!gameScene) return;
    for (const Ref<Dialog>& dialog : dialogList) {
        // The button of the modal dialog is the only way out, whatever opens after it.
        if (dialog->IsOpen && !dialog->modalDialog) ui::SetColliders(*dialog, false);
    }
    SetHudColliders(false);
}

// Gives the touches back to one layer only: the first open dialog or, with none open, the HUD.
// When an alert closes over an open shop, the shop gets its colliders back and the HUD stays off.
void InputController::EnableUITouches() {
    if (!gameScene || gameScene->loadingDialog->isOpen) return;
    if (const Ref<Dialog> dialog = GetFirstOpenDialog()) {
        ui::SetColliders(*dialog, true);
    } else {
        SetHudColliders(true);
    }
}

/// A dialog that opens beneath another, such as the alert, leaves the taps to the one that the player sees.
void InputController::OnDialogShown(const Ref<Dialog>& shown) {
    if (GetFirstOpenDialog() != shown) EnableUITouches();
}

void InputController::SetHudColliders(bool enabled) {
    ui::SetColliders(uiPanel, enabled);
    ui::SetColliders(fullScreenBtnCollider, enabled);
    SetChatState(enabled);
    IsUIEnabled = enabled;
}

void InputController::SetChatState(bool enabled) {
    // A chat that was closed behind a dialog must not stay deaf, so it is switched on in any case.
    if (gameScene && gameScene->chatScript && (enabled || gameScene->chatScript->isOpen)) {
        ui::SetColliders(*gameScene->chatScript, enabled);
    }
}

void InputController::Update() {
    if (RewardedVideo::Current().IsShowing()) return;
    ReportFirstFailure(isLogSent, [this] {
        // A handled back press does not use up the touch; only a false result ends the frame here.
        if (Input::WasBackPressed() && !BackKey(*gameScene, *this).Handle()) return;
        if (const std::optional<Touch> touch = Input::GetTouch()) DispatchTouch(*touch);
    });
}

void InputController::DispatchTouch(const Touch& touch) {
    if (gameScene->loadingDialog->isOpen) return;
    // Any phase but Stationary restarts the clock, so a long touch needs the finger to rest since
    // its last movement.
    if (touch.phase != TouchPhase::Stationary) {
        touchTime = Host::Get().GetTime();
        longPressDetected = false;
    }

    const Ref<Dialog> openDialog = GetFirstOpenDialog();
    // Kept for the whole gesture. A tap beside a dialog closes it as the touch begins, and without
    // this the rest of that tap would reach the cage, as no dialog is open any more.
    if (touch.phase == TouchPhase::Began) beganOnDialogLayer = openDialog || !uiRoot->IsActiveSelf();
    if (openDialog) return TouchDialogLayer(touch, *openDialog);

    if (!beganOnDialogLayer) {
        if (GameScene::gameMode == GameScene::game_mode_clean_cage) MoveCleanParticles(touch);
        if (!ui::WidgetAt(touch.position)) TouchCage(touch);
    }
    // Also over the HUD, or an item that is dropped there would never report its new place.
    if (touch.phase == TouchPhase::Ended) ReleaseDragTarget();
}

void InputController::TouchDialogLayer(const Touch& touch, Dialog& openDialog) {
    // A dialog may open while the player is cleaning; the end of that gesture then comes here and
    // not to MoveCleanParticles, so the effect is removed here.
    if (GameScene::gameMode == GameScene::game_mode_clean_cage) gameScene->RemoveCleanParticles();

    Collider::FindAt(Camera::Ui().ScreenToWorld(touch.position), Layer::UI, inputData.objects);
    // A hit on an object that carries a Dialog means that the finger is on the dialog itself and
    // not beside it.
    const auto dialogHit = std::ranges::find_if(inputData.objects, Carries<Dialog>);
    if (dialogHit != inputData.objects.end()) {
        if (touch.phase != TouchPhase::Began) Send(*dialogHit, &TouchReceiver::OnTouchDown);
    } else if (&openDialog != gameScene->alertDialogScript.Get() && !IsOnDialog(touch.position)) {
        // Only the start of a touch closes the dialog, and not while the UI root is hidden. The
        // alert never gets here, so a tap beside it does not close it.
        if (touch.phase == TouchPhase::Began && uiRoot->IsActiveSelf()) openDialog.Hide();
        return;
    }

    // Among the dialogs, long touches count only while the friends dialog is open.
    if (touch.phase != TouchPhase::Stationary || !gameScene->friendsDialogScript->IsOpen) return;
    for (const Ref<Collider>& hit : inputData.objects) CheckLongTouch(hit);
}

/// For the buttons that stick out of their dialog's frame.
bool InputController::IsOnDialog(Vec2 screenPoint) const {
    const Ref<ui::Widget> widget = ui::WidgetAt(screenPoint);
    // The widget may lie deep inside the dialog, so its parents are searched as well.
    return widget && widget->GetObject().GetComponentInParents<Dialog>();
}

void InputController::MoveCleanParticles(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        gameScene->CreateCleanParticles(touch.position);
    } else if (IsOver(touch.phase)) {
        gameScene->RemoveCleanParticles();
    } else {
        gameScene->UpdateCleanParticles(touch.position);
    }
}

void InputController::TouchCage(const Touch& touch) {
    inputData.HitPointInUnits = Camera::Main().ScreenToWorld(touch.position);
    Collider::FindAt(inputData.HitPointInUnits, Layer::World, inputData.objects);
    // Comes first, because on Began it chooses the drag target that is used below.
    SendTouchEvents(touch.phase);

    if (IsOver(touch.phase)) return;
    // Unlike the messages above, this goes to all the objects under the finger. Dirt, which cannot
    // take the touch, still learns of it this way.
    for (const Ref<Collider>& hit : inputData.objects) Send(hit, &TouchReceiver::OnTouchOver);
    // The target follows the finger even when it is no longer beneath it.
    if (touch.phase == TouchPhase::Moved) Send(colliderTodrag, &TouchReceiver::OnTouchDrag);
}

// Offers the touch to the hits in turn and stops at the first that keeps it. A receiver passes it
// on by setting ForwardToDescedants, as ApplyToolRules does for objects that the current mode does
// not concern.
void InputController::SendTouchEvents(TouchPhase phase) {
    for (const Ref<Collider>& hit : inputData.objects) {
        if (!hit || IsPassedOver(*hit)) continue;
        // Cleared for each hit, or one object that passed the touch on would make all those after
        // it do so too.
        inputData.ForwardToDescedants = false;

        if (phase == TouchPhase::Began) {
            colliderTodrag = hit;
            Send(hit, &TouchReceiver::OnTouchDown);
        } else if (phase == TouchPhase::Moved && !colliderTodrag) {
            // For a gesture without a target; an existing one gets its drag from TouchCage
            // instead.
            Send(hit, &TouchReceiver::OnTouchDrag);
        } else if (phase == TouchPhase::Ended) {
            // The target is told of the release even if the finger has left it. It is cleared at
            // the same moment, so a further hit in this loop gets its own message and the target
            // no second one.
            Send(colliderTodrag ? std::exchange(colliderTodrag, nullptr) : hit, &TouchReceiver::OnTouchUp);
        }

        if (phase == TouchPhase::Stationary) {
            CheckLongTouch(hit);
        } else {
            ApplyToolRules(hit, phase);
        }
        if (!inputData.ForwardToDescedants) return;
    }
}

// Editing items leaves the touch to items, and interaction and bird editing leave it to birds. In
// the other modes any object may keep it.
bool InputController::MayKeepTouch(const Collider& hit) {
    const GameObject& object = hit.GetObject();
    switch (GameScene::gameMode) {
        case GameScene::game_mode_edit_item: return static_cast<bool>(object.GetComponent<ItemController>());
        case GameScene::game_mode_interaction:
        case GameScene::game_mode_edit_bird: return static_cast<bool>(object.GetComponent<BirdAI>());
        default: return true;
    }
}

// Dirt neither takes the touch nor blocks what lies behind it.
bool InputController::IsPassedOver(const Collider& hit) {
    return static_cast<bool>(hit.GetObject().GetComponent<DirtItem>());
}

void InputController::ApplyToolRules(const Ref<Collider>& hit, TouchPhase phase) {
    if (GameScene::gameMode == GameScene::game_mode_edit_item) {
        // A gesture that has just ended takes no new target, which would be released a second time.
        if (Carries<ItemController>(colliderTodrag) || IsOver(phase)) return;
        // If a bird lies in front of an item, the bird becomes the target on Began, is dropped
        // here and passes the touch on; the item is next in the loop and stays the target.
        colliderTodrag = MayKeepTouch(*hit) ? hit : nullptr;
    }
    if (!MayKeepTouch(*hit)) inputData.ForwardToDescedants = true;
}

// Tells the object of a long touch once the finger has rested longer than LONG_TOUCH_TIME, at most
// once per rest if it is accepted.
void InputController::CheckLongTouch(const Ref<Collider>& hit) {
    if (longPressDetected || Host::Get().GetTime() - touchTime <= LONG_TOUCH_TIME) return;
    inputData.ForwardToDescedants = false;
    Send(hit, &TouchReceiver::OnLongTouch);
    // An object that forwards the long touch leaves it open, so the next hit, or a later frame,
    // can still use it.
    longPressDetected = !inputData.ForwardToDescedants;
}

void InputController::ReleaseDragTarget() {
    // After SendTouchEvents has released the target, it is null and Send does nothing, so there is
    // no second OnTouchUp.
    Send(std::exchange(colliderTodrag, nullptr), &TouchReceiver::OnTouchUp);
}

// Calls the given method on each TouchReceiver of the object; a null collider is ignored. They all
// share one inputData, so what one receiver writes there is seen by the next and by the caller.
void InputController::Send(const Ref<Collider>& collider, void (TouchReceiver::*message)(InputData&)) {
    if (!collider) return;
    collider->GetObject().ForEachComponent<TouchReceiver>(
        [&](TouchReceiver& receiver) { (receiver.*message)(inputData); });
}

}  // namespace nestvale
