#pragma once

#include "animation/SpineAnimationController.h"
#include "creature/BirdController.h"
#include "creature/Plumage.h"

namespace nestvale {

/// A bird played by bones, from its species' pack, in its own size and colours. An egg's is never loaded: SpineEggBird
/// shows the egg.
class SpineBird final : public SpineAnimationController, public BirdController {
public:
    using GlowData = Plumage::GlowData;

    static constexpr int TYPE_GLOW = 3;
    static constexpr int TYPE_FIRE = 4;
    static constexpr int TYPE_XMAS = 5;
    static constexpr float FLY_SPEED_LARGE_SCREEN = 0.4f;
    /// The slot whose shapes are a skeleton's outline.
    static constexpr const char* boundingBoxSlotName = "bounds";

    SpineBird() : BirdController(static_cast<BaseAnimation&>(*this), FLY_SPEED_LARGE_SCREEN) {}

    /// Set by Init, in place of throwing, when the pack cannot be read.
    bool containsErrorsInFiles = false;

    /// Needs `birdData`. Throws for a colour that cannot be read.
    void Init(const std::string& path) override;
    void TakeAdultShape() override;

    using SpineAnimationController::GetLifetime;
    std::shared_ptr<GlobalData> GetData() const override { return birdData; }
    Ref<Renderer> birdSpriteRenderer() const override;
    float getX() const override { return SpineAnimationController::getX(); }
    float getY() const override { return SpineAnimationController::getY(); }

    void gotoAndPlay(const std::string& animName) override { SpineAnimationController::gotoAndPlay(animName); }
    /// No index names a move of a skeleton, so any plays a random one.
    void gotoAndPlay(int) override { PlayRandomMove(); }
    bool HasRandomMoves() const override { return true; }
    /// A skeleton without one stands.
    void PlayRandomMove() override;
    void play() override {}
    void stop() override {}
    void flip(bool isFlip) override { SpineAnimationController::flip(isFlip); }
    void flipY(bool isFlipY) override { SpineAnimationController::flipY(isFlipY); }

private:
    void Start() override;
    void Update() override;

    void ScaleBabyBones(float scale);
    void SetBonesToDefaultScale() { ScaleBabyBones(1); }
    Rect AddTouchArea();
    void GlowFaster();
    void GlowSlower();
    void OnRandomAnimComplete();
    void Call();

    Plumage plumage;
    /// One more than there are.
    int randomAnimCount = 1;
};

}  // namespace nestvale
