/*
 * Plays a courtship as a chain of flights, timers and tweens in which one step's end starts the
 * next. Arrivals and ends of steps are reported on the birds and come back through the public
 * handlers, to which BreedManager forwards. The show starts when both birds have arrived. A
 * separate timer, set at that moment, ends it however far the chain has come, while Skip or the
 * loss of a bird ends it sooner. These endings share CompleteBreeding, which gives the aviary its
 * tools, birds and sounds back.
 */
#include "rules/BreedAnimation.h"

#include "animation/BaseAnimation.h"
#include "creature/BirdAI.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "rules/Hearts.h"
#include "shell/SoundManager.h"

namespace nestvale {
namespace {

constexpr float firstDelaySeconds = 2;
constexpr float secondDelaySeconds = 2.5f;
constexpr float thirdDelaySeconds = 3;
constexpr float HEARTS_DELAY_SECONDS = 6.5f;
constexpr float STEP_SECONDS = 1;

// In world units
constexpr float birdStepLenght = 0.08f;
constexpr float NEST_WIDTH = 0.5f;

// Where the other birds wait, in screen pixels
constexpr float OFF_SCREEN_X = 1.3f * Screen::WIDTH;
constexpr int OFF_SCREEN_LOWEST_Y = 100;

constexpr const char* UPSIDE_DOWN_SPECIE = "40";

/// A move by its name for a skeleton, and by its operation for a sprite sheet.
struct Pose {
    const char* move;
    void (BirdController::*animateFrames)();
};

constexpr Pose STAND{BaseAnimation::ANIM_NAME_STAND, &BirdController::AnimateStand};
constexpr Pose WALK{BaseAnimation::ANIM_NAME_WALK, &BirdController::AnimateWalk};
constexpr Pose FINGER{BaseAnimation::ANIM_NAME_FINGER, &BirdController::AnimateFinger};

void Strike(const Pose& pose, std::initializer_list<Ref<BirdController>> birds) {
    for (const Ref<BirdController>& bird : birds) {
        if (bird->birdData->isSpine) {
            bird->gotoAndPlay(pose.move);
        } else {
            (*bird.*pose.animateFrames)();
        }
    }
}

/// None for an egg.
Ref<BirdAI> BehaviourOf(const Ref<BirdController>& bird) {
    return bird ? bird->getGameObject()->GetComponent<BirdAI>() : nullptr;
}

void SendTo(const Ref<BirdAI>& bird, Vec2 point, void (BirdAI::*onArrival)()) {
    bird->pauseAI();
    // Old tweens must go first, or IsAnyRunning below would take one of them for the new flight,
    // and a bird that does not set off would never report its arrival.
    Tween::StopAll(bird->GetObject());
    bird->setPositionFly(point, Bind(bird, onArrival));
    // A bird that is nearly there, or has no frames, does not set off and so would never report.
    if (!Tween::IsAnyRunning(bird->GetObject())) (*bird.*onArrival)();
}

void SettleAtNest(const Ref<BirdController>& bird, bool facesLeft) {
    bird->flip(facesLeft);
    if (bird->birdData->specie == UPSIDE_DOWN_SPECIE) bird->flipY(true);
    Strike(STAND, {bird});
}

void FlyBirdsToScreen() {
    // Goes through the birds that the aviary holds now, the pair included, so those sold in the
    // meantime are left out. Eggs have no behaviour and are skipped.
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        const Ref<BirdAI> behaviour = BehaviourOf(bird);
        if (!behaviour) continue;
        // After an early skip a bird may still be flying out, and that flight must not compete
        // with its new place.
        Tween::StopAll(behaviour->GetObject());
        bird->play();
        behaviour->changePosition();
        behaviour->resumeAI();
    }
}

void SetAmbienceMuted(bool muted) {
    // With the sound setting at 0 the source is left as it is, so the end of a courtship does not
    // unmute it.
    if (PreferenceManager::getInstance().GetSound() != 0) GameScene::instance->birdSoundSource->SetMute(muted);
}

}  // namespace

BreedAnimation::BreedAnimation(const Ref<BirdController>& first, const Ref<BirdController>& second, Action sendRequest)
    : fController(first), sController(second), sendRequest(std::move(sendRequest)) {}

void BreedAnimation::InitAndStart() {
    GameScene::instance->HideBottomWidgets();
    // The former mode was saved in `savedTapMode` when this component was constructed, and
    // CompleteBreeding restores it.
    GameScene::gameMode = GameScene::game_mode_invalid_state;
    FlyBirdsOffScreen();
    MoveBirdsToBreedPosition();
    SoundManager::getInstance().playMusic("FallingInLove", GameScene::instance->musicSource);
    SetAmbienceMuted(true);
}

void BreedAnimation::Update() {
    // The bird list can still sell or move one of the two, and a cage switch takes both.
    if (!fController || !sController) CompleteBreeding();
}

