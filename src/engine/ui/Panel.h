#pragma once

#include "engine/ui/Sprite.h"

namespace nestvale::ui {

/// Draws all below it as one unit at its own depth: the depths inside never mix with those outside. It can clip them.
class Panel : public Sprite {
public:
    /// Hides, and keeps taps from, whatever lies outside it.
    bool clips = false;
    Insets clipInset;

    /// In screen pixels.
    Rect GetClipRect() const;
    /// Whether any of the widget lies within the clip rectangle.
    bool IsInView(const Widget& widget) const { return GetClipRect().Overlaps(widget.GetScreenRect()); }

protected:
    /// Drawn after all that it holds.
    virtual void DrawOver(DrawList&) const {}
    void CopyTo(GameObject& copy) const override;

private:
    friend class Stage;
};

}  // namespace nestvale::ui
