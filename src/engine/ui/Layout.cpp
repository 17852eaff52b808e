/*
 * Builds scene objects and their widgets from a tree of layout nodes. Make creates an inactive
 * object for a node and calls Fill, which has the element for that node make the widget, reads the
 * attributes, sets the place, and calls Make again for the children. A parent gets its size before
 * its children are made, because their stretch and offsets are worked out from it. Work that
 * depends on the children, and the object's own activation, come last.
 */
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include "engine/ui/Attributes.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace nestvale::ui::Layout {
namespace {

struct AxisWords {
    const char* length;
    const char* offset;
    const char* low;
    const char* high;
};
// Indexed by Axis, so the entry for X has to stay first. The low side of Y is the bottom, since Y
// points up.
constexpr AxisWords WORDS[] = {{"width", "x", "left", "right"}, {"height", "y", "bottom", "top"}};

/// What an element says of its place along one axis.
struct Extent {
    Anchor anchor;
    std::optional<float> length;
    std::optional<float> offset;
};

// The order lets the particular win over the general: fill and size are read first, then the
// attributes for the single axis go over them. A size of 200 by 50 with a width of 120 comes out
// as 120 by 50.
Extent ReadExtent(Attributes& attributes, Axis axis) {
    Extent extent;
    if (const auto fill = attributes.Get<Insets>("fill")) {
        extent.anchor = axis == X ? Anchor{fill->left, fill->right} : Anchor{fill->bottom, fill->top};
    }
    if (const auto size = attributes.Get<Vec2>("size")) extent.length = (*size)[axis];
    attributes.Read(WORDS[axis].length, extent.length);
    attributes.Read(WORDS[axis].offset, extent.offset);
    attributes.Read(WORDS[axis].low, extent.anchor.low);
    attributes.Read(WORDS[axis].high, extent.anchor.high);
    return extent;
}

/// Completes the lengths that the element leaves open, as its kind says.
void ApplySizing(std::array<Extent, 2>& extents, Sizing sizing, const Widget& widget, Vec2 parentSize) {
    const auto* sprite = dynamic_cast<const Sprite*>(&widget);
    const SpriteArt* art = sprite ? sprite->GetShownArt() : nullptr;
    for (const Axis axis : AXES) {
        Extent& extent = extents[axis];
        // Open means that the element says nothing at all about this axis; a lone offset or one
        // anchored side is enough to keep it from filling the parent.
        const bool isOpen = !extent.length && !extent.offset && !extent.anchor.IsSet();
        if (isOpen && (sizing == Sizing::Parent || (sizing == Sizing::Drawing && !art))) extent.anchor = {0, 0};
        // Two anchored sides win over a given length. In a parent of 400, a low of 10 and a high
        // of 30 leave 360.
        if (extent.anchor.Stretches()) extent.length = parentSize[axis] - *extent.anchor.low - *extent.anchor.high;
    }
    if (sizing != Sizing::Drawing || !art) return;

    float scale = 1;
    for (const Axis axis : AXES) {
        // Art that is not sliced keeps its proportions when only one length is known: art of 100
        // by 50 with a width of 200 has a scale of 2, and so a height of 100. If both lengths are
        // known the scale goes unused.
        if (extents[axis].length && !art->IsSliced()) scale = *extents[axis].length / art->size[axis];
    }
    for (const Axis axis : AXES) extents[axis].length = extents[axis].length.value_or(art->size[axis] * scale);
}

// Gives the centre measured from the parent's centre. With a parent of 400 and a length of 100 the
// spare room is 150 on each side, so a low anchor of 20 gives -130 and a high anchor of 20 gives
// 130. Stretched between 10 and 30, the centre is at -10. The offset is added to whichever
// applies, and with no anchor it counts from the middle.
float GetCenter(const Extent& extent, float length, float parentLength) {
    const Anchor& anchor = extent.anchor;
    const float spare = (parentLength - length) / 2;
    const float anchored = anchor.Stretches() ? (*anchor.low - *anchor.high) / 2
                           : anchor.low       ? *anchor.low - spare
                           : anchor.high      ? spare - *anchor.high
                                              : 0;
    return anchored + extent.offset.value_or(0);
}

/// A stretched child would take its length from the container that takes its length from the child.
void RejectStretchInContainer(const LayoutNode& node, const Widget& widget, const Widget* parent) {
    const auto* stack = dynamic_cast<const Stack*>(parent);
    for (const Axis axis : AXES) {
        // A stack arranges only along its direction, so a child of a row may still stretch in
        // height. A grid arranges both axes. A null parent passes both casts as null and rejects
        // nothing.
        const bool isArranged = stack ? stack->direction == axis : dynamic_cast<const Grid*>(parent) != nullptr;
        if (!isArranged || widget.isFree || !widget.anchors[axis].Stretches()) continue;
        node.Fail(fmt::format("inside a row, column or grid <{}> needs a {} of its own, or free=\"true\"", node.tag,
                              WORDS[axis].length));
    }
}

void Place(Widget& widget, Attributes& attributes, Sizing sizing) {
    const Ref<GameObject> parentObject = widget.GetObject().GetParent();
    const Widget* parent = parentObject ? parentObject->GetComponent<Widget>().Get() : nullptr;
    // Without a parent widget the element is placed against the whole screen.
    const Vec2 parentSize = parent ? parent->GetSize() : SCREEN_SIZE;

    std::array extents{ReadExtent(attributes, X), ReadExtent(attributes, Y)};
    ApplySizing(extents, sizing, widget, parentSize);
    for (const Axis axis : AXES) {
        // A length that is still open leaves the widget with the one it already has, which is why
        // the centre below is worked out from the widget's own width and height.
        if (extents[axis].length) widget.SetLength(axis, *extents[axis].length);
    }
    widget.anchors = {extents[X].anchor, extents[Y].anchor};
    widget.SetLocalPosition({GetCenter(extents[X], widget.GetWidth(), parentSize.x),
                             GetCenter(extents[Y], widget.GetHeight(), parentSize.y)});
    // Comes after the anchors are stored, because the check reads them from the widget.
    RejectStretchInContainer(attributes.node, widget, parent);
}

void ReadCommon(Widget& widget, Attributes& attributes) {
    GameObject& object = widget.GetObject();
    attributes.Read("name", object.name);
    attributes.Read("tag", object.tag);
    object.SetRotation(attributes.Get<float>("angle").value_or(0));
    object.SetLocalScale(attributes.Get<Vec2>("scale").value_or(Vec2(1, 1)));
    object.SetAlpha(attributes.Get<float>("alpha").value_or(1));

    widget.layoutFile = attributes.node.file;
    attributes.Read("color", widget.color);
    widget.SetDepth(attributes.Get<int>("depth").value_or(0));
    attributes.Read("free", widget.isFree);
    attributes.Read("solid", widget.hasCollider);
    attributes.Read("reach", widget.reach);
    if (attributes.IsOn("touch-area")) widget.AddTouchArea();
}

/// The moving child of a scroll view, as large as the view within its padding.
GameObject& AddContent(ScrollView& view) {
    // ScrollView::GetContent takes the first child, so this object has to exist before any child
    // from the layout is added.
    const Ref<Widget> content = GameObject::Create("Content", view.GetObject())->AddComponent<Widget>();
    const Rect inner = view.padding.Shrink(view.GetLocalRect());
    content->layoutFile = view.layoutFile;
    content->SetSize(inner.Size());
    content->SetLocalPosition(inner.Center());
    // The anchors describe the same rectangle as the size and position above: the view less its
    // padding on each side.
    content->anchors = {Anchor{view.padding.left, view.padding.right}, Anchor{view.padding.bottom, view.padding.top}};
    return content->GetObject();
}

/// What has to wait for the children.
void Finish(Widget& widget) {
    // An arranger can place its children, and a scroll view can measure its range, only once they
    // exist.
    if (auto* arranger = dynamic_cast<Arranger*>(&widget)) arranger->Reposition();
    if (auto* view = dynamic_cast<ScrollView*>(&widget)) view->ResetPosition();
    if (auto* toggle = dynamic_cast<Toggle*>(&widget)) toggle->SetOnSilently(toggle->IsOn());
}

// Declared ahead because Fill and Make call each other.
Ref<GameObject> Make(const LayoutNode& node, const Ref<GameObject>& parent);

void Fill(GameObject& object, const LayoutNode& node) {
    Attributes attributes(node, Theme::Get());
    const Element& element = GetElement(node);
    Widget& widget = element.make(object, attributes);
    ReadCommon(widget, attributes);
    // Has to follow ReadCommon, which sets isFree; the check for stretching inside a container
    // depends on it.
    Place(widget, attributes, element.sizing);
    // Read here so that it is consumed before the check for unread attributes, but applied only at
    // the end of Fill.
    const bool active = attributes.Get<bool>("active").value_or(true);
    attributes.RejectUnread();

    auto* view = dynamic_cast<ScrollView*>(&widget);
    // Children of a scroll view go below its content, so that they move with it.
    GameObject& holder = view ? AddContent(*view) : object;
    for (const LayoutNode& child : node.children) Make(child, holder);
    Finish(widget);
    // Children set their own flags while this object is still inactive, so the whole tree comes
    // alive together when the topmost object is switched on.
    object.SetActive(active);
}

Ref<GameObject> Make(const LayoutNode& node, const Ref<GameObject>& parent) {
    const Ref<GameObject> object = GameObject::Create({}, parent);
    object->SetActive(false);
    object->SetLayer(Layer::UI);
    try {
        Fill(*object, node);
    } catch (...) {
        // A failure in a child passes through the Make of every ancestor being built, and each
        // destroys its own object before throwing on.
        object->Destroy();
        throw;
    }
    return object;
}

// Added directly to the view, a new child would not move when the view scrolls.
GameObject& GetHolder(GameObject& parent) {
    const Ref<ScrollView> view = parent.GetComponent<ScrollView>();
    return view ? view->GetContent() : parent;
}

}  // namespace

