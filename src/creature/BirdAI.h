#pragma once

#include <cstdint>
#include <memory>

#include "creature/BirdController.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "shell/input/TouchReceiver.h"

namespace nestvale {

class GameScene;
class Timer;
class Tween;

/// The life of a hatched bird: it grows hungry and bored, chooses something to do every so often, and answers the
/// player's touch. Its timers and moves end with it.
class BirdAI : public Component, public TouchReceiver {
public:
    /// What one bite gives the bird and takes from the feeder.
    static constexpr int EAT_VALUE = 15;
    static constexpr float EAT_TIMER_SECONDS = 1.5f;
    static constexpr float FINGER_TIMER_SECONDS = 4;

    /// What the bird is doing, and its choice of what to do next.
    class AI {
    public:
        enum Action {
            ACTION_FREE,             ///< standing
            ACTION_CHANGE_POSITION,  ///< on its way to a perch
            ACTION_RANDOM,           ///< a random move, or a walk along the perch
            ACTION_EATING,           ///< on its way to a feeder, or at it
            ACTION_GOTO_BIRDHOUSE,   ///< on its way to a house, or inside
            ACTION_FINGER,
        };

        explicit AI(BirdAI& birdAI) : birdAI(birdAI) {}

        Action currentAction = ACTION_FREE;
        /// Where it flew last.
        Vec2 newPos{0, 0};
        /// Ticks whenever a new action is due.
        std::shared_ptr<Timer> timer;

        /// Starts the timer. A second call makes the bird livelier.
        void Start();
        void DoAction(Action action);
        Action GetRandomAction() const;
        void ActionTimerCompleteHandler();

    private:
        void ChangePerch();
        void PassTime();
        void GoToFeeder();
        void GoToHouse();
        void Pose(const char* move, Action action);
        void FlyTo(const Ref<ItemController>& item, Vec2 point, void (BirdAI::*onArrival)(), Action action);

        BirdAI& birdAI;
    };

    BirdAI();

    Ref<BirdController> birdController;
    AI ai{*this};
    /// From the moment at which it sets off for one.
    bool inBirdHouse = false;
    /// Set during a flight.
    bool blockTouch = false;

    /// Runs once, at the start step if not before. The aviary scene must be running.
    void InitBirdAi();
    void Dispose();

    /// Leaves its item for a perch.
    void changePosition() { ai.DoAction(AI::ACTION_CHANGE_POSITION); }
    /// It finishes what it is doing and then chooses nothing new, until it is resumed.
    void pauseAI();
    void resumeAI();
    /// Also halts its frames.
    void stop();
    /// Comes out, if it is in a house.
    void CheckBirdHouse();

    /// Both bring its feet to a point of the world. A move that is replaced or never starts does not complete.
    virtual void setPositionFly(Vec2 newPosition, Action onActionCompleted);
    virtual void setPositionWalk(Vec2 newPosition, Action onActionCompleted);

    // The ends of the flights of a breeding
    void OnBreedFirstMoveCompleted();
    void OnBreedSecondMoveCompleted();
    void FlyBirdsOffScreenCompleted() { stop(); }

    void OnTouchDown(InputData&) override;
    void OnTouchUp(InputData&) override;

protected:
    void Start() override { InitBirdAi(); }
    void Update() override;
    void OnDestroy() override { Dispose(); }

    /// Ends a meal or a stay on the finger and turns to the point. Returns where the object must go for its feet to
    /// be there.
    Vec2 SetOffFor(Vec2 point);
    /// `speed` is in world units a second.
    void WalkTo(float targetX, float speed, Ease ease, Action onActionCompleted);

    bool walkingBird = false;

private:
    void StopWalking();
    void SitOnFinger();
    void Leave();
    void PositionCompleteListenerFree();
    void PositionCompleteListenerEat();
    void SetPositionCompleteListenerBirdHouse();
    void FeederTimerHandler();
    void FingerTimerHandler();

    Ref<GameScene> gameScene;
    std::shared_ptr<Timer> timerFeeder;
    std::shared_ptr<Timer> timerFinger;
    /// The walk under way, which ends when the bird takes another pose.
    Ref<Tween> walk;
    float hungerDecreaseTimeStep = 0;
    float happyDecreaseTimeStep = 0;
    /// The seconds field of the clock at the last touch.
    std::int64_t clickTimer = 0;
    bool isStart = false;
    bool isLogSent = false;
};

}  // namespace nestvale
