/*
 * Lets a bird's needs grow over time and carries out what its AI or the player decides. Three
 * timers, registered with the scene, drive it: one for the next action, one for the bites at a
 * feeder and one for the stay on the finger. Flights and walks take a callback for their end, and
 * the arrival methods used there set the next pose, start the meal or hand the bird to a house.
 * InitBirdAi must come first, since it finds the scene and the controller that the rest works
 * with.
 */
#include "creature/BirdAI.h"

#include <algorithm>
#include <cmath>

#include "creature/AnimatedBird.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "item/ItemController.h"
#include "rules/ActionManager.h"
#include "rules/BreedManager.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/social/FriendsBirdDialog.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/SoundManager.h"
#include "shell/dialog/DialogManager.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

constexpr float HUNGER_DECREASE_COUNT = 1;
constexpr float HAPPY_DECREASE_COUNT = 1;
/// Below this share of full happiness, a touch counts as love.
constexpr float LOVE_THRESHOLD = 0.9f;
/// Despite the name, in whole seconds: a shorter press is a tap.
constexpr int CLICK_MAX_TIME_MILISECONDS = 2;

// Turns the hours that 100 points last into the seconds for one: 50 hours give 1800 seconds.
float SecondsPerPoint(float hoursPerHundred) {
    return hoursPerHundred * 60 * 60 * 0.01f;
}

// Takes `count` off once a period has passed, but never goes below zero. Time beyond the period is
// dropped, so a long frame still costs a single `count`.
void Decrease(float& value, float& elapsed, float period, float count) {
    elapsed += Clock::DeltaTime();
    if (elapsed < period) return;
    elapsed = 0;
    value = std::max(0.f, value - count);
}

std::int64_t SecondOfMinute() {
    return Clock::Current()->LocalMilliseconds() / 1000 % 60;
}

}  // namespace

BirdAI::BirdAI()
    : timerFeeder(std::make_shared<Timer>(EAT_TIMER_SECONDS, /*isLooping=*/true, /*isPlay=*/false)),
      timerFinger(std::make_shared<Timer>(FINGER_TIMER_SECONDS, /*isLooping=*/false, /*isPlay=*/false)) {}

void BirdAI::InitBirdAi() {
    // Set before the work, so a start that fails midway is not tried again.
    if (std::exchange(isStart, true)) return;
    ReportAnyFailure([this] {
        gameScene = GameScene::instance;
        birdController = GetObject().GetComponent<BirdController>();
        // A teen shrinks in that step, and its first flight must be aimed for that size.
        birdController->GetAnimation().EnsureStarted();
        timerFeeder->completeTimerHandler += Bind(this, &BirdAI::FeederTimerHandler);
        timerFinger->completeTimerHandler += Bind(this, &BirdAI::FingerTimerHandler);
        gameScene->AddUpdateable(timerFeeder);
        gameScene->AddUpdateable(timerFinger);
        ai.Start();
    });
}

void BirdAI::Dispose() {
    if (!gameScene) return;
    for (const auto& timer : {timerFeeder, timerFinger, ai.timer}) {
        if (timer) gameScene->RemoveUpdateable(*timer);
    }
}

void BirdAI::Update() {
    ReportFirstFailure(isLogSent, [this] {
        // Static, so the speeds are read from the configuration once, at the first update of any
        // bird, and then shared by all.
        static const float HUNGER_DECREASE_SECONDS = SecondsPerPoint(DataManager::Config().hungerSpeed);
        static const float HAPPY_DECREASE_DECONDS = SecondsPerPoint(DataManager::Config().happySpeed);
        BirdData& bird = *birdController->birdData;
        // Both values count contentment: a low `hunger` means a hungry bird, and eating raises it.
        Decrease(bird.hunger, hungerDecreaseTimeStep, HUNGER_DECREASE_SECONDS, HUNGER_DECREASE_COUNT);
        Decrease(bird.happy, happyDecreaseTimeStep, HAPPY_DECREASE_DECONDS, HAPPY_DECREASE_COUNT);
    });
}

