#pragma once

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace nestvale {

/// Shows one sprite with its pivot on the object's position.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;

    Rect GetLocalBounds() const override { return sprite.GetBounds(); }

protected:
    void Draw(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;
};

}  // namespace nestvale
