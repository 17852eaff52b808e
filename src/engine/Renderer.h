#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Layer.h"
#include "engine/Math.h"

namespace nestvale {

class DrawList;

/// Base of the components that show something. While it is active, the camera of its object's layer draws it: by
/// sorting order, then from the highest z to the lowest, then in the order of their making. On the UI layer, an order
/// below 0 lies behind the widgets and any other in front of them, unless a widget hosts it
/// (GameObject::hostsRenderers).
class Renderer : public Component {
public:
    int sortingOrder = 0;
    /// The tint.
    Color color;

    /// What it covers, in the object's own units.
    virtual Rect GetLocalBounds() const = 0;
    /// What it covers, in world units.
    Rect GetBounds() const;

    /// Draws the active renderers at and below an object, in their order, under the list's current clip: for a widget
    /// that hosts them. The list's transform and tint are left as they were.
    static void DrawHosted(const GameObject& host, DrawList& list);
    /// Draws the active renderers that nobody hosts, of one layer, whose sorting orders lie in a closed range.
    static void DrawLayer(Layer layer, int lowestOrder, int highestOrder, DrawList& list);

protected:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    /// Adds its triangles, in the object's own units: the list's transform and tint (`color` and the object's opacity)
    /// are set. It must not change the scene.
    virtual void Draw(DrawList& list) const = 0;

private:
    static void DrawInOrder(std::vector<const Renderer*>& renderers, DrawList& list);
};

}  // namespace nestvale
