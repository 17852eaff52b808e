#pragma once

#include <functional>

#include "engine/Callback.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace nestvale {

class GameObject;

/// A change of one property of an object over time. The host owns it; keep a Ref<Tween> to stop it or to see whether it
/// still runs.
///
///     Tween::MoveTo(GetObject(), perch, 2).With(Ease::OutSine).OnComplete(Bind(this, &Bird::Land));
///
/// It reads its start value on its first frame after the delay, when the start steps have run, and it runs whether the
/// object is active or not. Even with no duration it completes, in a tween step and never inside the call that makes
/// it. A new move, scale, turn, fade or shake replaces the object's tween of the same kind. A tween that is replaced or
/// stopped, or whose object is destroyed, never completes. Moves leave z alone.
class Tween final : public Tracked {
public:
    using Target = const Ref<GameObject>&;

    static Tween& MoveTo(Target object, Vec2 worldPosition, float seconds);
    static Tween& MoveToX(Target object, float worldX, float seconds);
    static Tween& MoveToY(Target object, float worldY, float seconds);
    static Tween& MoveBy(Target object, Vec2 worldDistance, float seconds);
    static Tween& MoveLocalTo(Target object, Vec2 localPosition, float seconds);
    static Tween& ScaleTo(Target object, Vec2 localScale, float seconds);
    /// Anticlockwise; 720 is two full turns.
    static Tween& RotateBy(Target object, float degrees, float seconds);
    /// Changes GameObject::SetAlpha.
    static Tween& FadeTo(Target object, float alpha, float seconds);
    /// Jitters by up to `amount` world units, ever less, and leaves the object where it was.
    static Tween& Shake(Target object, Vec2 amount, float seconds);
    /// Hands a number to `apply` on every frame. The object only bounds its life; values never replace one another.
    static Tween& Value(Target object, float from, float to, float seconds, Callback<float> apply);

    static void StopAll(Target object);
    static bool IsAnyRunning(Target object);

    /// The default is Ease::OutExpo; for values and shakes, Ease::Linear.
    Tween& With(Ease newEase);
    Tween& Delay(float seconds);
    /// Called when the delay is over.
    Tween& OnStart(Action action);
    Tween& OnComplete(Action action);
    /// Leaves the property as it is now (a shake goes back to its rest).
    void Stop();

    ~Tween();

private:
    friend class Scheduler;

    enum class Kind { Move, Scale, Turn, Fade, Shake, Value };
    /// Sets the property for a share of the way.
    using Apply = std::function<void(float)>;
    /// Reads the start value.
    using Begin = std::function<Apply(GameObject&)>;

    Tween(Target object, Kind kind, float seconds, Begin begin);
    static Tween& Add(Target object, Kind kind, float seconds, Begin begin);
    void Step(float deltaTime);
    bool IsRunning() const { return IsAlive() && object; }

    Ref<GameObject> object;
    Kind kind;
    float duration;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutExpo;
    Begin begin;
    Apply apply;
    Action onStart;
    Action onComplete;
};

}  // namespace nestvale
