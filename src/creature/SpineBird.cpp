/*
 * Init loads the skeleton and then builds on it: size, first move, colours, touch area, effect and
 * sound. If loading fails, it sets containsErrorsInFiles and does none of the rest. Start settles
 * the drawing order and shrinks a teen, and Update runs the shimmer. Skeleton events trigger the
 * bird's call, and the end of a random move leads back to standing. A glowing bird alternates
 * between slow and fast by timers that start one another.
 */
#include "creature/SpineBird.h"

#include <algorithm>

#include "creature/BirdEffect.h"
#include "engine/Collider.h"
#include "engine/Guard.h"
#include "engine/Random.h"
#include "shell/ReportFailure.h"
#include "shell/SoundManager.h"
#include "util/Global.h"

namespace nestvale {
namespace {

/// It hangs below its position, where every other species stands above it.
constexpr std::string_view batSpecie = "102";
constexpr float BOX_LIFT = 0.4f;

constexpr int EGG_SORTING_ORDER = 2;
constexpr int BIRD_SORTING_ORDER = 3;
constexpr float TEEN_HEAD_SCALE = 1.3f;
constexpr float SIZE_JITTER = 0.04f;

// Seconds
constexpr float minSlowGlowTime = 10;
constexpr float maxSlowGlowTime = 20;
constexpr float minFastGlowTime = 4;
constexpr float maxFastGlowTime = 8;

bool IsRandomMove(std::string_view animation) {
    return animation.find(BaseAnimation::ANIM_NAME_RANDOM) != std::string_view::npos;
}

}  // namespace

void SpineBird::Init(const std::string& path) {
    containsErrorsInFiles = !Guard("Loading a bird", [&] { Load(path, !Global::currentFeature.empty()); });
    if (containsErrorsInFiles) return;

    GameObject& object = GetObject();
    // Multiplies the scale that the object already has. From 1, with a bird scale of 0.5, it ends
    // between 0.48 and 0.52.
    object.SetLocalScale(object.GetLocalScale() * birdData->scale * Random::Range(1 - SIZE_JITTER, 1 + SIZE_JITTER));
    gotoAndPlay(ANIM_NAME_FLY);
    plumage.Paint(playerAnim->skeleton, birdData->colours, birdData->eggType);
    // Has to follow Paint, because the step is written into the entries that Paint makes.
    if (birdData->eggType == TYPE_GLOW) GlowSlower();
    randomAnimCount += std::ranges::count_if(playerAnim->skeleton.GetData().AnimationNames(), IsRandomMove);
    if (birdData->age == BirdData::teenage) ScaleBabyBones(TEEN_HEAD_SCALE);
    // AddTouchArea runs as an argument, so every loaded bird gets its colliders here, even one
    // whose egg type has no effect.
    BirdEffect::InitFireEffect(object, birdData->eggType, AddTouchArea(), false);

    SoundManager::getInstance().LoadBirdAudio(object, birdData->userBirdId, path, birdData->specie);
    playerAnim->state.onEvent += Bind(this, &SpineBird::Call);
    playerAnim->state.onComplete += Bind(this, &SpineBird::OnRandomAnimComplete);
}

/// Returns what it covers, in the bird's own units.
Rect SpineBird::AddTouchArea() {
    const auto outlines = playerAnim->skeleton.BoundingBoxes(boundingBoxSlotName);
    for (const std::vector<Vec2>& outline : outlines) GetObject().AddComponent<PolygonCollider>(outline);
    // Each outline becomes a collider, but the area returned for the effect is that of the last
    // one.
    if (!outlines.empty()) return Rect::Around(outlines.back());

    const Vec2 size = GetSkeletonSize();
    // Shifts the box by 0.4 of its height. At a height of 5 the centre lies at 2 and the box spans
    // -0.5 to 4.5; for the bat it lies at -2 and spans -4.5 to 0.5.
    const Vec2 center(0, size.y * (birdData->specie == batSpecie ? -BOX_LIFT : BOX_LIFT));
    GetObject().AddComponent<BoxCollider>(size, center);
    return Rect::FromCenter(center, size);
}

void SpineBird::ScaleBabyBones(float scale) {
    for (skeleton::Skeleton::Bone& bone : playerAnim->skeleton.Bones()) {
        // Sets the scale instead of multiplying it, so a repeated call does not enlarge the bones
        // further.
        if (bone.data->name.find("baby") != std::string::npos) bone.scale = Vec2(scale);
    }
}

// Undoes both teen changes: the enlarged baby bones from Init and the smaller object from Start.
// The division relies on Start having multiplied by the same factor before.
void SpineBird::TakeAdultShape() {
    SetBonesToDefaultScale();
    GetObject().SetLocalScale(GetObject().GetLocalScale() / BirdData::BABY_SCALE);
}

void SpineBird::Start() {
    ReportAnyFailure([this] {
        GameObject& object = GetObject();
        if (const Ref<Renderer> renderer = birdSpriteRenderer()) {
            renderer->sortingOrder = birdData->age == BirdData::egg ? EGG_SORTING_ORDER : BIRD_SORTING_ORDER;
        }
        if (birdData->age == BirdData::teenage) object.SetLocalScale(object.GetLocalScale() * BirdData::BABY_SCALE);
        object.SetZ(-1);
    });
}

void SpineBird::Update() {
    ReportFirstFailure(isLogSent, [this] {
        SpineAnimationController::Update();
        // The player can be null, and then there is nothing to paint.
        if (playerAnim) plumage.Shimmer(playerAnim->skeleton);
    });
}

Ref<Renderer> SpineBird::birdSpriteRenderer() const {
    return GetObject().GetComponent<Renderer>();
}

// Starts the timer for GlowSlower, which starts the one for this again, so the two take turns for
// 4 to 8 and 10 to 20 seconds. The fast step of 0.05 rounds the hue circle in about 20 frames, the
// slow one of 0.005 in about 200.
void SpineBird::GlowFaster() {
    plumage.SetGlowStep(Plumage::maxGlowDif);
    CallAfter(Random::Range(minFastGlowTime, maxFastGlowTime), Bind(this, &SpineBird::GlowSlower));
}

void SpineBird::GlowSlower() {
    plumage.SetGlowStep(Plumage::minGlowDif);
    CallAfter(Random::Range(minSlowGlowTime, maxSlowGlowTime), Bind(this, &SpineBird::GlowFaster));
}

void SpineBird::PlayRandomMove() {
    const bool hasOne = randomAnimCount > 1;
    // Builds the name from the common prefix and a number drawn from 1 upwards, so the skeleton's
    // random moves have to be numbered that way. With a count of 1 or less the bird just stands.
    gotoAndPlay(hasOne ? ANIM_NAME_RANDOM + std::to_string(Random::Range(1, randomAnimCount)) : ANIM_NAME_STAND);
}

void SpineBird::OnRandomAnimComplete() {
    // The handler hears the end of other moves too, such as flying, and those must go on
    // undisturbed.
    if (IsRandomMove(playerAnim->state.Current())) gotoAndPlay(ANIM_NAME_STAND);
}

void SpineBird::Call() {
    // Uses the same bird id under which Init had the audio loaded.
    SoundManager::getInstance().PlayBirdSound(birdData->userBirdId, birdData->specie);
}

}  // namespace nestvale
