#pragma once

#include <string>

#include "engine/ui/SpriteArt.h"
#include "engine/ui/Widget.h"

namespace nestvale::ui {

/// Shows a drawing of the theme by its name, stretched over the widget and nine-sliced where the theme gives borders.
/// It is also the optional background of every control and container.
class Sprite : public Widget {
public:
    bool flipX = false;
    bool flipY = false;
    /// Fits the drawing inside the widget instead of stretching it.
    bool keepAspect = false;

    /// The size stays. The empty name shows nothing; so does an unknown one, which is a logged error.
    void SetSprite(const std::string& name);
    const std::string& GetSprite() const { return spriteName; }
    /// The drawing on show now, which for a control depends on its state; null for none.
    virtual const SpriteArt* GetShownArt() const { return art.get(); }

protected:
    virtual Color GetShownColor() const { return color; }
    void Draw(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;

private:
    std::string spriteName;
    SpriteArtPtr art;
};

}  // namespace nestvale::ui
