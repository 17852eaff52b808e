#pragma once

namespace nestvale {

class Dialog;
class GameScene;
class InputController;

/// One press of the back key in the aviary: it closes what lies on top and, when nothing does, asks whether to quit.
class BackKey {
public:
    BackKey(GameScene& scene, const InputController& input) : scene(scene), input(input) {}

    /// False when the game turned out to be offline; that frame's touch is then dropped.
    bool Handle();

private:
    void LeaveDialog(Dialog& openDialog);
    void AskToQuit();

    GameScene& scene;
    const InputController& input;
};

}  // namespace nestvale
