/*
 * Places children in a line along one direction and sizes the stack around them. Arrange squeezes
 * the labels first if asked, then fits its own size, and positions the children last, since that
 * needs the final inner rectangle. A child without length along the direction takes neither room
 * nor a gap.
 */
#include "engine/ui/Stack.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace nestvale::ui {

void Stack::Arrange(const std::vector<Widget*>& children) {
    if (squeezes) SqueezeLabels(children);
    const auto fit = [&] {
        const Vec2 wanted = Measure(children) + padding.Total();
        FitTo({std::max(wanted.x, minSize.x), std::max(wanted.y, minSize.y)});
    };
    fit();
    fit();  // a stretched label may have wrapped anew at the size that the first pass gave it

    const Rect inner = GetInnerRect();
    const Vec2 topLeft(inner.Left(), inner.Top());
    const Axis across = Across();
    float along = (inner.Size() - Measure(children))[direction] * ShareBefore(justify);
    for (Widget* child : children) {
        const Vec2 size = child->GetSize();
        Vec2 position = child->GetLocalPosition();
        // Positions are those of a child's centre, hence the half size.
        position[direction] = topLeft[direction] + Forward(direction) * (along + size[direction] / 2);
        if (!child->anchors[across].IsSet()) {
            const float before = (inner.Size() - size)[across] * ShareBefore(align);
            position[across] = topLeft[across] + Forward(across) * (before + size[across] / 2);
        }
        child->SetLocalPosition(position);
        if (size[direction] > 0) along += size[direction] + gap;
    }
}

Vec2 Stack::Measure(const std::vector<Widget*>& children) const {
    const Axis across = Across();
    Vec2 content(0, 0);
    for (const Widget* child : children) {
        const Vec2 size = child->GetSize();
        if (size[direction] == 0) continue;
        // The gap is added only once something stands before: lengths 20, 0 and 30 with a gap of 5
        // make 55.
        content[direction] += size[direction] + (content[direction] > 0 ? gap : 0);
        if (!child->anchors[across].Stretches()) content[across] = std::max(content[across], size[across]);
    }
    return content;
}

void Stack::SqueezeLabels(const std::vector<Widget*>& children) {
    std::vector<Label*> labels;
    for (Widget* child : children) {
        if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label);
    }

    Vec2 room = GetInnerRect().Size();
    for (const Axis axis : AXES) {
        // An axis that follows its content sets no limit on the labels.
        if (FitsContent(axis)) room[axis] = TextBlock::UNLIMITED;
    }
    float textLength = 0;
    for (Label* label : labels) {
        // Each label first gets the full room again, so that an earlier squeeze does not hold it
        // small when there is space.
        label->SetMaxSize(room);
        textLength += label->GetSize()[direction];
    }

    const float excess = Measure(children)[direction] - room[direction];
    if (excess <= 0 || textLength == 0) return;
    for (Label* label : labels) {
        Vec2 share = room;
        // Every label gives up the same proportion: with lengths 60 and 40 and an excess of 20,
        // they keep 48 and 32.
        share[direction] = label->GetSize()[direction] * (1 - excess / textLength);
        label->SetMaxSize(share);
    }
}

void Stack::CopyTo(GameObject& copy) const {
    copy.AddComponent<Stack>(*this);
}

}  // namespace nestvale::ui
