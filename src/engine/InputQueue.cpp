/*
 * Works off queued input a frame at a time, so that a game which looks once a frame misses no
 * press or release. BeginFrame ages the touch, then takes events from the front until one has to
 * wait, which holds back all behind it and keeps their order. An event that is taken updates the
 * touch and goes to the overlays, but a release is kept until PassOnRelease.
 */
#include "engine/InputQueue.h"

#include <utility>

#include "engine/Guard.h"
#include "engine/Overlay.h"

namespace nestvale {
namespace {

using Type = InputEvent::Type;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// True when an overlay keeps the event for itself.
bool PassToOverlays(const InputEvent& event) {
    bool kept = false;
    for (const Ref<Overlay>& overlay : Overlay::GetActive()) {
        // Only Key::Back can set `kept` and so stop the walk; other events go on to the remaining
        // overlays.
        if (overlay && !kept)
            Guard("Handling input", [&] { kept = overlay->OnInput(event) && event.key == Key::Back; });
    }
    return kept;
}

}  // namespace

void InputQueue::Cancel() {
    waiting = {InputEvent{.type = Type::PointerCancel, .position = pointer}};
}

void InputQueue::BeginFrame() {
    backPressed = false;
    if (touch && IsOver(*touch)) touch.reset();
    if (touch) touch = Touch{TouchPhase::Stationary, touch->position};

    while (!waiting.empty() && !MustWait(waiting.front())) {
        // Out of the queue before it is handled, as an overlay may push or cancel from OnInput.
        const InputEvent event = std::move(waiting.front());
        waiting.pop_front();
        Take(event);
    }
}

void InputQueue::PassOnRelease() {
    if (const auto event = std::exchange(release, std::nullopt)) PassToOverlays(*event);
}

bool InputQueue::MustWait(const InputEvent& event) const {
    if (touch && IsOver(*touch)) return true;
    switch (event.type) {
        // A press, a move to another point and a release queued together take three frames: Began,
        // Moved, Ended.
        case Type::PointerMove: return touch && touch->phase == TouchPhase::Began;
        case Type::PointerUp:
        case Type::PointerCancel: return touch && touch->phase != TouchPhase::Stationary;
        case Type::KeyDown: return event.key == Key::Back && backPressed;
        default: return false;
    }
}

void InputQueue::Take(const InputEvent& event) {
    switch (event.type) {
        case Type::PointerDown:
            if (touch) return;
            pointer = event.position;
            touch = Touch{TouchPhase::Began, pointer};
            break;
        case Type::PointerMove: MovePointer(event.position); break;
        case Type::PointerUp:
            if (!touch) return;
            MovePointer(event.position);
            touch->phase = TouchPhase::Ended;
            release = event;
            return;
        case Type::PointerCancel:
            if (!touch) return;
            touch->phase = TouchPhase::Canceled;
            break;
        default: break;
    }
    const bool kept = PassToOverlays(event);
    if (event.type == Type::KeyDown && event.key == Key::Back && !kept) backPressed = true;
}

void InputQueue::MovePointer(Vec2 position) {
    pointer = position;
    if (!touch || position == touch->position) return;
    // Several moves in one frame add up: steps of 3 and 2 give a delta of 5.
    touch = Touch{TouchPhase::Moved, position, touch->delta + position - touch->position};
}

}  // namespace nestvale
