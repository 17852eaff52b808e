#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace nestvale::ui {

class ScrollView;
class Widget;

/// Follows one press across the widgets: it stays with the widget on which it began, until it has moved far enough
/// for a scroll view around that widget to take it over. Points are in screen pixels.
class Pointer {
public:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// Ends the press without a click.
    void Cancel();
    void Wheel(Vec2 point, Vec2 notches);

private:
    void HandOverToScroller(Vec2 point);

    Vec2 start{0, 0};
    Ref<Widget> pressed;
    std::vector<Ref<ScrollView>> scrollers;  ///< around the press, the innermost first
    Ref<ScrollView> dragged;
};

}  // namespace nestvale::ui
