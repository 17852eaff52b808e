/*
 * Builds the pose of one skeleton on top of data that it shares with others. Rest discards the
 * last pose, each Apply blends an animation into it, and PlaceBones turns the result into
 * placements. Bounding boxes read those placements, so they follow a new pose only after
 * PlaceBones has run.
 */
#include "engine/skeleton/Skeleton.h"

#include <stdexcept>

namespace nestvale::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> shared) : data(std::move(shared)) {
    if (!data) throw std::invalid_argument("A skeleton needs its data");
    // Bones and slots point into the shared data, which the `data` member keeps alive.
    for (const BoneData& bone : data->bones) bones.push_back({&bone});
    for (const SlotData& slot : data->slots) slots.push_back({&slot, slot.color});
    Rest();
    PlaceBones();
}

std::vector<std::vector<Vec2>> Skeleton::BoundingBoxes(std::string_view slotName) const {
    const auto slot = std::ranges::find(data->slots, slotName, &SlotData::name);
    if (slot == data->slots.end()) return {};

    std::vector<std::vector<Vec2>> boxes = slot->boundingBoxes;
    for (std::vector<Vec2>& box : boxes) {
        for (Vec2& point : box) point = bones[slot->bone].placement.Apply(point);
    }
    return boxes;
}

void Skeleton::Rest() {
    for (Bone& bone : bones) bone.pose = bone.data->rest;
    for (Slot& slot : slots) {
        slot.alpha = 1;
        slot.picture = slot.data->restPicture;
    }
}

// Weight 0 changes nothing. Scales and alphas are weighted by their distance from 1: a scale of
// 1.5 at weight 0.5 multiplies by 1.25.
void Skeleton::Apply(const Animation& animation, float time, float weight) {
    for (const auto& line : animation.rotations) bones[line.target].pose.rotation += line.Blend(time) * weight;
    for (const auto& line : animation.translations) bones[line.target].pose.position += line.Blend(time) * weight;
    for (const auto& line : animation.scales) bones[line.target].pose.scale *= 1.f + (line.Blend(time) - 1.f) * weight;
    for (const auto& line : animation.alphas) slots[line.target].alpha *= 1 + (line.Blend(time) - 1) * weight;
}

void Skeleton::ApplyPictures(const Animation& animation, float time) {
    for (const auto& line : animation.pictures) slots[line.target].picture = line.Hold(time);
}

void Skeleton::PlaceBones() {
    // A parent stands earlier in the list, so its placement is already renewed when a child builds
    // on it.
    for (Bone& bone : bones) {
        const Affine local = Affine::From(bone.pose.position, bone.pose.rotation, bone.pose.scale * bone.scale);
        bone.placement = bone.data->parent ? bones[*bone.data->parent].placement * local : local;
    }
}

}  // namespace nestvale::skeleton
