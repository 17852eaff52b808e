#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/ui/Sprite.h"

namespace nestvale::ui {

/// A sprite that is clicked. Its sprite and `color` are its normal look. Pressed, it shows the drawing's "_pressed"
/// twin if there is one and darkens if not, and a child named "Face" dips. After SetEnabled(false) it shows its
/// disabled look and swallows taps.
class Button : public Sprite {
public:
    Button() { hasCollider = true; }

    Event<> onClick;
    /// Replaces `color` while pressed.
    std::optional<Color> pressedColor;

    /// The empty name goes back to the look that follows from the normal sprite.
    void SetPressedSprite(const std::string& name);
    void SetDisabledSprite(const std::string& name);
    /// Sets the text of the label named "Caption" below it; throws when there is none.
    void SetCaption(std::string text);

    const SpriteArt* GetShownArt() const override;

protected:
    virtual const SpriteArt* GetRestingArt() const { return Sprite::GetShownArt(); }
    Color GetShownColor() const override;
    bool IsDrawn() const override { return true; }

    void OnPress(Vec2) override { SetPressed(true); }
    void OnDrag(Vec2, bool isOver) override { SetPressed(isOver); }
    void OnRelease() override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }
    void OnClick() override { onClick(); }
    void CopyTo(GameObject& copy) const override;

private:
    void SetPressed(bool press);

    SpriteArtPtr pressedArt;
    SpriteArtPtr disabledArt;
    bool isPressed = false;
};

}  // namespace nestvale::ui
