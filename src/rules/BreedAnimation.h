#pragma once

#include "engine/Component.h"
#include "shell/GameScene.h"

namespace nestvale {

class BirdController;

/// One courtship in the aviary. The tools are blocked and the other birds leave; the pair flies to the nest, takes two
/// steps towards each other and shows hearts; then all is put back. It has an object of its own, which it destroys at
/// its end, so none of its waits and moves can reach into a later courtship.
class BreedAnimation final : public Component {
public:
    /// From the meeting at the nest to the end.
    static constexpr float ANIMATION_SECONDS = 27;

    /// `sendRequest` runs once: when the two have met, or at a skip before that.
    BreedAnimation(const Ref<BirdController>& first, const Ref<BirdController>& second, Action sendRequest);

    void InitAndStart();
    void Skip();

    void OnFirstMoveCompleted();
    void OnSecondMoveCompleted();
    void OnCompletedFirstMove();
    void OnCompletedSecondMove();

private:
    void Update() override;

    void FlyBirdsOffScreen();
    void MoveBirdsToBreedPosition();
    void StartAnimation();
    void SendBreedRequestOneTime();
    /// `onStepped` is the first bird's handler for the end of that step.
    void StepCloser(void (BirdController::*onStepped)());
    void BirdFirstTimerComplete();
    void BirdSecondTimerComplete();
    void BirdThridTimerComplete();
    void InitAndAnimateHearts();
    void CompleteBreeding();

    Ref<BirdController> fController;
    Ref<BirdController> sController;
    Action sendRequest;
    GameScene::GameMode savedTapMode = GameScene::gameMode;
    Ref<GameObject> hearts;
    bool firstBirdOnPosition = false;
    bool secondBirdOnPosition = false;
    bool isBreedRequestSent = false;
};

}  // namespace nestvale
