/*
 * Registers renderers in a shared list on construction and takes them out on destruction.
 * DrawLayer picks from that list and DrawHosted from one object's subtree; a renderer with a host
 * is passed over by the first and left to the second. Both hand their pick to DrawInOrder, which
 * sorts it and draws it with the camera, transform and tint of each object.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Instances.h"

namespace nestvale {

Renderer::Renderer() {
    Instances<Renderer>().push_back(this);
}

// The copy has to add itself too, or DrawLayer would not find it.
Renderer::Renderer(const Renderer& other) : Component(other), sortingOrder(other.sortingOrder), color(other.color) {
    Instances<Renderer>().push_back(this);
}

Renderer::~Renderer() {
    std::erase(Instances<Renderer>(), this);
}

Rect Renderer::GetBounds() const {
    return GetObject().GetWorldTransform().Apply(GetLocalBounds());
}

void Renderer::DrawHosted(const GameObject& host, DrawList& list) {
    std::vector<const Renderer*> renderers;
    for (const Ref<Renderer>& renderer : host.GetComponentsInChildren<Renderer>()) {
        // Comparing hosts leaves out renderers further down that belong to another host.
        if (renderer->IsActive() && renderer->GetObject().FindRendererHost() == host.FindRendererHost()) {
            renderers.push_back(renderer.Get());
        }
    }
    DrawInOrder(renderers, list);
}

void Renderer::DrawLayer(Layer layer, int lowestOrder, int highestOrder, DrawList& list) {
    std::vector<const Renderer*> renderers;
    for (const Renderer* const renderer : Instances<Renderer>()) {
        if (!renderer->IsActive() || renderer->sortingOrder < lowestOrder || renderer->sortingOrder > highestOrder)
            continue;
        const GameObject& object = renderer->GetObject();
        if (object.GetLayer() == layer && !object.FindRendererHost()) renderers.push_back(renderer);
    }
    DrawInOrder(renderers, list);
}

void Renderer::DrawInOrder(std::vector<const Renderer*>& renderers, DrawList& list) {
    // Stable, so that equal order and z keep the order in which they were collected.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* left, const Renderer* right) {
        if (left->sortingOrder != right->sortingOrder) return left->sortingOrder < right->sortingOrder;
        return left->GetObject().GetPosition().z > right->GetObject().GetPosition().z;
    });

    // Kept for the end, because the loop overwrites both for each renderer it draws.
    const Affine outerTransform = list.GetTransform();
    const Color outerTint = list.GetTint();
    for (const Renderer* const renderer : renderers) {
        const GameObject& object = renderer->GetObject();
        // The opacities multiply: 0.5 on 0.5 draws at 0.25, and 0 on either side skips the draw.
        const float alpha = renderer->color.a * object.GetWorldAlpha();
        if (alpha <= 0) continue;
        list.SetTransform(Camera::Of(object.GetLayer()).GetView() * object.GetWorldTransform());
        list.SetTint(renderer->color.WithAlpha(alpha));
        Guard("Drawing an object", [&] { renderer->Draw(list); });
    }
    list.SetTransform(outerTransform);
    list.SetTint(outerTint);
}

}  // namespace nestvale
