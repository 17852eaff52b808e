#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/Screen.h"

namespace nestvale::ui {

/// The screen in widget units.
inline constexpr Vec2 SCREEN_SIZE{Screen::WIDTH / Screen::PIXELS_PER_WIDGET_UNIT,
                                  Screen::HEIGHT / Screen::PIXELS_PER_WIDGET_UNIT};
/// The UI camera's world units to one widget unit.
inline constexpr float WORLD_PER_UNIT = 2 / SCREEN_SIZE.y;

/// Also an index into a Vec2.
enum Axis { X, Y };
inline constexpr Axis AXES[] = {X, Y};

/// In reading order: the start is the left or the top.
enum class Align { Start, Center, End };

/// The share of the spare room that lies before something aligned.
constexpr float ShareBefore(Align align) {
    return float(align) / 2;
}

/// +1 or -1: the way in which reading order runs along an axis.
constexpr float Forward(Axis axis) {
    return axis == X ? 1 : -1;
}

/// Distances inwards from the four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};

/// The distances that a widget keeps from two opposite edges of its parent. With neither, it follows the centre.
struct Anchor {
    std::optional<float> low;   ///< from the left or the bottom
    std::optional<float> high;  ///< from the right or the top

    bool IsSet() const { return low || high; }
    bool Stretches() const { return low && high; }
    /// -1 or +1 when it holds to the low or the high edge alone, else 0.
    float Side() const { return float(high.has_value()) - float(low.has_value()); }
};

}  // namespace nestvale::ui
