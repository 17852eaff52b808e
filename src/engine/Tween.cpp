/*
 * Changes properties of objects step by step. The factory methods hand Add a begin function; Add
 * stops the object's tweens of the same kind, except for values, and passes the new one to the
 * world's scheduler. Once the delay is over, Step calls onStart and then begin, which returns the
 * apply function that this and later steps call with the eased share. Ease, delay and callbacks
 * can therefore still be chained on after the factory call.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace nestvale {
namespace {

/// Lands exactly on `to`, which callers compare with.
template <typename T>
T Between(T from, T to, float share) {
    return share >= 1 ? to : Mix(from, to, share);
}

auto Moving(GameObject& object, Vec2 to) {
    return
        [&object, to, from = Vec2(object.GetPosition())](float share) { object.SetPosition(Between(from, to, share)); };
}

/// Leaves the other axis to whoever else sets it.
auto MovingAlong(int axis, float to) {
    // The outer function is the begin step: it notes the start on this axis alone. The inner one
    // reads the position afresh each time, so a change to the other axis between two steps
    // survives.
    return [axis, to](GameObject& object) {
        return [&object, axis, to, from = object.GetPosition()[axis]](float share) {
            Vec2 position = object.GetPosition();
            position[axis] = Between(from, to, share);
            object.SetPosition(position);
        };
    };
}

auto Shaking(GameObject& object, Vec2 amount) {
    const Vec2 start = object.GetLocalPosition();
    return [&object, amount, rest = start, shaken = start](float share) mutable {
        // A position other than the one set last becomes the new rest. If the shake left x at 12
        // around a rest of 10 and something sets it to 20, it goes on around 20.
        if (Vec2(object.GetLocalPosition()) != shaken) rest = object.GetLocalPosition();  // something else moved it
        // The jitter shrinks with the share: an amount of 8 gives at most 2 either way at share
        // 0.75, and none at 1, which puts the object back at its rest.
        Vec2 jitter = amount * (1 - share) * Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (const Ref<GameObject> parent = object.GetParent()) {
            // The amount is in world units but is added to a local position. Only the parent's
            // turn and scale matter for an offset, so it is converted as a vector.
            jitter = parent->GetWorldTransform().Inverse().ApplyToVector(jitter);
        }
        shaken = rest + jitter;
        object.SetLocalPosition(shaken);
    };
}

}  // namespace

// A duration that is NaN or infinite becomes 0, so the tween completes in its first step after the
// delay.
Tween::Tween(Target object, Kind kind, float seconds, Begin begin)
    : object(*object), kind(kind), duration(std::isfinite(seconds) ? seconds : 0), begin(std::move(begin)) {}

Tween::~Tween() = default;

Tween& Tween::Add(Target object, Kind kind, float seconds, Begin begin) {
    std::unique_ptr<Tween> tween(new Tween(object, kind, seconds, std::move(begin)));
    Scheduler& scheduler = World::Get().scheduler;
    for (const auto& old : scheduler.GetTweens()) {
        // Values are exempt, so several can run on one object. Stopping a shake here puts the
        // object back at its rest before the new shake reads it.
        if (old->kind == kind && kind != Kind::Value && old->object == object) old->Stop();
    }
    return scheduler.AddTween(std::move(tween));
}

Tween& Tween::MoveTo(Target object, Vec2 worldPosition, float seconds) {
    return Add(object, Kind::Move, seconds, [=](GameObject& moved) { return Moving(moved, worldPosition); });
}

Tween& Tween::MoveToX(Target object, float worldX, float seconds) {
    return Add(object, Kind::Move, seconds, MovingAlong(0, worldX));
}

// Shares its kind with the other moves, so it replaces a running MoveToX on the same object.
Tween& Tween::MoveToY(Target object, float worldY, float seconds) {
    return Add(object, Kind::Move, seconds, MovingAlong(1, worldY));
}

Tween& Tween::MoveBy(Target object, Vec2 worldDistance, float seconds) {
    // The distance counts from where the object is when the tween begins, not from where it was at
    // the call.
    return Add(object, Kind::Move, seconds,
               [=](GameObject& moved) { return Moving(moved, Vec2(moved.GetPosition()) + worldDistance); });
}

Tween& Tween::MoveLocalTo(Target object, Vec2 localPosition, float seconds) {
    return Add(object, Kind::Move, seconds, [to = localPosition](GameObject& moved) {
        const Vec2 from = moved.GetLocalPosition();
        return [&moved, from, to](float share) { moved.SetLocalPosition(Between(from, to, share)); };
    });
}

Tween& Tween::ScaleTo(Target object, Vec2 localScale, float seconds) {
    return Add(object, Kind::Scale, seconds, [to = localScale](GameObject& scaled) {
        const Vec2 from = scaled.GetLocalScale();
        return [&scaled, from, to](float share) { scaled.SetLocalScale(Between(from, to, share)); };
    });
}

Tween& Tween::RotateBy(Target object, float degrees, float seconds) {
    return Add(object, Kind::Turn, seconds, [degrees](GameObject& turned) {
        const float from = turned.GetRotation();
        return [&turned, from, degrees](float share) { turned.SetRotation(from + degrees * share); };
    });
}

Tween& Tween::FadeTo(Target object, float alpha, float seconds) {
    return Add(object, Kind::Fade, seconds, [to = alpha](GameObject& faded) {
        const float from = faded.GetAlpha();
        return [&faded, from, to](float share) { faded.SetAlpha(Between(from, to, share)); };
    });
}

Tween& Tween::Shake(Target object, Vec2 amount, float seconds) {
    return Add(object, Kind::Shake, seconds, [=](GameObject& shaken) { return Shaking(shaken, amount); })
        .With(Ease::Linear);
}

Tween& Tween::Value(Target object, float from, float to, float seconds, Callback<float> apply) {
    // Both ends are given, so the begin step has nothing to read and returns this function as it
    // is.
    const Apply report = [=](float share) { apply(Between(from, to, share)); };
    return Add(object, Kind::Value, seconds, [report](GameObject&) { return report; }).With(Ease::Linear);
}

void Tween::StopAll(Target object) {
    for (const auto& tween : World::Get().scheduler.GetTweens()) {
        if (tween->object == object) tween->Stop();
    }
}

bool Tween::IsAnyRunning(Target object) {
    return std::ranges::any_of(World::Get().scheduler.GetTweens(),
                               [&](const auto& tween) { return tween->IsRunning() && tween->object == object; });
}

Tween& Tween::With(Ease newEase) {
    ease = newEase;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    onStart = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete = std::move(action);
    return *this;
}

void Tween::Stop() {
    // Share 1 takes the jitter away. This has to come before the lifetime ends, as IsRunning is
    // false afterwards; it also keeps apply from touching a destroyed object.
    if (kind == Kind::Shake && apply && IsRunning()) apply(1);
    EndLifetime();
}

void Tween::Step(float deltaTime) {
    elapsed += deltaTime;
    if (!IsRunning() || elapsed < delay) return;
    if (!apply) {
        onStart();
        // onStart may have stopped the tween or destroyed the object that begin is about to use.
        if (!IsRunning()) return;
        apply = begin(*object);
    }

    // The elapsed time includes the delay: with a delay of 1 and a duration of 2, 1.5 seconds give
    // 0.25. No duration counts as the end at once.
    const float time = duration > 0 ? (elapsed - delay) / duration : 1;
    apply(ApplyEase(ease, time));
    if (time < 1 || !IsRunning()) return;
    // Ended first, so that onComplete finds this tween no longer running and can start the next
    // one of its kind.
    EndLifetime();
    onComplete();
}

}  // namespace nestvale
