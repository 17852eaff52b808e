#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/Camera.h"

namespace nestvale::ui {

Rect Panel::GetClipRect() const {
    return (Camera::Ui().GetView() * GetObject().GetWorldTransform()).Apply(clipInset.Shrink(GetLocalRect()));
}

void Panel::BringToFront() {
    const Ref<GameObject> parent = GetObject().GetParent();
    for (const Ref<GameObject>& sibling : parent ? parent->GetChildren() : GameObject::GetRoots()) {
        const Ref<Widget> other = sibling->GetComponent<Widget>();
        if (other && other != this) SetDepth(std::max(GetDepth(), other->GetDepth() + 1));
    }
}

void Panel::CopyTo(GameObject& copy) const {
    copy.AddComponent<Panel>(*this);
}

}  // namespace nestvale::ui
