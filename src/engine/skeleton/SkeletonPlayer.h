#pragma once

#include <memory>

#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace nestvale::skeleton {

/// Shows a skeleton on its object and plays its animations, frame by frame. Until one is played it is a still picture
/// of the rest pose. Changes to slot colours and bone scales show in the next frame.
///
///     const auto player = object->AddComponent<SkeletonPlayer>(SkeletonData::Read(atlasText, json), page);
///     player->state.Play("stand", {.fadeSeconds = 0.1f});
class SkeletonPlayer final : public Renderer {
public:
    SkeletonPlayer(const std::shared_ptr<const SkeletonData>& data, TexturePtr page);

    Skeleton skeleton;
    AnimationState state;
    /// While false it plays on, and raises its notices, without being drawn.
    bool isShown = true;

    /// Around the pictures of the current pose.
    Rect GetLocalBounds() const override;

protected:
    void Update() override;
    void Draw(DrawList& list) const override;
    /// The copy has the same colours and bone scales, and plays nothing.
    void CopyTo(GameObject& copy) const override;

private:
    std::shared_ptr<const SkeletonData> data;
    TexturePtr page;
};

}  // namespace nestvale::skeleton
