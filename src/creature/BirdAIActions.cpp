/*
 * Chooses what the bird does next and sets it going. A tick of the action timer draws an action,
 * and the current one decides whether the draw is taken; DoAction then passes it to a method that
 * flies, walks or poses the bird. Those methods set currentAction themselves. When what they need
 * is missing they turn to another action or do nothing, so the outcome may differ from the action
 * asked for.
 */
#include <array>

#include "creature/BirdAI.h"
#include "creature/BirdEffect.h"
#include "data/ItemData.h"
#include "engine/Random.h"
#include "item/ItemController.h"
#include "shell/GameScene.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

/// One in this many idle moments on a perch becomes a walk.
constexpr int WALK_ODDS = 3;

bool IsSet(Vec2 standingPoint) {
    return standingPoint != ItemController::UNSET_POINT;
}

// An unset point counts as no offset, which leaves the item's own position.
Vec2 FirstStandingPoint(const ItemController& item) {
    return Vec2(item.getX(), item.getY()) + (IsSet(item.standingPoint1) ? item.standingPoint1 : Vec2(0));
}

Vec2 RandomStandingPoint(const ItemController& item) {
    const Vec2 first = FirstStandingPoint(item);
    if (!IsSet(item.standingPoint2)) return first;
    const Vec2 second = Vec2(item.getX(), item.getY()) + item.standingPoint2;
    // Drawn for each axis by itself: for an item at (2, 1) with the points (-1, 0) and (1, 0), x
    // falls between 1 and 3 while y stays 1.
    return {Random::Range(first.x, second.x), Random::Range(first.y, second.y)};
}

}  // namespace

void BirdAI::AI::Start() {
    if (timer) {
        // A shorter period than the first call gives. It is drawn once and then kept from tick to
        // tick.
        timer->seconds = Random::Range(10, 15);
        timer->start();
        return;
    }
    timer = std::make_shared<Timer>(Random::Range(15, 20), /*isLooping=*/true);
    timer->completeTimerHandler += Bind(&birdAI, [this] { ActionTimerCompleteHandler(); });
    birdAI.gameScene->AddUpdateable(timer);
}

BirdAI::AI::Action BirdAI::AI::GetRandomAction() const {
    static constexpr std::array PASTIMES{ACTION_CHANGE_POSITION, ACTION_RANDOM, ACTION_EATING, ACTION_GOTO_BIRDHOUSE};
    const BirdData& bird = *birdAI.birdController->birdData;
    // The smallest lack of food comes before everything else; only a full bird draws from the
    // pastimes.
    return bird.hunger < bird.maxValue ? ACTION_EATING : Random::Pick(PASTIMES);
}

void BirdAI::AI::ActionTimerCompleteHandler() {
    const Action drawn = GetRandomAction();
    switch (currentAction) {
        case ACTION_FREE:
        case ACTION_RANDOM: DoAction(drawn); break;
        case ACTION_CHANGE_POSITION:
            // Landing sets ACTION_FREE, so this bird is still in flight. It may change course for
            // another perch, but other draws are ignored.
            if (drawn == ACTION_CHANGE_POSITION) DoAction(drawn);
            break;
        case ACTION_GOTO_BIRDHOUSE:
            // CheckBirdHouse does this too, but ChangePerch does not get that far when it has
            // neither a perch nor a current item.
            birdAI.GetObject().SetActive(true);
            DoAction(ACTION_CHANGE_POSITION);
            break;
        case ACTION_EATING:
        case ACTION_FINGER: break;  // their own timers end these
    }
}

void BirdAI::AI::DoAction(Action action) {
    switch (action) {
        case ACTION_CHANGE_POSITION: ChangePerch(); break;
        case ACTION_RANDOM: PassTime(); break;
        case ACTION_EATING: GoToFeeder(); break;
        case ACTION_GOTO_BIRDHOUSE: GoToHouse(); break;
        case ACTION_FINGER: Pose(BaseAnimation::ANIM_NAME_FINGER, ACTION_FINGER); break;
        default: Pose(BaseAnimation::ANIM_NAME_STAND, ACTION_FREE); break;
    }
}

