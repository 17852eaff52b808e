#pragma once

#include <algorithm>

#include "engine/Math.h"

/// The screen as the game sees it, whatever the window's size. Its origin is the bottom-left corner and y goes up.
namespace nestvale::Screen {

inline constexpr int WIDTH = 1280;
inline constexpr int HEIGHT = 720;
/// That of a phone: it makes the diagonal 4.6 inches.
inline constexpr float DPI = 320;
inline constexpr Rect BOUNDS{0, 0, WIDTH, HEIGHT};
inline constexpr float PIXELS_PER_WIDGET_UNIT = 1.5f;

/// Real pixels to one screen pixel, when the screen is fitted into that many.
inline float FitScale(int width, int height) {
    return std::min(float(width) / WIDTH, float(height) / HEIGHT);
}

}  // namespace nestvale::Screen
