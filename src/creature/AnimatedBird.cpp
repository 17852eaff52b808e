/*
 * Turns the XML description of a sprite-sheet bird into key frames and plays its moves from them.
 * Reading the description fills the start, loop and end key frames of the named moves, and a list
 * of start frames for the random ones. Playing a move only jumps to its start frame; from there
 * the callbacks on the end frames take over, going back to the loop frame or to standing. The
 * position it reports is that of the feet, not of the sprite's middle.
 */
#include "creature/AnimatedBird.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/Random.h"
#include "rules/BreedManager.h"
#include "shell/ReportFailure.h"
#include "util/Global.h"
#include "util/Text.h"

namespace nestvale {
namespace {

constexpr int SORTING_ORDER = 2;
constexpr float TEEN_SCALE = 0.7f;

// The attributes of a bird's description
constexpr const char* TAG_BIRD_ATTRIBUTE_FOOT_X = "footX";
constexpr const char* TAG_BIRD_ATTRIBUTE_FOOT_Y = "footY";
constexpr const char* TAG_KEYFRAME_ATTRIBUTE_NAME = "name";
constexpr const char* TAG_KEYFRAME_ATTRIBUTE_INDEX = "index";
constexpr const char* TAG_KEYFRAME_ATTRIBUTE_START = "start";
constexpr const char* TAG_KEYFRAME_ATTRIBUTE_END = "end";
constexpr const char* TAG_KEYFRAME_ATTRIBUTE_LOOP = "loop";
constexpr const char* TAG_KEYfRAME_ATTRIBUTE_DELAY = "delay";

/// A named move, and where a bird keeps its key frames.
struct Move {
    std::string_view name;
    KeyFramePtr BirdController::*start;
    KeyFramePtr BirdController::*loop;
    KeyFramePtr BirdController::*end;
};

using Bird = BirdController;
// The members stand in the order start, loop, end; they share one type, so a swapped pair would
// still compile.
constexpr Move MOVES[] = {
    {BaseAnimation::ANIM_NAME_WALK, &Bird::walkKeyFrameStart, &Bird::walkKeyFrameLoop, &Bird::walkKeyFrameEnd},
    {BaseAnimation::ANIM_NAME_FINGER, &Bird::fingerKeyFrameStart, &Bird::fingerKeyFrameLoop, &Bird::fingerKeyFrameEnd},
    {BaseAnimation::ANIM_NAME_FLY, &Bird::flyKeyFrameStart, &Bird::flyKeyFrameLoop, &Bird::flyKeyFrameEnd},
    {BaseAnimation::ANIM_NAME_STAND, &Bird::standKeyFrameStart, &Bird::standKeyFrameLoop, &Bird::standKeyFrameEnd},
    {BaseAnimation::ANIM_NAME_EAT, &Bird::eatKeyFrameStart, &Bird::eatKeyFrameLoop, &Bird::eatKeyFrameEnd},
};

// Null for a name outside the table: addKeyframe then tries the random moves, and gotoAndPlay
// starts from frame 0.
const Move* FindMove(std::string_view name) {
    const auto found = std::ranges::find(MOVES, name, &Move::name);
    return found == std::end(MOVES) ? nullptr : found;
}

std::string Attribute(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw std::runtime_error(std::string("<") + element.name() + "> has no " + name);
    return attribute.value();
}

int WholeNumber(const pugi::xml_node& element, const char* name) {
    return Util::ParseInt(Attribute(element, name));
}

}  // namespace

void AnimatedBird::setOffset(const pugi::xml_node& root) {
    const Vec2 pixels(Util::ParseFloat(Attribute(root, TAG_BIRD_ATTRIBUTE_FOOT_X)),
                      Util::ParseFloat(Attribute(root, TAG_BIRD_ATTRIBUTE_FOOT_Y)));
    footOffset = pixels / Global::pixelsToUnits;
}

void AnimatedBird::addKeyframe(const std::vector<pugi::xml_node>& keyframes) {
    for (const pugi::xml_node& element : keyframes) {
        const std::string name = Attribute(element, TAG_KEYFRAME_ATTRIBUTE_NAME);
        if (const Move* const move = FindMove(name)) {
            for (const auto keyFrame : {move->start, move->loop, move->end}) {
                // Made anew for each element, so a move described twice ends up with the key
                // frames of the later one.
                this->*keyFrame = std::make_shared<KeyFrame>();
            }
            addBasicKeyframe(element, this->*move->start, this->*move->end, this->*move->loop, name);
        } else if (name == ANIM_NAME_RANDOM) {
            AddRandomMove(element);
        }
    }
}

void AnimatedBird::addBasicKeyframe(const pugi::xml_node& element, const KeyFramePtr& start, const KeyFramePtr& end,
                                    const KeyFramePtr& loop, const std::string& name) {
    const auto read = [&](KeyFrame& keyFrame, const char* attribute) {
        // An index past the sheet is pulled back to the last frame: with 10 frames, 12 becomes 9.
        // The frame count must therefore be known before the description is read.
        keyFrame.mIndex = std::min(WholeNumber(element, attribute), GetFrameCount() - 1);
        keyFrame.mFrameName = name + attribute;
    };
    read(*start, TAG_KEYFRAME_ATTRIBUTE_START);
    read(*end, TAG_KEYFRAME_ATTRIBUTE_END);
    addKeyFrame(start);
    addKeyFrame(end);
    // The loop is optional. Without it the end frame gets neither settings nor callback, and the
    // loop key frame is not registered.
    if (!element.attribute(TAG_KEYFRAME_ATTRIBUTE_LOOP)) return;

    read(*loop, TAG_KEYFRAME_ATTRIBUTE_LOOP);
    // A loop back to the start needs no key frame of its own, as the start is already registered
    // there.
    if (Attribute(element, TAG_KEYFRAME_ATTRIBUTE_LOOP) != Attribute(element, TAG_KEYFRAME_ATTRIBUTE_START)) {
        addKeyFrame(loop);
    }
    const float delay = Util::ParseFloat(element.attribute(TAG_KEYfRAME_ATTRIBUTE_DELAY).as_string("0"));
    // With start 0, end 5, loop 2 and delay 1.5, the move plays from 0 to 5, goes back to 2 with a
    // hold of 1.5, and repeats from there.
    end->frameSettings = FrameSettings{loop, delay};
    end->startAnimation += Bind(this, &AnimatedBird::onStartAnimation);
}

void AnimatedBird::AddRandomMove(const pugi::xml_node& element) {
    const std::string label = "rand" + std::to_string(WholeNumber(element, TAG_KEYFRAME_ATTRIBUTE_INDEX));
    const auto start = std::make_shared<KeyFrame>(WholeNumber(element, TAG_KEYFRAME_ATTRIBUTE_START), label);
    // The callback makes the bird stand, so a random move plays once. Only the start goes into the
    // list, since a pick needs no more than the place to jump to.
    const auto end = std::make_shared<KeyFrame>(WholeNumber(element, TAG_KEYFRAME_ATTRIBUTE_END), label,
                                                Bind(this, &AnimatedBird::CurFrameComplete));
    randomKeyFrames.push_back(start);
    addKeyFrame(start);
    addKeyFrame(end);
}

void AnimatedBird::initSettings() {
    AnimationController::initSettings();
    if (sRenderer) sRenderer->sortingOrder = SORTING_ORDER;
}

void AnimatedBird::Start() {
    ReportAnyFailure([this] {
        if (birdData->age == BirdData::teenage) Resize(TEEN_SCALE);
    });
}

void AnimatedBird::Resize(float scale) {
    // The sign of the x scale holds the mirroring and is kept: 0.7 on a bird with an x scale of -1
    // gives -0.7 by 0.7.
    GetObject().SetLocalScale({std::copysign(scale, GetObject().GetLocalScale().x), scale});
}

Vec2 AnimatedBird::GetDrawnSize() const {
    return sRenderer ? sRenderer->GetBounds().Size() : Vec2(0);
}

float AnimatedBird::getX() const {
    // The foot offset counts from the edge of the sprite, the position from its middle. For a bird
    // at 3, with a drawn width of 2 and a foot at 0.5, the feet are at 2.5, or at 3.5 when the x
    // scale is -1.
    return GetObject().GetPosition().x + (footOffset.x - GetDrawnSize().x / 2) * GetObject().GetLocalScale().x;
}

float AnimatedBird::getY() const {
    return GetObject().GetPosition().y + footOffset.y - GetDrawnSize().y / 2;
}

void AnimatedBird::gotoAndPlay(const std::string& animationName) {
    const Move* const move = FindMove(animationName);
    // A move that the description left out has a null start as well, and also plays from frame 0.
    BeginMove(move ? this->*move->start : nullptr);
}

void AnimatedBird::PlayRandomMove() {
    BeginMove(HasRandomMoves() ? Random::Pick(randomKeyFrames) : standKeyFrameStart);
}

void AnimatedBird::BeginMove(const KeyFramePtr& start) {
    pause(0);  // the hold of the move before would freeze this one, in mid-air too
    gotoAndPlay(start ? start->mIndex : 0);
}

void AnimatedBird::onStartAnimation(AnimationController&, const KeyFrame& frame) {
    if (!frame.frameSettings) return;
    pause(frame.frameSettings->delayValue);
    gotoAndPlay(frame.frameSettings->loopKeyFrame->mIndex);
}

void AnimatedBird::OnCompletedFirstMove() {
    BreedManager::GetInstanse().OnCompletedFirstMove();
}

void AnimatedBird::OnCompletedSecondMove() {
    BreedManager::GetInstanse().OnCompletedSecondMove();
}

}  // namespace nestvale
