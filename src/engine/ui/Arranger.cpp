/*
 * Decides when a container is laid out and with which children, leaving the placing to Arrange.
 * Reposition records identities and sizes, and Settle lays out again only when they differ.
 */
#include "engine/ui/Arranger.h"

#include <algorithm>

namespace nestvale::ui {

void Arranger::Reposition() {
    const std::vector<Widget*> children = GetArranged();
    // Inner arrangers settle first, since their sizes may follow their content and this layout
    // depends on them.
    for (Widget* child : children) {
        if (auto* inner = dynamic_cast<Arranger*>(child)) inner->Settle();
    }
    Arrange(children);
    // Described after arranging, so that sizes set by Arrange do not count as a change.
    arranged = Describe(children);
}

void Arranger::Settle() {
    if (automatic && arranged != Describe(GetArranged())) Reposition();
}

std::vector<Widget*> Arranger::GetArranged() const {
    std::vector<Widget*> children;
    for (const auto& child : GetObject().ViewChildren()) {
        Widget* widget = child->IsActiveSelf() ? child->GetComponent<Widget>().Get() : nullptr;
        if (widget && !widget->isFree) children.push_back(widget);
    }
    if (sorted) std::ranges::stable_sort(children, {}, [](const Widget* child) { return child->GetObject().name; });
    return children;
}

std::vector<Arranger::Member> Arranger::Describe(const std::vector<Widget*>& children) const {
    std::vector<Member> members{{GetLifetime(), GetSize()}};
    for (const Widget* child : children) members.push_back({child->GetLifetime(), child->GetSize()});
    return members;
}

}  // namespace nestvale::ui
