#pragma once

#include "animation/AnimationController.h"
#include "creature/BirdController.h"

namespace nestvale {

/// A bird drawn from a sprite sheet. Its moves are ranges of the frames, read from its XML description.
class AnimatedBird final : public AnimationController, public BirdController {
public:
    static constexpr float USUAL_WALK_SPEED = 0.2f;
    static constexpr float USUAL_FLY_SPEED = 0.4f;
    /// Both are lowered for the rest of the process by the first WalkingBird. Every bird walks along a perch at the
    /// first, in world units a second; the second is the `flySpeed` of a new sprite-sheet bird.
    static inline float WALK_SPEED = USUAL_WALK_SPEED;
    static inline float FLY_SPEED_LARGE_SCREEN = USUAL_FLY_SPEED;

    AnimatedBird() : BirdController(static_cast<BaseAnimation&>(*this), FLY_SPEED_LARGE_SCREEN) {}

    using AnimationController::GetLifetime;
    std::shared_ptr<GlobalData> GetData() const override { return birdData; }
    Ref<Renderer> birdSpriteRenderer() const override { return sRenderer; }
    Vec2 packedSize() const override { return spriteRegions.at(0)->packedWH; }
    float getX() const override;
    float getY() const override;
    float getDeltaY() const override { return AnimationController::getDeltaY(); }

    /// Both throw for a missing or malformed attribute.
    void setOffset(const pugi::xml_node& root) override;
    void addKeyframe(const std::vector<pugi::xml_node>& keyframes) override;
    void initSettings() override;
    void TakeAdultShape() override { Resize(1); }

    /// A name that is not one of its moves plays from the first frame.
    void gotoAndPlay(const std::string& animationName) override;
    void gotoAndPlay(int frameIndex) override { AnimationController::gotoAndPlay(frameIndex); }
    bool HasRandomMoves() const override { return !randomKeyFrames.empty(); }
    void PlayRandomMove() override;
    void AnimateWalk() override { gotoAndPlay(ANIM_NAME_WALK); }
    void AnimateStand() override { gotoAndPlay(ANIM_NAME_STAND); }
    void AnimateFinger() override { gotoAndPlay(ANIM_NAME_FINGER); }
    void play() override { AnimationController::play(); }
    void stop() override { AnimationController::stop(); }
    void flip(bool isFlip) override { AnimationController::flip(isFlip); }
    void flipY(bool isFlipY) override { AnimationController::flipY(isFlipY); }

    void OnCompletedFirstMove() override;
    void OnCompletedSecondMove() override;

private:
    void Start() override;

    void addBasicKeyframe(const pugi::xml_node& element, const KeyFramePtr& start, const KeyFramePtr& end,
                          const KeyFramePtr& loop, const std::string& name);
    void AddRandomMove(const pugi::xml_node& element);
    void BeginMove(const KeyFramePtr& start);
    void onStartAnimation(AnimationController& actor, const KeyFrame& frame);
    void CurFrameComplete() { AnimateStand(); }
    void Resize(float scale);
    Vec2 GetDrawnSize() const;
};

}  // namespace nestvale
