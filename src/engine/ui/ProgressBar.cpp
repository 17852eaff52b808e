/*
 * Draws the sprite as a track, then a bar over it whose width is the value's share of the padded
 * room.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/ui/Theme.h"

namespace nestvale::ui {

void ProgressBar::SetValue(float newValue) {
    // A NaN would pass through the clamp, so it is tested first.
    value = std::isnan(newValue) ? 0 : std::clamp(newValue, 0.0f, 1.0f);
}

void ProgressBar::SetBarSprite(const std::string& name) {
    bar = Theme::Get().GetSprite(name);
}

void ProgressBar::Draw(DrawList& list) const {
    Sprite::Draw(list);
    if (!bar || value == 0) return;

    Rect filled = padding.Shrink(GetLocalRect());
    filled.width *= value;
    if (filled.width >= filled.height) return bar->Draw(list, filled, barColor);

    // Too short for its two round ends, so it is cut off rather than squashed.
    list.PushClip(list.GetTransform().Apply(filled));
    // Drawn as a square and clipped: at 6 wide and 10 high, the left 6 of a 10 by 10 bar show.
    bar->Draw(list, {filled.x, filled.y, filled.height, filled.height}, barColor);
    list.PopClip();
}

void ProgressBar::CopyTo(GameObject& copy) const {
    copy.AddComponent<ProgressBar>(*this);
}

}  // namespace nestvale::ui
