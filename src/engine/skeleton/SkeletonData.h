#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Timeline.h"

namespace nestvale::skeleton {

/// A bone's place relative to its parent.
struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0;  ///< degrees, counter-clockwise
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  ///< always an earlier bone
    BonePose rest;
};

/// A region of the atlas, placed on a bone.
struct Picture {
    std::string name;
    std::array<Vec2, 4> corners;  ///< bottom left, bottom right, top right, top left
    Atlas::Region region;
};

/// An index into a slot's pictures; none shows nothing.
using PictureChoice = std::optional<std::size_t>;

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Color color;
    PictureChoice restPicture;
    std::vector<Picture> pictures;                 ///< of the default skin
    std::vector<std::vector<Vec2>> boundingBoxes;  ///< of every skin
};

struct Animation {
    struct Notice {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<float>> alphas;
    std::vector<Timeline<PictureChoice>> pictures;
    std::vector<Notice> events;
};

/// Everything that a skeleton's files say. It never changes once read, so all birds of a species share one.
struct SkeletonData {
    /// Reads the formats of docs/pack-formats.md, multiplying every length by `scale`. Throws for a malformed text.
    static std::shared_ptr<const SkeletonData> Read(std::string_view atlasText, std::string_view json, float scale = 1);

    /// Throws for an unknown name.
    const Animation& GetAnimation(std::string_view name) const;
    std::vector<std::string> AnimationNames() const;

    float scale = 1;
    Vec2 size{0, 0};  ///< width and height as the file gives them, not multiplied by `scale`
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< back to front
    std::vector<Animation> animations;
};

}  // namespace nestvale::skeleton
