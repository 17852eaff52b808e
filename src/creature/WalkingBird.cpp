#include "creature/WalkingBird.h"

#include "creature/AnimatedBird.h"
#include "engine/Random.h"

namespace nestvale {
namespace {

/// Where it is first set down, in world units.
constexpr Rect GROUND{-5, -2, 10, 0.5f};
constexpr int SORTING_ORDER = 1;
constexpr float SLOW_WALK_SPEED = 0.1f;
constexpr float SLOW_FLY_SPEED = 0.2f;

}  // namespace

void WalkingBird::Start() {
    walkingBird = true;
    BirdAI::Start();
    GetObject().SetPosition(
        Vec3{Random::Range(GROUND.Left(), GROUND.Right()), Random::Range(GROUND.Bottom(), GROUND.Top()), 0});
    birdController->birdSpriteRenderer()->sortingOrder = SORTING_ORDER;
    AnimatedBird::WALK_SPEED = SLOW_WALK_SPEED;
    AnimatedBird::FLY_SPEED_LARGE_SCREEN = SLOW_FLY_SPEED;
    ai.Start();
}

void WalkingBird::setPositionFly(Vec2 newPosition, Action onActionCompleted) {
    EnsureStarted();  // which way it faces depends on where it has been set down
    const float targetX = SetOffFor(newPosition).x;
    const float distance = targetX - GetObject().GetPosition().x;
    if (birdController->flySpeed > distance * distance) {
        ai.DoAction(AI::ACTION_FREE);
        return;
    }
    WalkTo(targetX, birdController->flySpeed, Ease::OutSine, std::move(onActionCompleted));
}

}  // namespace nestvale
