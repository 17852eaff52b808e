/*
 * Finds a drawing in the theme by its name and paints it over the widget's local rectangle,
 * mirrored through the list's transform when asked.
 */
#include "engine/ui/Sprite.h"

#include "engine/DrawList.h"
#include "engine/ui/Theme.h"

namespace nestvale::ui {

void Sprite::SetSprite(const std::string& name) {
    if (name == spriteName) return;
    spriteName = name;
    art = Theme::Get().GetSprite(name);
}

void Sprite::Draw(DrawList& list) const {
    const SpriteArt* shown = GetShownArt();
    if (!shown) return;
    const Affine unflipped = list.GetTransform();
    if (flipX || flipY) list.SetTransform(unflipped * Affine::From({0, 0}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}));
    shown->Draw(list, keepAspect ? FitInside(shown->size, GetLocalRect()) : GetLocalRect(), GetShownColor());
    // Without this, whatever is drawn into the list next would be mirrored too.
    list.SetTransform(unflipped);
}

void Sprite::CopyTo(GameObject& copy) const {
    copy.AddComponent<Sprite>(*this);
}

}  // namespace nestvale::ui
