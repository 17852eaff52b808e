#pragma once

#include <cstddef>

#include "engine/Callback.h"
#include "engine/Ref.h"

namespace nestvale {

class GameObject;
class Routine;

/// A behaviour of a GameObject, made with GameObject::AddComponent. It is active while it is enabled and its object is
/// active in the hierarchy. The host calls its steps; a failure in one of them is logged and stops nothing else.
class Component : public Tracked {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    /// The object that carries it. Not yet known in the constructor (use OnAdded); still usable for the rest of the
    /// frame in which it is destroyed.
    GameObject& GetObject() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActive() const { return active; }

    /// Runs the start step now, active or not, unless it has run. A failure reaches the caller.
    void EnsureStarted();
    bool HasStarted() const { return started; }

    /// Takes this component off its object; GetObject().Destroy() removes the whole object.
    void Remove();

    /// Makes the call after a delay of frame time, active or not, unless this component is gone by then:
    ///     CallAfter(0.5f, Bind(this, &Label::Hide));
    void CallAfter(float seconds, Action action);
    void CancelDelayedCalls();

    /// Runs the routine up to its first wait, and the rest on later frames, active or not. It ends with this component.
    void StartRoutine(Routine routine);
    void StopRoutines();

protected:
    Component() = default;
    /// The copy belongs to no object yet and has not started; to the handles it is a new object.
    Component(const Component& other) : Tracked(), enabled(other.enabled) {}  // NOLINT(bugprone-copy-constructor-init)

    /// At once, inside AddComponent, active or not. A failure reaches the caller of AddComponent.
    virtual void OnAdded() {}
    /// At once, whenever it becomes active; the first time is before the start step.
    virtual void OnEnable() {}
    /// Once: after its creator has set it up, and before it is first updated or drawn.
    virtual void Start() {}
    /// Every frame while it is active. The frame lasts Clock::DeltaTime().
    virtual void Update() {}
    /// At once, whenever it stops being active, also before OnDestroy.
    virtual void OnDisable() {}
    /// Once, started or not. Handles to everything that is destroyed together with it still work here.
    virtual void OnDestroy() {}

    /// For GameObject::Clone: `copy.AddComponent<MyType>(*this)`. A component without it cannot be cloned, and throws.
    virtual void CopyTo(GameObject& copy) const;

private:
    friend class GameObject;
    friend class World;

    void RunGuarded(const char* what, void (Component::*step)());
    void RefreshActive();
    void NotifyDestroy();
    void End();

    GameObject* carrier = nullptr;
    std::size_t activeSlot = 0;  ///< its place in the world's list of active components
    bool enabled = true;
    bool active = false;
    bool started = false;
    bool destroying = false;
};

}  // namespace nestvale
