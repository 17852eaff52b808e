#pragma once

#include <map>
#include <vector>

#include "animation/BaseAnimation.h"
#include "animation/KeyFrame.h"
#include "engine/SpriteRenderer.h"

namespace nestvale {

/// Plays the frames of a sprite sheet on a child object, with key frames that can pause, jump and loop. Give it its
/// `spriteRegions`, then call `initSettings`. Its frame step reports its own first failure.
class AnimationController : public BaseAnimation {
public:
    using KeyFrame = nestvale::KeyFrame;
    using FrameSettings = nestvale::FrameSettings;

    /// In playing order.
    texturePacker::AtlasRegions spriteRegions;
    int curFrameIndex = 0;
    /// By frame index.
    std::map<int, KeyFramePtr> keyFramesList;
    Ref<GameObject> childObject;
    Ref<SpriteRenderer> sRenderer;

    /// Shows the first frame and adds a box collider of its size. Without frames it does nothing.
    void initSettings();

    /// What has been trimmed from the height of the frame on show, at the object's scale.
    float getDeltaY() const { return getDeltaY(*spriteRegions.at(curFrameIndex)); }
    /// Brings `curFrameIndex` into range and takes that frame.
    void setCurRegion();
    /// Both throw for a frame that does not exist.
    void gotoAndPlay(int frameIndex);
    void gotoAndStop(int frameIndex);
    /// Both wrap round.
    void nextFrame() { StepBy(1); }
    void prevFrame() { StepBy(-1); }

    /// Replaces the key frame at its index.
    void addKeyFrame(const KeyFramePtr& keyFrame);
    /// Throws for an index that has one.
    void addKeyFrames(const std::vector<KeyFramePtr>& keyFrames);
    void removeKeyFrame(const KeyFrame& keyFrame) { keyFramesList.erase(keyFrame.mIndex); }

    void flip(bool isFlip) override;
    void flipY(bool isFlip);
    /// Whether the frame has changed since the last one was drawn.
    virtual bool CheckForAdjust() const { return prevRegion && prevRegion != curRegion; }

protected:
    void Update() override;

    int GetFrameCount() const { return static_cast<int>(spriteRegions.size()); }

private:
    float getDeltaY(const texturePacker::AtlasRegion& region) const;
    Vec2 CenterOf(const texturePacker::AtlasRegion& region) const;
    void GoTo(int frameIndex);
    void StepBy(int frames);
    void LeaveFrame();
    void ShowFrame();

    texturePacker::AtlasRegionPtr prevRegion;
};

}  // namespace nestvale
