#pragma once

#include <string>

#include "animation/BaseAnimation.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace nestvale {

struct SkeletonAsset;

/// Base of what is played by bones: birds, eggs, previews and moving themes. The skeleton moves on whether or not this
/// is stopped or paused.
class SpineAnimationController : public BaseAnimation {
public:
    /// The size for which moving themes are drawn.
    static constexpr int BACKGROUND_WIDTH = 1920;
    static constexpr int BACKGROUND_HEIGHT = 1080;

    /// None until a skeleton has been loaded.
    Ref<skeleton::SkeletonPlayer> playerAnim;

    /// Loads the skeleton of a downloaded folder. Throws for a missing or malformed file.
    virtual void Init(const std::string& path) { Load(path, false); }

    /// Fades over to that animation and loops it; one that is playing goes on. Throws for an unknown name.
    void gotoAndPlay(const std::string& animName);
    void gotoAndStop();
    /// Turns it upside down on every call, whatever the argument.
    void flipY(bool isFlip);  // NOLINT(bugprone-virtual-near-miss): an operation of its own, not flip

protected:
    void Update() override { CountFrameTime(); }

    void Load(const std::string& path, bool featureIsActive);
    void Show(const SkeletonAsset& asset);
    /// In the object's own units.
    Vec2 GetSkeletonSize() const;
};

}  // namespace nestvale
