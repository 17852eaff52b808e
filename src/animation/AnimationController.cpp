/*
 * Steps through the sprite regions and draws the current one on a child object. In each Update the
 * frame clock says whether the current frame is over; LeaveFrame then lets that frame's key frame
 * act before moving on, and ShowFrame draws the result. GoTo is the one place here that changes
 * the frame, which keeps curFrameIndex and curRegion in step.
 */
#include "animation/AnimationController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/ReportFailure.h"

namespace nestvale {

using texturePacker::AtlasRegion;

void AnimationController::initSettings() {
    if (spriteRegions.empty()) return;
    isFlipped = false;
    // Comes first, as the collider and the renderer below both read curRegion.
    GoTo(0);
    GetObject().AddComponent<BoxCollider>(curRegion->sprite.GetSize());
    childObject = GameObject::Create("Frame", GetObject());
    sRenderer = childObject->AddComponent<SpriteRenderer>(curRegion->sprite);
}

void AnimationController::GoTo(int frameIndex) {
    // The checked access throws before anything has changed, so a bad index leaves the old frame,
    // and in gotoAndPlay and gotoAndStop the playing state, as they were.
    curRegion = spriteRegions.at(frameIndex);
    curFrameIndex = frameIndex;
}

void AnimationController::setCurRegion() {
    if (!spriteRegions.empty()) GoTo(std::clamp(curFrameIndex, 0, GetFrameCount() - 1));
}

void AnimationController::gotoAndPlay(int frameIndex) {
    GoTo(frameIndex);
    play();
}

void AnimationController::gotoAndStop(int frameIndex) {
    GoTo(frameIndex);
    stop();
}

void AnimationController::StepBy(int frames) {
    // Adding the count keeps a step back from going negative: with 8 frames, -1 from 0 gives 7,
    // and +1 from 7 gives 0.
    if (!spriteRegions.empty()) GoTo((curFrameIndex + frames + GetFrameCount()) % GetFrameCount());
}

void AnimationController::addKeyFrame(const KeyFramePtr& keyFrame) {
    if (!keyFrame) {
        Log::Error("addkeyframe exception = there is no key frame");
        return;
    }
    keyFramesList.insert_or_assign(keyFrame->mIndex, keyFrame);
}

void AnimationController::addKeyFrames(const std::vector<KeyFramePtr>& keyFrames) {
    for (const KeyFramePtr& keyFrame : keyFrames) {
        // Checked one by one, so a repeat within the list throws too, and the key frames before it
        // stay added. A null passes on to addKeyFrame, which logs it.
        if (keyFrame && keyFramesList.contains(keyFrame->mIndex)) {
            throw std::invalid_argument(fmt::format("Frame {} already has a key frame", keyFrame->mIndex));
        }
        addKeyFrame(keyFrame);
    }
}

void AnimationController::flip(bool isFlip) {
    // The base makes the same check, but too late for the regions, which would already have been
    // flipped.
    if (isFlip == isFlipped) return;
    for (const auto& region : spriteRegions) region->flip(true, false);
    BaseAnimation::flip(isFlip);
}

void AnimationController::flipY(bool isFlip) {
    for (const auto& region : spriteRegions) region->flip(false, isFlip);
}

void AnimationController::Update() {
    ReportFirstFailure(isLogSent, [this] {
        if (CountFrameTime()) LeaveFrame();
        // Drawn even while stopped or paused, so a jump shows at once. The key frame may have
        // destroyed the object, hence IsAlive.
        if (curRegion && IsAlive()) ShowFrame();
    });
}

void AnimationController::LeaveFrame() {
    const int index = curFrameIndex;
    if (const auto found = keyFramesList.find(index); found != keyFramesList.end()) {
        const KeyFramePtr keyFrame = found->second;  // a listener may remove it
        keyFrame->onStartAnimation(*this);
    }
    // A key frame that jumps, stops or pauses has decided what comes next. After a pause on frame
    // 5, the frame's time runs out again and its key frame is called once more.
    const bool isTakenOver = curFrameIndex != index || !isAnimPlay || pauseSeconds != 0;
    if (!isTakenOver) nextFrame();
}

float AnimationController::getDeltaY(const AtlasRegion& region) const {
    return region.GetTrimY() * GetObject().GetLocalScale().y;
}

Vec2 AnimationController::CenterOf(const AtlasRegion& region) const {
    return region.packedWH / 2.f + Vec2(region.offset.x, getDeltaY(region));
}

void AnimationController::ShowFrame() {
    sRenderer->sprite = curRegion->sprite;
    // A trimmed frame keeps its place relative to the first. That distance is in world units, so the scale is undone.
    const Vec2 shift = CenterOf(*curRegion) - CenterOf(*spriteRegions.at(0));
    // With a shift of (4, 0) and a scale of 2, the child moves by (2, 0). A zero scale cannot be
    // divided by, so the child is centred.
    const Vec2 scale = GetObject().GetWorldScale();
    childObject->SetLocalPosition(scale.x != 0 && scale.y != 0 ? shift / scale : Vec2(0));
    prevRegion = curRegion;
}

}  // namespace nestvale
