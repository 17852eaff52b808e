#pragma once

#include "engine/ui/Sprite.h"

namespace nestvale::ui {

/// A slider that only shows: its own sprite is the track, and a second one fills it from the left.
class ProgressBar : public Sprite {
public:
    /// Between the track's edges and the bar.
    Insets padding;
    Color barColor;

    /// Kept within 0 to 1; a NaN counts as 0.
    void SetValue(float newValue);
    float GetValue() const { return value; }
    void SetBarSprite(const std::string& name);

protected:
    void Draw(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;

private:
    SpriteArtPtr bar;
    float value = 0;
};

}  // namespace nestvale::ui
