/*
 * Puts the sprite on the draw list, and copies the component, sprite included, onto another
 * object.
 */
#include "engine/SpriteRenderer.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"

namespace nestvale {

void SpriteRenderer::Draw(DrawList& list) const {
    list.DrawSprite(sprite);
}

void SpriteRenderer::CopyTo(GameObject& copy) const {
    copy.AddComponent<SpriteRenderer>(*this);
}

}  // namespace nestvale
