#pragma once

#include <memory>

#include "animation/texturePacker/AtlasRegion.h"
#include "engine/Component.h"
#include "shell/input/TouchReceiver.h"

namespace nestvale {

class GlobalData;

/// Base of everything that is animated in a cage, by frames or by bones: what the depth order reads, the mirroring and
/// the clock of the frames.
class BaseAnimation : public Component, public TouchReceiver {
public:
    static constexpr const char* ANIM_NAME_WALK = "walk";
    static constexpr const char* ANIM_NAME_FLY = "fly";
    static constexpr const char* ANIM_NAME_STAND = "stand";
    static constexpr const char* ANIM_NAME_EAT = "eat";
    static constexpr const char* ANIM_NAME_FINGER = "finger";
    static constexpr const char* ANIM_NAME_BREED = "breed";
    static constexpr const char* ANIM_NAME_RANDOM = "random";

    /// The frame on show; a skeleton has none.
    texturePacker::AtlasRegionPtr curRegion;
    bool isAnimPlay = false;
    bool isFlipped = false;
    bool IsTouchDown = false;
    float pauseSeconds = 0;

    /// The record of the bird or item.
    virtual std::shared_ptr<GlobalData> GetData() const { return nullptr; }

    /// Of the frame on show, before any scale. A skeleton stands on its position, and measures 0.
    float getWidth() const { return curRegion ? curRegion->packedWH.x : 0; }
    float getHeight() const { return curRegion ? curRegion->packedWH.y : 0; }
    /// The frame's lower left corner.
    virtual float getX() const;
    virtual float getY() const;

    /// Mirrors the object, unless it already faces that way.
    virtual void flip(bool isFlip);

    void play() { isAnimPlay = true; }
    void stop() { isAnimPlay = false; }
    void pause(float seconds) { pauseSeconds = seconds; }
    void SetAnimationRateInSeconds(float seconds) { framesPerSecond = seconds; }

    void OnTouchDown(InputData&) override { IsTouchDown = true; }
    void OnTouchUp(InputData&) override { IsTouchDown = false; }

protected:
    /// Counts this frame's time while playing; true when the next picture is due.
    bool CountFrameTime();

    /// Whether a failure of the frame step has been reported.
    bool isLogSent = false;

private:
    float frameTimeCounter = 0;
    /// Despite the name, the seconds that a frame stays.
    float framesPerSecond = 0.04f;
};

}  // namespace nestvale