void BirdAI::pauseAI() {
    if (ai.timer) ai.timer->pause();
}

void BirdAI::resumeAI() {
    if (ai.timer) ai.timer->start();
}

void BirdAI::stop() {
    pauseAI();
    birdController->stop();
}

void BirdAI::CheckBirdHouse() {
    // The house is found through interactingItem, so this must run before another item is stored
    // there. Clearing the flag at once makes a second call do nothing.
    if (!std::exchange(inBirdHouse, false)) return;
    GetObject().SetActive(true);
    if (const Ref<ItemController> house = birdController->interactingItem) house->ReleaseBird(GetObject());
}

// Moves

Vec2 BirdAI::SetOffFor(Vec2 point) {
    // Left running, either would call the bird away from where it is sent, such as the nest.
    timerFeeder->pause();
    timerFinger->pause();

    BirdController& bird = *birdController;
    bird.flip(bird.getX() >= point.x);
    // Works back from the feet to the object, the reverse of getX. With a packed width of 2, a
    // foot at 0.5 and an x scale of -1, the object goes 0.5 to the left of the point.
    return point + (bird.packedSize() / 2.f - bird.footOffset) * GetObject().GetLocalScale();
}

void BirdAI::setPositionFly(Vec2 newPosition, Action onActionCompleted) {
    if (!birdController->birdSpriteRenderer()) return;
    const Vec2 target = SetOffFor(newPosition);
    // Landing on a perch or at a feeder clears this. Entering a house does not, so the bird
    // ignores touches until it has left and landed again.
    blockTouch = true;
    // Here flySpeed acts as seconds per world unit, so a larger value means a slower bird: 5 units
    // at 0.4 take 2 seconds, varied to between 1.4 and 2.2.
    const float seconds =
        Distance(GetObject().GetPosition(), target) * birdController->flySpeed * Random::Range(0.7f, 1.1f);
    Tween::MoveTo(GetObject(), target, seconds).With(Ease::OutSine).OnComplete(std::move(onActionCompleted));
    birdController->gotoAndPlay(BaseAnimation::ANIM_NAME_FLY);
}

void BirdAI::setPositionWalk(Vec2 newPosition, Action onActionCompleted) {
    birdController->flip(birdController->getX() >= newPosition.x);
    const float x = GetObject().GetPosition().x;
    const float reach = std::abs(birdController->getX() - x);
    // For a point this close the bird at most turns round, and the callback is not called.
    if (std::abs(newPosition.x - x) < reach) return;

    const float targetX = newPosition.x - reach * GetObject().GetLocalScale().x;
    // The speed serves as a distance here: a walk of less than about a second is skipped, and the
    // bird stands at once without the callback.
    if (std::abs(targetX - x) < AnimatedBird::WALK_SPEED) {
        ai.DoAction(AI::ACTION_FREE);
        return;
    }
    WalkTo(targetX, AnimatedBird::WALK_SPEED, Ease::Linear, std::move(onActionCompleted));
}

void BirdAI::WalkTo(float targetX, float speed, Ease ease, Action onActionCompleted) {
    // A real speed, unlike that of a flight: 1 unit at 0.2 takes 5 seconds, varied to between 4.5
    // and 6.
    const float seconds = std::abs(targetX - GetObject().GetPosition().x) / speed * Random::Range(0.9f, 1.2f);
    walk = Tween::MoveToX(GetObject(), targetX, seconds).With(ease).OnComplete(std::move(onActionCompleted));
    birdController->gotoAndPlay(BaseAnimation::ANIM_NAME_WALK);
}

void BirdAI::StopWalking() {
    if (walk) walk->Stop();
}

// Arrivals

void BirdAI::PositionCompleteListenerFree() {
    blockTouch = false;
    ai.DoAction(AI::ACTION_FREE);
}

void BirdAI::PositionCompleteListenerEat() {
    blockTouch = false;
    if (const Ref<ItemController> feeder = birdController->interactingItem) birdController->flip(!feeder->isFlipped);
    birdController->gotoAndPlay(BaseAnimation::ANIM_NAME_EAT);
    timerFeeder->start();
}

