/*
 * Passes pointer events to one Pointer and typing to the focused text field, settles the widget
 * trees when a frame finishes, and draws the widgets. Draw follows the global draw order with
 * clips and tints, while Rehearse walks a single tree without them. Both draw a panel's second
 * part after its contents.
 */
#include "engine/ui/Stage.h"

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextInput.h"

namespace nestvale::ui {
namespace {

/// How far beyond its edges a widget may draw: outlines, or the wings of a bird in a picture.
constexpr float OVERHANG = 60;

}  // namespace

void Stage::EnsureExists() {
    static Ref<Stage> stage;
    if (stage) return;
    const Ref<GameObject> object = GameObject::Create("Widget Stage");
    object->KeepAcrossScenes();
    stage = object->AddComponent<Stage>();
}

bool Stage::OnInput(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown: pointer.Press(event.position); break;
        case InputEvent::Type::PointerMove: pointer.Move(event.position); break;
        case InputEvent::Type::PointerUp: pointer.Release(event.position); break;
        case InputEvent::Type::PointerCancel: pointer.Cancel(); break;
        case InputEvent::Type::Wheel: pointer.Wheel(event.position, event.wheel); break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::Text:
        case InputEvent::Type::Composition: HandleTyping(event); break;
        default: break;
    }
    return false;
}

// Typing without a focused field is dropped. The Back key only takes the focus away and does not
// reach the field.
void Stage::HandleTyping(const InputEvent& event) {
    const Ref<TextInput> input = TextInput::GetFocused();
    if (!input) return;
    // A dialog that has opened over the field has switched its collider off.
    if (event.key == Key::Back || !input->IsColliderEnabled()) return input->SetFocused(false);
    input->HandleTyping(event);
}

void Stage::FinishFrame() {
    for (const Ref<GameObject>& root : GameObject::GetRoots()) {
        if (root->GetLayer() == Layer::UI && root->IsActiveSelf()) Settle(*root);
    }
}

// Children settle before their parent, so a container arranges itself around the sizes they have
// ended up with. An inactive child is skipped with all that is below it.
void Stage::Settle(const GameObject& object) {
    for (const auto& child : object.ViewChildren()) {
        if (child->IsActiveSelf()) Settle(*child);
    }
    if (const Ref<Widget> widget = object.GetComponent<Widget>()) widget->Settle();
}

void Stage::Rehearse(const GameObject& object, DrawList& list) {
    if (!object.IsActiveSelf()) return;
    const Ref<Widget> widget = object.GetComponent<Widget>();
    const Affine toScreen = Camera::Ui().GetView() * object.GetWorldTransform();
    list.SetTransform(toScreen);
    if (widget && widget->IsDrawn() && toScreen.IsInvertible()) widget->Draw(list);
    for (const auto& child : object.ViewChildren()) Rehearse(*child, list);
    if (const auto* panel = dynamic_cast<const Panel*>(widget.Get())) {
        // The children have set transforms of their own in the meantime.
        list.SetTransform(toScreen);
        panel->DrawOver(list);
    }
}

void Stage::Draw(DrawList& list) {
    const Affine view = Camera::Ui().GetView();
    for (const Placement& placement : GetDrawOrder()) {
        const Widget& widget = *placement.widget;
        const Affine toScreen = view * widget.GetObject().GetWorldTransform();
        // A 100 by 40 widget is tested as 220 by 160. Testing its bare size would make an outline
        // vanish while it still reached into the clip.
        const Rect reach = toScreen.Apply(Rect::FromCenter({0, 0}, widget.GetSize() + 2 * OVERHANG));
        if (!widget.IsDrawn() || !toScreen.IsInvertible() || !reach.Overlaps(placement.clip)) continue;

        list.SetTransform(toScreen);
        list.SetTint(Color::WHITE.WithAlpha(widget.GetObject().GetWorldAlpha()));
        list.PushClip(placement.clip);
        if (placement.closesPanel) {
            // The cast is unchecked, so closesPanel may be set only on placements whose widget is
            // a Panel.
            static_cast<const Panel&>(widget).DrawOver(list);
        } else {
            widget.Draw(list);
        }
        list.PopClip();
    }
    // The list goes on to other drawing, which must not inherit the last widget's transform or
    // tint.
    list.SetTransform({});
    list.SetTint(Color::WHITE);
}

}  // namespace nestvale::ui
