#pragma once

#include "engine/ui/Arranger.h"

namespace nestvale::ui {

/// Puts each child in the middle of one of its equal cells, line by line from the top left.
class Grid : public Arranger {
public:
    Vec2 cell{100, 100};
    /// Cells to the line; with 0 there is one line.
    int columns = 0;
    /// Centres each line instead of starting it at the left.
    bool centered = false;

protected:
    void Arrange(const std::vector<Widget*>& children) override;
    void CopyTo(GameObject& copy) const override;
};

}  // namespace nestvale::ui
