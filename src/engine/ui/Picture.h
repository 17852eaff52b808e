#pragma once

#include "engine/Texture.h"
#include "engine/ui/Widget.h"

namespace nestvale::ui {

/// The texture widget. It shows any texture, fitted inside it, and draws the renderers at and below its object (a
/// skeleton, say) at its own depth, opacity and clip. Their local units are widget units.
class Picture : public Widget {
public:
    /// Null shows nothing.
    TexturePtr texture;
    /// Fills the widget whatever the texture's proportions.
    bool stretch = false;

protected:
    void OnAdded() override;
    void Draw(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;
};

}  // namespace nestvale::ui