void BreedAnimation::FlyBirdsOffScreen() {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        const Ref<BirdAI> behaviour = BehaviourOf(bird);
        if (!behaviour || bird == fController || bird == sController) continue;
        // The birds wait beyond the right edge: on a screen 1000 pixels wide, x is 1300. Random
        // heights spread them out.
        const auto height = static_cast<float>(Random::Range(OFF_SCREEN_LOWEST_Y, Screen::HEIGHT));
        SendTo(behaviour, Camera::Main().ScreenToWorld({OFF_SCREEN_X, height}), &BirdAI::FlyBirdsOffScreenCompleted);
    }
}

void BreedAnimation::MoveBirdsToBreedPosition() {
    const Ref<BirdAI> first = BehaviourOf(fController);
    const Ref<BirdAI> second = BehaviourOf(sController);
    first->CheckBirdHouse();
    second->CheckBirdHouse();
    SendTo(first, {Constants::NEST_X, Constants::NEST_Y}, &BirdAI::OnBreedFirstMoveCompleted);
    SendTo(second, {Constants::NEST_X + NEST_WIDTH, Constants::NEST_Y}, &BirdAI::OnBreedSecondMoveCompleted);
}

void BreedAnimation::OnFirstMoveCompleted() {
    SettleAtNest(fController, false);
    firstBirdOnPosition = true;
    // The pair may arrive in either order, and whichever comes second starts the show.
    if (secondBirdOnPosition) StartAnimation();
}

void BreedAnimation::OnSecondMoveCompleted() {
    SettleAtNest(sController, true);
    secondBirdOnPosition = true;
    if (firstBirdOnPosition) StartAnimation();
}

void BreedAnimation::StartAnimation() {
    SendBreedRequestOneTime();
    // Set apart from the chain, so the show ends even where the chain breaks off. If the handlers
    // pass on without delay, the hearts come 2 + 1 + 2.5 + 1 + 3 + 6.5 = 16 seconds after the
    // meeting, 11 before this end.
    CallAfter(ANIMATION_SECONDS, Bind(this, &BreedAnimation::CompleteBreeding));
    Strike(FINGER, {fController, sController});
    CallAfter(firstDelaySeconds, Bind(this, &BreedAnimation::BirdFirstTimerComplete));
}

void BreedAnimation::SendBreedRequestOneTime() {
    // The flag is set before the call, so even a call that leads back here cannot send a second
    // request.
    if (!std::exchange(isBreedRequestSent, true)) sendRequest();
}

void BreedAnimation::StepCloser(void (BirdController::*onStepped)()) {
    Strike(WALK, {fController, sController});
    Tween::MoveBy(sController->getGameObject(), {-birdStepLenght, 0}, STEP_SECONDS).With(Ease::Linear);
    Tween::MoveBy(fController->getGameObject(), {birdStepLenght, 0}, STEP_SECONDS)
        .With(Ease::Linear)
        .OnComplete(Bind(this, [this, onStepped] {
            Strike(STAND, {fController, sController});
            (*fController.*onStepped)();  // a skeletal bird does not pass this on, so its dance ends here
        }));
}

void BreedAnimation::BirdFirstTimerComplete() {
    StepCloser(&BirdController::OnCompletedFirstMove);
}

void BreedAnimation::OnCompletedFirstMove() {
    CallAfter(secondDelaySeconds, Bind(this, &BreedAnimation::BirdSecondTimerComplete));
}

void BreedAnimation::BirdSecondTimerComplete() {
    StepCloser(&BirdController::OnCompletedSecondMove);
}

void BreedAnimation::OnCompletedSecondMove() {
    CallAfter(thirdDelaySeconds, Bind(this, &BreedAnimation::BirdThridTimerComplete));
}

void BreedAnimation::BirdThridTimerComplete() {
    Strike(FINGER, {fController, sController});
    CallAfter(HEARTS_DELAY_SECONDS, Bind(this, &BreedAnimation::InitAndAnimateHearts));
}

void BreedAnimation::InitAndAnimateHearts() {
    // Halfway between the two birds. The object is kept so that Skip can remove hearts that are
    // still showing.
    hearts = CreateHearts((fController->getGameObject()->GetPosition() + sController->getGameObject()->GetPosition()) /
                          2.0f);
}

void BreedAnimation::Skip() {
    // A skip before the meeting still breeds the pair, so the request goes out now. Later the flag
    // makes this call do nothing, and with one bird gone there is no pair to send.
    if (fController && sController) SendBreedRequestOneTime();
    if (hearts) hearts->Destroy();
    CompleteBreeding();
}

void BreedAnimation::CompleteBreeding() {
    GetObject().Destroy();
    GameScene::gameMode = savedTapMode;
    GameScene::instance->ShowBottomWidgets();
    FlyBirdsToScreen();
    GameScene::instance->PlayDefaultMusic();
    SetAmbienceMuted(false);
}

}  // namespace nestvale
