#pragma once

#include "engine/Math.h"
#include "engine/Texture.h"

namespace nestvale {

/// A cut of a texture with a pivot and a size in world units. A small value, copied freely; the default shows nothing.
struct Sprite {
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    TexturePtr texture;
    Rect rect;               ///< in pixels, from the texture's bottom-left corner
    Vec2 pivot{0.5f, 0.5f};  ///< the point of the cut that lies on the object's position; (0, 0) is its bottom left
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    /// The whole texture, pivoted at its centre. Throws without a texture.
    static Sprite Whole(TexturePtr texture, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    explicit operator bool() const { return texture != nullptr; }
    /// In world units, before any scale.
    Vec2 GetSize() const { return rect.Size() / pixelsPerUnit; }
    /// Around the pivot, in world units before any scale.
    Rect GetBounds() const;
};

}  // namespace nestvale
