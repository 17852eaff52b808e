#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/ui/Panel.h"

namespace nestvale::ui {

/// A clipping panel whose content, its first child, is dragged along one axis, glides on, and springs back from beyond
/// its ends. The ends are those of the visible widgets in it, wherever they have been moved. After SetEnabled(false) it
/// stands still.
class ScrollView : public Panel {
public:
    ScrollView();

    Axis direction = Y;
    /// Room around the content when it is at an end.
    Insets padding;
    /// Where content that fits rests: in the middle rather than at the start.
    bool centered = false;
    /// Raised when a drag begins, and by the wheel.
    Event<> onDragStarted;

    GameObject& GetContent() const { return *GetObject().GetChild(0); }
    /// Around the visible widgets, in the content's own units.
    Rect GetContentBounds() const;

    /// Goes to the start, the top or the left, and stops. Rows, columns and grids inside are brought up to date first.
    void ResetPosition() { SetPosition(0); }
    /// The same for any place from 0, the start, to 1, the end.
    void SetPosition(float share);
    float GetPosition() const;
    /// Scrolls by the least that shows all of a widget inside it.
    void Reveal(const Widget& widget);

    /// Units a second, while dragged too; positive when the content moves right or up, and exactly 0 at rest.
    float GetMomentum() const { return momentum; }
    /// The bar that shows the position when not all fits.
    void SetThumbSprite(const std::string& name);

protected:
    void Update() override;
    void Settle() override;
    void OnDisable() override;
    bool IsDrawn() const override { return true; }
    void DrawOver(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;

private:
    friend class Pointer;

    /// The content's offsets at the start and at the end; equal when it fits.
    struct Range {
        float start = 0;
        float end = 0;

        float Clamp(float offset) const;
        float ShareOf(float offset) const;
    };

    /// Stops it under a finger. True when it was gliding so fast that the press is not meant as a tap.
    bool Catch();
    void BeginDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void EndDrag() { grip.reset(); }
    void Wheel(Vec2 notches);

    void Glide(float seconds);
    void UpdateContent();
    Range MeasureRange() const;
    float GetOffset() const { return GetContent().GetLocalPosition()[direction]; }
    void SetOffset(float offset);

    SpriteArtPtr thumb;
    Range range;
    float momentum = 0;
    std::optional<float> grip;  ///< where the finger last was, along the direction
    float draggedInFrame = 0;
    bool isSpringing = false;
};

}  // namespace nestvale::ui