void BirdAI::AI::ChangePerch() {
    BirdEffect::hideFire(birdAI.GetObject());
    const Ref<ItemController> current = birdAI.birdController->interactingItem;
    Ref<ItemController> perch = birdAI.gameScene->getRandomStick(current);
    if (!perch) perch = current;
    if (!perch) return;

    // Must come before FlyTo, which overwrites the interactingItem through which the house is
    // found.
    birdAI.CheckBirdHouse();
    birdAI.timerFeeder->reset();
    birdAI.timerFeeder->pause();
    FlyTo(perch, RandomStandingPoint(*perch), &BirdAI::PositionCompleteListenerFree, ACTION_CHANGE_POSITION);
}

void BirdAI::AI::PassTime() {
    BirdController& bird = *birdAI.birdController;
    if (!bird.HasRandomMoves()) {
        DoAction(ACTION_FREE);
        return;
    }
    BirdEffect::showFire(birdAI.GetObject());
    const Ref<ItemController> item = bird.interactingItem;
    if (Random::Range(0, WALK_ODDS) == 0 && item && item->itemData->isStandable) {
        // The height is that of the last flight's goal, so the walk stays level and only x is new.
        birdAI.setPositionWalk({RandomStandingPoint(*item).x, newPos.y},
                               Bind(&birdAI, &BirdAI::PositionCompleteListenerFree));
    } else {
        birdAI.StopWalking();
        bird.PlayRandomMove();
    }
    // If the way was too short, setPositionWalk has just set ACTION_FREE, which this overwrites;
    // the timer treats both alike.
    currentAction = ACTION_RANDOM;
}

void BirdAI::AI::GoToFeeder() {
    const BirdData& bird = *birdAI.birdController->birdData;
    if (bird.hunger >= bird.maxValue) {
        DoAction(ACTION_RANDOM);
        return;
    }
    const Ref<ItemController> feeder = birdAI.walkingBird ? nullptr : birdAI.gameScene->getRandomFeeder(nullptr);
    // The current action stays, so an idle hungry bird tries again at the next tick.
    if (!feeder) return;
    BirdEffect::hideFire(birdAI.GetObject());
    FlyTo(feeder, FirstStandingPoint(*feeder), &BirdAI::PositionCompleteListenerEat, ACTION_EATING);
}

void BirdAI::AI::GoToHouse() {
    BirdEffect::hideFire(birdAI.GetObject());
    if (birdAI.walkingBird) return;
    const Ref<ItemController> current = birdAI.birdController->interactingItem;
    const Ref<ItemController> house = current ? birdAI.gameScene->GetRandomBirdHouseForFlyingBirds(current) : nullptr;
    if (!house) {
        DoAction(ACTION_RANDOM);
        return;
    }
    FlyTo(house, FirstStandingPoint(*house), &BirdAI::SetPositionCompleteListenerBirdHouse, ACTION_GOTO_BIRDHOUSE);
    // By now interactingItem is the house, as CheckBirdHouse expects whenever this is set.
    birdAI.inBirdHouse = true;
}

void BirdAI::AI::Pose(const char* move, Action action) {
    BirdEffect::showFire(birdAI.GetObject());
    // A walk still under way would slide the bird along in its new pose.
    birdAI.StopWalking();
    birdAI.birdController->gotoAndPlay(move);
    currentAction = action;
}

void BirdAI::AI::FlyTo(const Ref<ItemController>& item, Vec2 point, void (BirdAI::*onArrival)(), Action action) {
    // Stored before the flight, since the arrival methods look here for the feeder or the house.
    birdAI.birdController->interactingItem = item;
    newPos = point;
    birdAI.setPositionFly(newPos, Bind(&birdAI, onArrival));
    currentAction = action;
}

}  // namespace nestvale
