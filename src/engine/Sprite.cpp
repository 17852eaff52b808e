/*
 * Makes a sprite of a whole texture and works out bounds around the pivot.
 */
#include "engine/Sprite.h"

#include <stdexcept>

namespace nestvale {

Sprite Sprite::Whole(TexturePtr texture, float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("A sprite needs a texture");
    const Vec2 size = texture->GetSize();
    return {.texture = std::move(texture), .rect = {0, 0, size.x, size.y}, .pixelsPerUnit = pixelsPerUnit};
}

Rect Sprite::GetBounds() const {
    const Vec2 size = GetSize();
    // A 2 by 1 sprite with a centred pivot gives {-1, -0.5, 2, 1}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace nestvale
