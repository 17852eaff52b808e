/*
 * Draws a texture, fitted or stretched, and then the renderers hosted by its object.
 */
#include "engine/ui/Picture.h"

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/ui/SpriteArt.h"

namespace nestvale::ui {

void Picture::OnAdded() {
    Widget::OnAdded();
    GetObject().hostsRenderers = true;
}

void Picture::Draw(DrawList& list) const {
    if (texture) {
        const Vec2 pixels = texture->GetSize();
        const Rect target = stretch ? GetLocalRect() : FitInside(pixels, GetLocalRect());
        list.DrawTexture(texture, {0, 0, pixels.x, pixels.y}, target, color);
    }
    // Outside the check for a texture, so a picture without one still shows its renderers.
    Renderer::DrawHosted(GetObject(), list);
}

void Picture::CopyTo(GameObject& copy) const {
    copy.AddComponent<Picture>(*this);
}

}  // namespace nestvale::ui