Ref<GameObject> CreateRoot(std::string name) {
    const Ref<GameObject> root = GameObject::Create(std::move(name));
    root->SetLayer(Layer::UI);
    root->SetLocalScale(WORLD_PER_UNIT);
    root->AddComponent<Widget>()->SetSize(SCREEN_SIZE);
    return root;
}

Ref<GameObject> Instantiate(const std::string& file, ObjectArg parent) {
    return Make(Theme::Get().GetLayout(file), GetHolder(*parent));
}

Ref<GameObject> Instantiate(const std::string& file) {
    // With no parent the position comes out in widget units measured against the screen, so it has
    // to be converted along with the scale.
    const Ref<GameObject> root = Make(Theme::Get().GetLayout(file), nullptr);
    root->SetLocalPosition(root->GetLocalPosition() * WORLD_PER_UNIT);
    // Multiplied rather than replaced, so that a scale given in the layout still counts.
    root->SetLocalScale(root->GetLocalScale() * WORLD_PER_UNIT);
    // Its position is in world units now, so a change of size must not move it by widget units.
    root->GetComponent<Widget>()->anchors = {};
    return root;
}

Ref<GameObject> Build(std::string_view xml, ObjectArg parent) {
    // The name takes the place of a file in errors, which then begin like "inline layout:3:".
    return Make(Theme::Get().Expand(LayoutNode::Parse(xml, "inline layout")), GetHolder(*parent));
}

}  // namespace nestvale::ui::Layout