void BirdAI::SetPositionCompleteListenerBirdHouse() {
    const Ref<ItemController> house = birdController->interactingItem;
    if (!house) {
        Leave();
        return;
    }
    GetObject().SetActive(false);
    house->AcceptBird(GetObject());
}

void BirdAI::OnBreedFirstMoveCompleted() {
    BreedManager::GetInstanse().OnFirstMoveCompleted();
}

void BirdAI::OnBreedSecondMoveCompleted() {
    BreedManager::GetInstanse().OnSecondMoveCompleted();
}

/// For a bird whose item has been taken away. Without a perch to go to, it stands where it is.
void BirdAI::Leave() {
    timerFeeder->pause();
    CheckBirdHouse();
    // Comes before changePosition, which may find no perch and return; the bird is then already
    // standing and open to touch.
    PositionCompleteListenerFree();
    changePosition();
}

// Timers

void BirdAI::FeederTimerHandler() {
    const Ref<ItemController> feeder = birdController->interactingItem;
    if (!feeder) {
        Leave();
        return;
    }
    BirdData& bird = *birdController->birdData;
    // With a maximum of 100 and a feeder that does not run out, a bird at 60 goes to 75, 90 and
    // 105, is cut back to 100 and leaves after three bites.
    bird.hunger += EAT_VALUE;
    feeder->ChangeState();
    if (feeder->itemData->currentFullness > 0) {
        if (bird.hunger < bird.maxValue) return;
        bird.hunger = bird.maxValue;
    }
    changePosition();
}

void BirdAI::FingerTimerHandler() {
    changePosition();
    // A flight stops this timer too, but without a perch there is no flight, and after a tap the
    // timer would run on.
    timerFinger->pause();
}

// Touches

void BirdAI::OnTouchDown(InputData&) {
    if (GameScene::gameMode == GameScene::game_mode_edit_bird) {
        if (gameScene->birdDialogScript->IsOpen || gameScene->friendsBirdDialogScript->IsOpen) {
            DialogManager::GetInstance().HideBirdDialog();
        }
        DialogManager::GetInstance().ShowBirdDialog(this);
    } else if (GameScene::gameMode == GameScene::game_mode_interaction && !blockTouch) {
        clickTimer = SecondOfMinute();
        if (ai.currentAction == AI::ACTION_EATING) {
            changePosition();
        } else {
            SitOnFinger();
        }
    }
}

void BirdAI::SitOnFinger() {
    // A touch during the stay only renews the four seconds and does not start the pose again.
    if (!timerFinger->isRuning()) ai.DoAction(AI::ACTION_FINGER);
    timerFinger->reset();
    timerFinger->start();

    BirdData& bird = *birdController->birdData;
    // With a maximum of 100, a bird at 90 gives nothing, while one at 85 gives love and is raised
    // to 100, so touching it again at once gives no more.
    if (bird.happy >= LOVE_THRESHOLD * bird.maxValue) return;
    ActionManager::instanse->DoAction(ActionManager::ACTION_LOVE, Ref<GameObject>(GetObject()), true);
    bird.happy = bird.maxValue;
    // The sync that carries the earnings carries the bird's new mood too, so that neither is kept without the other.
    GameScene::instance->callSyncCage();
}

// A tap sends the bird off with a call, while a longer press leaves it on the finger until the
// timer ends: from second 10 to 11 is a tap, from 10 to 12 is not. If the press sent the bird
// flying from its feeder, blockTouch is set and the release does nothing.
void BirdAI::OnTouchUp(InputData&) {
    if (GameScene::gameMode != GameScene::game_mode_interaction || blockTouch) return;
    if (SecondOfMinute() - clickTimer >= CLICK_MAX_TIME_MILISECONDS) return;
    FingerTimerHandler();
    const BirdData& bird = *birdController->birdData;
    SoundManager::getInstance().PlayBirdSound(bird.userBirdId, bird.specie);
}

}  // namespace nestvale
