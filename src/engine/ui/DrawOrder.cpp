/*
 * Walks the trees of the UI layer and lists their widgets from back to front. Gather adds each
 * widget with its summed depth and clip, and hands panels to GatherPanel, which sorts its contents
 * apart from the rest. GetDrawOrder then sorts the outermost level. Both sorts are stable, so
 * equal depths keep the order of the tree.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/ui/Panel.h"

namespace nestvale::ui {
namespace {

constexpr float FADED_OUT = 0.004f;

void SortByDepth(std::vector<Placement>& order, size_t from) {
    const auto range = std::span(order).subspan(from);
    if (!std::ranges::is_sorted(range, {}, &Placement::depth)) std::ranges::stable_sort(range, {}, &Placement::depth);
}

void Gather(const GameObject& object, int depth, const Rect& clip, std::vector<Placement>& order);

void GatherChildren(const GameObject& object, int depth, const Rect& clip, std::vector<Placement>& order) {
    for (const auto& child : object.ViewChildren()) Gather(*child, depth, clip, order);
}

void GatherPanel(Panel& panel, int depth, const Rect& clip, std::vector<Placement>& order) {
    const size_t first = order.size();
    // Depths start again from 0 inside a panel, so they rank its contents among themselves only.
    // With the panel at 3 and children at 5 and -1, the children are sorted as -1, 5 and then all
    // count as 3; a widget outside at 4 lies in front of both.
    GatherChildren(panel.GetObject(), 0, panel.clips ? clip.Intersection(panel.GetClipRect()) : clip, order);
    SortByDepth(order, first);
    // With one depth for all of them, the stable sort of the panel around keeps them together and in this order.
    for (Placement& held : std::span(order).subspan(first)) held.depth = depth;
    // The closing turn has the outer clip, like the opening one that Gather added.
    order.push_back({&panel, clip, depth, true});
}

void Gather(const GameObject& object, int depth, const Rect& clip, std::vector<Placement>& order) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.IsActiveSelf() || object.GetAlpha() < FADED_OUT) return;
    Widget* widget = object.GetComponent<Widget>().Get();
    if (widget) {
        depth += widget->GetDepth();
        order.push_back({widget, clip, depth});
    }
    if (auto* panel = dynamic_cast<Panel*>(widget)) return GatherPanel(*panel, depth, clip, order);
    GatherChildren(object, depth, clip, order);
}

}  // namespace

std::vector<Placement> GetDrawOrder() {
    std::vector<Placement> order;
    for (const Ref<GameObject>& root : GameObject::GetRoots()) {
        if (root->GetLayer() == Layer::UI) Gather(*root, 0, Screen::BOUNDS, order);
    }
    SortByDepth(order, 0);
    return order;
}

}  // namespace nestvale::ui
