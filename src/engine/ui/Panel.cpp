/*
 * Takes the inset clip rectangle from local units through the world transform to the UI camera's
 * view.
 */
#include "engine/ui/Panel.h"

#include "engine/Camera.h"

namespace nestvale::ui {

Rect Panel::GetClipRect() const {
    return (Camera::Ui().GetView() * GetObject().GetWorldTransform()).Apply(clipInset.Shrink(GetLocalRect()));
}

void Panel::CopyTo(GameObject& copy) const {
    copy.AddComponent<Panel>(*this);
}

}  // namespace nestvale::ui
