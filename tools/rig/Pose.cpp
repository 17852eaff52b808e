/*
 * Draws a rig at one moment by working on a copy of its drawing, so the rig itself stays as it
 * was. Render wraps the element of each slot in a group and sets the pose on that group. The
 * numbers come from the tracks of the move, or from a rest value where a bone has no track for a
 * channel.
 */
#include "rig/Pose.h"

#include <fmt/core.h>

namespace tools {
namespace {

// A bone and channel without a track give atRest in both x and y, so an empty move yields the rest
// pose.
glm::vec2 ValueOf(const Pose& pose, const std::string& bone, Channel channel, float atRest) {
    const auto found = pose.move.tracks.find({bone, channel});
    if (found == pose.move.tracks.end()) return glm::vec2(atRest);
    return channel == Channel::Visible ? found->second.Hold(pose.time) : found->second.Blend(pose.time);
}

/// The SVG transform that takes what is drawn on a bone to where the pose has it.
std::string TransformOf(const Pose& pose, const Rig& rig, const Rig::Bone& bone) {
    // SVG applies the list from right to left: the pivot goes to the origin, then come scale, turn
    // and the move to the shifted pivot, then the parent's transform. Pivots are points of the
    // whole drawing, so nothing is subtracted for the parent. Tracks have y up and the drawing has
    // y down, hence the negated shift.y and angle: pivot (10, 20) with shift (3, 5) gives
    // translate(13 15).
    const glm::vec2 shift = ValueOf(pose, bone.name, Channel::Translate, 0);
    const glm::vec2 scale = ValueOf(pose, bone.name, Channel::Scale, 1);
    const float angle = ValueOf(pose, bone.name, Channel::Rotate, 0).x;
    return fmt::format("{} translate({} {}) rotate({}) scale({} {}) translate({} {})",
                       bone.parent.empty() ? "" : TransformOf(pose, rig, rig.GetBone(bone.parent)),
                       bone.pivot.x + shift.x, bone.pivot.y - shift.y, -angle, scale.x, scale.y, -bone.pivot.x,
                       -bone.pivot.y);
}

// The group is put in the element's place before the element moves into it, which keeps the
// drawing order.
pugi::xml_node Wrap(pugi::xml_node element) {
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    group.append_move(element);
    return group;
}

// The matrix multiplies red, green and blue by the colour's share of 255 and keeps alpha, so white
// turns into the colour and black stays black. Without sRGB the filter would work in linear light,
// SVG's default, and give other shades.
void AddTintFilter(Svg& drawing, const std::string& id, Pixel colour) {
    const std::string filter =
        fmt::format(R"(<filter id="{}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
                         <feColorMatrix values="{} 0 0 0 0  0 {} 0 0 0  0 0 {} 0 0  0 0 0 1 0"/></filter>)",
                    id, colour.r / 255., colour.g / 255., colour.b / 255.);
    drawing.Root().append_buffer(filter.data(), filter.size());
}

}  // namespace

Image Pose::Render(const Rig& rig, double scale) const {
    Svg drawing = rig.drawing;
    std::vector<std::string> tints;
    for (const Pixel colour : colours) {
        tints.push_back(fmt::format("color{}", tints.size() + 1));
        AddTintFilter(drawing, tints.back(), colour);
    }
    for (const Rig::Slot& slot : rig.slots) {
        const Rig::Bone& bone = rig.GetBone(slot.bone);
        // The element keeps its own transform inside the group, so the pose comes on top of it.
        const pugi::xml_node placed = Wrap(drawing.Find(slot.name));
        Svg::Set(placed, "transform", TransformOf(*this, rig, bone));
        Svg::Set(placed, "opacity", fmt::format("{}", ValueOf(*this, bone.name, Channel::Alpha, 1).x));
        if (!ValueOf(*this, bone.name, Channel::Visible, !bone.hidden).x) Svg::Set(placed, "display", "none");
        // The filter goes on a further group around the placed one, leaving the pose's attributes
        // untouched.
        for (const std::string& tint : tints) {
            if (slot.name.find(tint) != std::string::npos) Svg::Set(Wrap(placed), "filter", "url(#" + tint + ")");
        }
    }
    return drawing.Render(scale);
}

}  // namespace tools
