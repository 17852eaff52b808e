/*
 * Sizes the grid to its cells and then places the children by index. FitTo must come before
 * GetInnerRect, since the positions are measured from the resized rectangle.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

namespace nestvale::ui {

void Grid::Arrange(const std::vector<Widget*>& children) {
    const int count = int(children.size());
    // At least 1, so that an empty grid does not divide by zero.
    const int perLine = columns > 0 ? columns : std::max(count, 1);
    // Rounds up: 7 children at 3 per line make 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    FitTo(cell * Vec2(perLine, lines) + padding.Total());

    const Rect inner = GetInnerRect();
    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        // The last line may be shorter, here 7 - 6 = 1 cell, and is centred by its own width.
        const float lineWidth = cell.x * float(std::min(perLine, count - line * perLine));
        const float left = centered ? inner.Center().x - lineWidth / 2 : inner.Left();
        const Vec2 offset = cell * (Vec2(index % perLine, line) + 0.5f);
        children[index]->SetLocalPosition({left + offset.x, inner.Top() - offset.y});
    }
}

void Grid::CopyTo(GameObject& copy) const {
    copy.AddComponent<Grid>(*this);
}

}  // namespace nestvale::ui
