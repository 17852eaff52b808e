/*
 * Plays a skeleton through a SkeletonPlayer component that Show adds to the object. Load or Show
 * has to come first, as the size and the animation calls go through playerAnim.
 */
#include "animation/SpineAnimationController.h"

#include "animation/SkeletonAsset.h"
#include "engine/GameObject.h"

namespace nestvale {
namespace {

constexpr float CROSS_FADE_SECONDS = 0.1f;

}  // namespace

void SpineAnimationController::Load(const std::string& path, bool featureIsActive) {
    Show(SkeletonAsset::FromPack(path, "skeleton", 1, featureIsActive));
}

void SpineAnimationController::Show(const SkeletonAsset& asset) {
    playerAnim = GetObject().AddComponent<skeleton::SkeletonPlayer>(asset.data, asset.page);
}

Vec2 SpineAnimationController::GetSkeletonSize() const {
    const skeleton::SkeletonData& playerData = playerAnim->skeleton.GetData();
    return playerData.size * playerData.scale;
}

void SpineAnimationController::gotoAndPlay(const std::string& animName) {
    skeleton::AnimationState& state = playerAnim->state;
    // Without this test, asking again for the running animation would start it anew.
    if (state.Current() != animName) state.Play(animName, {.fadeSeconds = CROSS_FADE_SECONDS});
    play();
}

void SpineAnimationController::gotoAndStop() {
    gotoAndPlay("random1");
    // This must come last, because gotoAndPlay ends with play().
    stop();
}

void SpineAnimationController::flipY(bool) {  // NOLINT(bugprone-virtual-near-miss): an operation of its own
    // Negating the height scale means that a second call turns it upright again.
    GetObject().SetLocalScale(GetObject().GetLocalScale() * Vec2(1, -1));
}

}  // namespace nestvale
