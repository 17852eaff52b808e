#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

namespace nestvale {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};  ///< in screen pixels
    Vec2 delta{0, 0};     ///< since the frame before
};

/// What the player is doing in the current frame. The left mouse button is the first touch. Every press is seen as
/// Began in one frame and as Ended or Canceled in a later one.
namespace Input {

/// The first touch, if there is one.
std::optional<Touch> GetTouch();
/// Where the pointer last was, pressed or not, in screen pixels.
Vec2 GetPointerPosition();
/// Whether the back key went down in this frame.
bool WasBackPressed();

/// Asks for Text and Composition events. The input method opens beside the rectangle, given in screen pixels.
void StartTextInput(const Rect& field);
void StopTextInput();
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace Input
}  // namespace nestvale
