/*
 * Runs the life of a component: whether it is active, when it starts and how it is taken off its
 * object. Enabling and destroying both go through RefreshActive, which compares the wanted state
 * with the current one and calls a hook only on a change. Delayed calls and routines are handed to
 * the world's scheduler under this component.
 */
#include "engine/Component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace nestvale {

GameObject& Component::GetObject() const {
    if (!carrier) throw std::logic_error("A component has no object before it is added to one");
    return *carrier;
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    RefreshActive();
}

void Component::EnsureStarted() {
    if (started || destroying) return;
    // Set before the call, so that a Start that throws or comes back here does not run twice.
    started = true;
    Start();
}

void Component::Remove() {
    if (destroying || GetObject().destroying) return;
    auto& siblings = carrier->components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The world takes over ownership, so this object outlives its removal from the list. The list
    // is put in order before any hook runs, as a hook may change it and make the iterator invalid.
    World::Get().removedComponents.push_back(std::move(*place));
    siblings.erase(place);
    NotifyDestroy();
    End();
}

void Component::CallAfter(float seconds, Action action) {
    World::Get().scheduler.AddCall(*this, seconds, std::move(action));
}

void Component::CancelDelayedCalls() {
    World::Get().scheduler.CancelCalls(*this);
}

void Component::StartRoutine(Routine routine) {
    World::Get().scheduler.StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    World::Get().scheduler.StopRoutines(*this);
}

void Component::CopyTo(GameObject&) const {
    throw std::logic_error("A component of " + GetObject().GetPath() + " cannot be copied");
}

void Component::RunGuarded(const char* what, void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& failure) {
        Log::Error("The {} of \"{}\" failed: {}", what, carrier->GetPath(), failure.what());
    }
}

void Component::RefreshActive() {
    const bool shouldBeActive = enabled && !destroying && carrier && carrier->activeInHierarchy;
    if (active == shouldBeActive) return;
    // Stored before the hooks run: an OnEnable that calls SetEnabled(false) then sees a real
    // change, and OnDisable runs inside it.
    active = shouldBeActive;
    if (active) {
        World::Get().Activate(*this);
        RunGuarded("activation", &Component::OnEnable);
    } else {
        World::Get().Deactivate(*this);
        RunGuarded("deactivation", &Component::OnDisable);
    }
}

void Component::NotifyDestroy() {
    // Has to come first, as it makes RefreshActive turn the component off, which puts OnDisable
    // before OnDestroy.
    destroying = true;
    RefreshActive();
    RunGuarded("destroy step", &Component::OnDestroy);
}

void Component::End() {
    EndLifetime();
}

}  // namespace nestvale
