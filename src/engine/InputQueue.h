#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/InputEvent.h"

namespace nestvale {

/// Shares input events out among frames, so that a frame sees one phase of a touch at most, and passes them to the
/// overlays. Input reads the result.
class InputQueue {
public:
    void Push(InputEvent event) { waiting.push_back(std::move(event)); }
    bool IsEmpty() const { return waiting.empty(); }
    /// Forgets what is waiting, and ends a press without a release.
    void Cancel();

    /// Takes this frame's events, and passes on all but a release.
    void BeginFrame();
    void PassOnRelease();

    std::optional<Touch> touch;
    Vec2 pointer{0, 0};
    bool backPressed = false;
    std::string clipboard;  ///< stands in for the desktop's while there is no window

private:
    bool MustWait(const InputEvent& event) const;
    void Take(const InputEvent& event);
    void MovePointer(Vec2 position);

    std::deque<InputEvent> waiting;
    std::optional<InputEvent> release;
};

}  // namespace nestvale
