#pragma once

#include "engine/ui/Arranger.h"

namespace nestvale::ui {

/// A row or a column, the table of the widgets: its children stand one after another, each at its own size.
class Stack : public Arranger {
public:
    explicit Stack(Axis direction) : direction(direction) {}

    Axis direction;
    float gap = 0;
    /// Across the direction, for the children that are not anchored that way.
    Align align = Align::Center;
    /// Along the direction, when it is longer than its children.
    Align justify = Align::Start;
    Vec2 minSize{0, 0};
    /// Its labels shrink so that all fits.
    bool squeezes = false;

protected:
    void Arrange(const std::vector<Widget*>& children) override;
    void CopyTo(GameObject& copy) const override;

private:
    Axis Across() const { return direction == X ? Y : X; }
    Vec2 Measure(const std::vector<Widget*>& children) const;
    void SqueezeLabels(const std::vector<Widget*>& children);
};

}  // namespace nestvale::ui
