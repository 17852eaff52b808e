#pragma once

#include <atomic>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "shell/input/TouchReceiver.h"

namespace nestvale {

class Collider;
class Dialog;
class GameScene;

/// The aviary's one reader of touches and of the back key. It sends touch messages to the colliders under the finger
/// (see TouchReceiver), closes a dialog on a tap beside it, and keeps the HUD deaf while a dialog or a loading screen
/// is open. Widgets take their own clicks.
class InputController final : public Component {
public:
    using InputData = nestvale::InputData;

    /// Seconds that a finger must rest.
    static constexpr float LONG_TOUCH_TIME = 1.0f;

    static constexpr const char* UI_ROOT = "UI Root (2D)";

    static inline Ref<InputController> instance;
    /// Set in the background, and after a long absence until the cage is reloaded. Network threads read it.
    static inline std::atomic<bool> gamePaused = false;

    /// Outside the aviary, a bare controller whose operations do nothing.
    static InputController& GetInstance();

    /// The parent of the HUD, the dialogs and the loading screens; inactive while a house ad shows.
    Ref<GameObject> uiRoot;
    /// The HUD, all but the full-screen button.
    Ref<GameObject> uiPanel;
    Ref<GameObject> fullScreenBtnCollider;
    Ref<GameObject> dialogContainer;
    /// Every dialog of the scene; the first open one gets the touches and the back key.
    std::vector<Ref<Dialog>> dialogList;
    /// Whether the HUD's widget colliders are on.
    bool IsUIEnabled = true;

    Ref<Dialog> GetFirstOpenDialog() const;

    /// Whether the tool in hand lets a collider of the cage keep a touch that reaches it, rather than pass it on to
    /// the next one beneath: in the item tool only items may, in the hand and bird tools only birds, and with the
    /// other tools whatever its receivers do not pass on.
    static bool MayKeepTouch(const Collider& hit);
    /// Dirt gets no touch messages: a touch goes on to what lies beneath it.
    static bool IsPassedOver(const Collider& hit);

    /// Gives the taps to the first open dialog or, without one, back to the HUD.
    void EnableUITouches();
    void DisableUITouches();
    void SetChatState(bool enabled);

private:
    void OnAdded() override;
    void Update() override;
    void OnApplicationPause(bool paused);
    void SetHudColliders(bool enabled);
    void OnDialogShown(const Ref<Dialog>& shown);

    void DispatchTouch(const Touch& touch);
    void TouchDialogLayer(const Touch& touch, Dialog& openDialog);
    bool IsOnDialog(Vec2 screenPoint) const;
    void MoveCleanParticles(const Touch& touch);
    void TouchCage(const Touch& touch);
    void SendTouchEvents(TouchPhase phase);
    void ApplyToolRules(const Ref<Collider>& hit, TouchPhase phase);
    void CheckLongTouch(const Ref<Collider>& hit);
    void ReleaseDragTarget();
    void Send(const Ref<Collider>& collider, void (TouchReceiver::*message)(InputData&));

    Ref<GameScene> gameScene;
    /// The collider that owns the current gesture.
    Ref<Collider> colliderTodrag;
    /// When the finger came to rest, in the host's time.
    double touchTime = 0;
    bool longPressDetected = false;
    /// The gesture began on a dialog, beside it or on the house ad, so that its rest is not meant for the cage.
    bool beganOnDialogLayer = false;
    InputData inputData;
    bool isLogSent = false;
};

}  // namespace nestvale
