#pragma once

#include <array>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Geometry.h"

namespace nestvale {
class DrawList;
}

namespace nestvale::ui {

/// A rectangle of the user interface, centred on its object and measured in widget units; by itself, an invisible
/// group. An object carries one widget at most. Disabling a label, sprite or picture hides it alone, not its children;
/// a disabled control stays in sight and stops reacting.
class Widget : public Component {
public:
    /// Tints this widget alone.
    Color color;
    /// The edges of its parent that it follows when either of the two changes size.
    std::array<Anchor, 2> anchors;
    /// A row, column or grid leaves a free child where it is.
    bool isFree = false;
    /// Whether it has a widget collider, and how far that reaches beyond its edges.
    bool hasCollider = false;
    float reach = 0;
    /// The layout that made it, for messages.
    std::string layoutFile;

    /// Activates or deactivates its object, and so all below it.
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    bool IsVisible() const { return GetObject().IsActiveSelf(); }
    /// Fades its children too.
    void SetAlpha(float alpha) { GetObject().SetAlpha(alpha); }
    float GetAlpha() const { return GetObject().GetAlpha(); }
    /// Added to its parent's. Within a panel a higher depth draws later; equal depths draw in the order of the tree.
    void SetDepth(int newDepth) { depth = newDepth; }
    int GetDepth() const { return depth; }
    /// Of its centre, from its parent's.
    void SetLocalPosition(Vec2 position) { GetObject().SetLocalPosition(position); }
    Vec2 GetLocalPosition() const { return GetObject().GetLocalPosition(); }

    Vec2 GetSize() const { return size; }
    float GetWidth() const { return size.x; }
    float GetHeight() const { return size.y; }
    /// A length that was set no longer follows the content. Anchored edges stay where they are.
    void SetSize(Vec2 newSize);
    void SetLength(Axis axis, float length);
    void SetWidth(float width) { SetLength(X, width); }
    void SetHeight(float height) { SetLength(Y, height); }
    /// Whether that length is still the one of its content: a label's text, or the children of a row, column or grid.
    bool FitsContent(Axis axis) const { return fitsContent[axis]; }

    Rect GetLocalRect() const { return Rect::FromCenter({0, 0}, size); }
    /// In the UI camera's world units, and in screen pixels.
    Rect GetWorldRect() const;
    Rect GetScreenRect() const;
    /// Moves it by the least that brings all of it on the screen, at its full scale even while it is still growing.
    /// Returns that move, in its parent's units.
    Vec2 KeepOnScreen(float margin = 4);

    void SetColliderEnabled(bool enable) { colliderEnabled = enable; }
    bool IsColliderEnabled() const { return hasCollider && colliderEnabled; }
    /// Gives its object a 2-D box collider that follows its size.
    void AddTouchArea();

protected:
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Takes the content's size along the axes that fit it.
    void FitTo(Vec2 content);

    void OnAdded() override;
    void CopyTo(GameObject& copy) const override;

    virtual void OnResized() {}
    /// At the end of each frame in which its object is active, after its children.
    virtual void Settle() {}
    virtual bool IsDrawn() const { return IsEnabled(); }
    /// In its own units; the list's transform, opacity and clip are set.
    virtual void Draw(DrawList&) const {}

    /// The pointer went down on it, moved while down, and let go or was taken by a scroll view. In screen pixels.
    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2, bool /*isOver*/) {}
    virtual void OnRelease() {}
    /// After OnRelease, when the pointer was let go over it.
    virtual void OnClick() {}

private:
    friend class Pointer;
    friend class Stage;

    void Resize(Vec2 newSize);
    void FollowParent(Vec2 parentSize, Vec2 growth);

    Vec2 size{0, 0};
    int depth = 0;
    std::array<bool, 2> fitsContent{true, true};
    bool colliderEnabled = true;
    bool hasTouchArea = false;
};

}  // namespace nestvale::ui
