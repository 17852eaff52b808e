/*
 * Opens and closes a dialog in place through its active flag and its scale. Show marks it open,
 * activates it and starts the tween, while Hide undoes this and raises the closing events. The
 * aviary scene, if there is one, remembers the dialog shown last.
 */
#include "shell/dialog/Dialog.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

constexpr float CLOSED_SCALE = 0.001f;
constexpr float OPENING_SECONDS = 0.3f;

}  // namespace

void Dialog::Show() {
    EnsureStarted();
    if (IsOpen && modalDialog) return;
    // Reopening goes through a full Hide, so the closing events are raised before the opening
    // ones.
    if (IsOpen) Hide();

    GetObject().SetLocalScale(CLOSED_SCALE);
    onDialogOpened();
    IsOpen = true;
    GetObject().SetActive(true);
    onShow();
    if (gameScene()) gameScene()->lastDialog = this;
    TweenDialog();
}

void Dialog::Hide() {
    GetObject().SetLocalScale(CLOSED_SCALE);
    EnableColliders();
    // Cleared at each closing, so a caller that wants a modal dialog sets the flag again for each
    // opening, as ShowOkDialog does.
    modalDialog = false;
    IsOpen = false;
    onDialogClosed();
    GetObject().SetActive(false);
    onHide();
}

void Dialog::EnableColliders() {
    ui::SetColliders(GetObject(), true);
    for (const Ref<BoxCollider>& collider : GetObject().GetComponentsInChildren<BoxCollider>()) {
        collider->SetEnabled(true);
    }
}

void Dialog::TweenDialog() {
    Tween::ScaleTo(GetObject(), {1, 1}, OPENING_SECONDS)
        .With(Ease::OutExpo)
        .OnComplete(Bind(this, &Dialog::OnTweenComplete));
}

void Dialog::OnTweenComplete() {
    GetObject().SetLocalScale(1);
}

Ref<GameScene> Dialog::gameScene() {
    return GameScene::instance;
}

}  // namespace nestvale
