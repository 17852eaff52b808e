#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace nestvale::skeleton {

/// One creature's own copy of the bones and slots of shared SkeletonData, and the pose that they are in.
class Skeleton {
public:
    struct Bone {
        const BoneData* data;
        Vec2 scale{1, 1};  ///< the owner's to change: it multiplies whatever the animations do
        BonePose pose;
        Affine placement;  ///< from the bone to the skeleton's origin, as of the last PlaceBones
    };

    struct Slot {
        const SlotData* data;
        Color color;  ///< the owner's to change: animations only fade it
        float alpha = 1;
        PictureChoice picture;
    };

    /// Starts in the rest pose.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& GetData() const { return *data; }
    std::span<Bone> Bones() { return bones; }
    std::span<const Bone> Bones() const { return bones; }
    std::span<Slot> Slots() { return slots; }
    std::span<const Slot> Slots() const { return slots; }

    /// The bounding boxes that all skins give the named slot, relative to the skeleton's origin.
    std::vector<std::vector<Vec2>> BoundingBoxes(std::string_view slotName) const;

    /// A pose is made by Rest, then Apply for each animation that has a share in it, then PlaceBones.
    void Rest();
    void Apply(const Animation& animation, float time, float weight);
    void ApplyPictures(const Animation& animation, float time);
    void PlaceBones();

private:
    std::shared_ptr<const SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace nestvale::skeleton
