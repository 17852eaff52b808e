/*
 * Checks when tweens read their start, how they replace one another, and how they end. Each test
 * sets up tweens on a bird, lets frames pass, and compares the bird with the expected state.
 * Callbacks add a letter to a string, which shows both whether and in what order they ran.
 */
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

class TweenTest : public test::HostFixture {
protected:
    Action Note(char mark) {
        return Unowned([this, mark] { notes += mark; });
    }

    const Ref<GameObject> bird = GameObject::Create("Bird");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    Tween::MoveTo(bird, {0.3f, 7}, 1).With(Ease::Linear).Delay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Step(0.25f);
    // Moves the bird during the delay. The tween has to start from y = 3, so halfway it is at 3 +
    // 4 / 2 = 5, and the depth of -1, which the target does not name, stays.
    bird->SetPosition({0.3f, 3, -1});
    EXPECT_EQ(notes, "");

    RunFor(0.75f, 0.25f);
    EXPECT_EQ(notes, "s");
    EXPECT_FLOAT_EQ(bird->GetPosition().y, 5);

    RunFor(2);
    EXPECT_EQ(notes, "sc");
    // Compared exactly: the last frame must set the target itself and not a sum that comes near
    // it.
    EXPECT_EQ(bird->GetPosition(), Vec3(0.3f, 7, -1));
    EXPECT_FALSE(Tween::IsAnyRunning(bird));
}

TEST_F(TweenTest, ReadsItsStartAfterTheStartSteps) {
    struct Shrinker : Component {
        void Start() override { GetObject().SetLocalScale(0.5f); }
    };
    // Created before the component, yet it reads the scale only after Start has set 0.5. After a
    // quarter it is at 0.5 + 1 * 0.25 = 0.75.
    Tween::ScaleTo(bird, {1.5f, 1.5f}, 1).With(Ease::Linear);
    bird->AddComponent<Shrinker>();
    Step(0.25f);
    EXPECT_FLOAT_EQ(bird->GetLocalScale().x, 0.75f);
}

TEST_F(TweenTest, ANewMoveReplacesTheRunningMoveAndNothingElse) {
    Tween::MoveTo(bird, {5, 5}, 1).OnComplete(Note('x'));
    Tween::RotateBy(bird, -900, 1).OnComplete(Note('r'));
    // Moving x alone still replaces the whole earlier move, so its 'x' never comes and y stays 0.
    // The rotation runs on, and its -900 degrees are not folded into one turn.
    Tween::MoveToX(bird, -2, 0).OnComplete(Note('m'));
    EXPECT_EQ(notes, "") << "even without a duration it completes only in a frame";
    RunFor(2);
    EXPECT_EQ(notes, "mr");
    EXPECT_EQ(bird->GetPosition(), Vec3(-2, 0, 0));
    EXPECT_EQ(bird->GetRotation(), -900);
}

TEST_F(TweenTest, ACompletionMayChainOrDestroyAndADestroyedObjectsTweensNeverComplete) {
    Tween::FadeTo(bird, 0, 0).OnComplete(Bind(bird, [&] {
        // Starts a tween from inside the completion of another on the same object, and that one
        // destroys the bird after half a second. The one-second move is cut off before its end.
        Tween::FadeTo(bird, 1, 0.5f).OnComplete(Bind(bird, &GameObject::Destroy));
    }));
    const Ref<Tween> late = Tween::MoveBy(bird, {1, 0}, 1).OnComplete(Note('x'));
    RunFor(2);
    EXPECT_FALSE(bird);
    EXPECT_FALSE(late);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ShakesStayWithinTheirAmountAndLeaveNoTrace) {
    const Ref<GameObject> root = GameObject::Create();
    // The shake's amount is in world units: under this scale 0.03 is 7.2 of the bird's local
    // units.
    root->SetLocalScale(1.0f / 240);
    const Ref<GameObject> bird = GameObject::Create("Shaken", root);
    bird->SetLocalPosition({100, 50});
    const Vec2 rest = bird->GetPosition();

    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Each new shake has to keep the original resting place. If it took the shaken position as
        // its rest, the offsets would add up and the bird would not return to (100, 50).
        if (frame % 10 == 0) Tween::Shake(bird, {0.03f, 0.03f}, 0.7f);
        Step();
        farthest = std::max(farthest, std::abs(bird->GetPosition().x - rest.x));
    }
    EXPECT_GT(farthest, 0.01f);
    EXPECT_LE(farthest, 0.03f);
    RunFor(1);
    EXPECT_EQ(bird->GetLocalPosition(), Vec3(100, 50, 0));
}

TEST_F(TweenTest, EasesBendTheWay) {
    // The values in percent follow from the curves: InSine gives 1 - cos(22.5°) = 0.07612, OutExpo
    // 1 - 2^-2.5 = 0.82322 and InOutQuart 8 * 0.25^4 = 0.03125.
    const std::pair<Ease, float> atAQuarter[] = {{Ease::Linear, 25},       {Ease::InSine, 7.612f},
                                                 {Ease::OutSine, 38.268f}, {Ease::InOutSine, 14.645f},
                                                 {Ease::OutExpo, 82.322f}, {Ease::InOutQuart, 3.125f}};
    for (const auto& [ease, expected] : atAQuarter) {
        float value = 0;
        Tween::Value(bird, 0, 100, 1, Unowned([&](float now) { value = now; })).With(ease);
        Step(0.25f);
        EXPECT_NEAR(value, expected, 0.01f);
        // Runs the tween to its end before the local value that its callback writes to goes out of
        // scope.
        RunFor(1);
        EXPECT_EQ(value, 100);
    }
}

}  // namespace
}  // namespace nestvale
