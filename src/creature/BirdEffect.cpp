/*
 * Builds an effect in two levels below the bird: a holder that carries the scale, the position and
 * the BirdEffect, and under it an object with the skeleton player. Showing and hiding find the
 * holder by its name and switch the player's object, so the component can still be found while its
 * effect is off. Fire loops and can toggle the bird at the end of a pass. Snow plays once, and its
 * end starts a routine that waits and queues it again.
 */
#include "creature/BirdEffect.h"

#include "animation/SkeletonAsset.h"
#include "creature/SpineBird.h"
#include "engine/Random.h"

namespace nestvale {
namespace {

using skeleton::SkeletonPlayer;

constexpr const char* HOLDER_NAME = "Fire";
constexpr const char* TYPE_FIRE = "fire";
constexpr const char* TYPE_XMAS = "xmas";

constexpr int CAGE_SORTING_ORDER = 3;
constexpr int PREVIEW_SORTING_ORDER = 4;
constexpr float JUST_IN_FRONT = -0.01f;
constexpr float PREVIEW_FIRE_Y = -0.35f;
constexpr float PREVIEW_SNOW_Y = -0.9f;
constexpr float LATER_SNOW_DELAY = 5;

float FirstDelay() {
    return Random::Range(0.1f, 2.f);
}

// Skips outlines whose diagonal is below 1e-5, because the result is used as a divisor when the
// effect is scaled. Without a usable outline, the size stored in the skeleton's data is taken.
Vec2 GetBoundingBoxSize(const skeleton::Skeleton& skeleton) {
    constexpr float NEXT_TO_NOTHING = 1e-5f;
    for (const std::vector<Vec2>& box : skeleton.BoundingBoxes(SpineBird::boundingBoxSlotName)) {
        if (const Vec2 size = Rect::Around(box).Size(); Length(size) >= NEXT_TO_NOTHING) return size;
    }
    return skeleton.GetData().size;
}

Ref<BirdEffect> FindEffect(const GameObject& bird) {
    const Ref<GameObject> holder = bird.FindChild(HOLDER_NAME);
    return holder ? holder->GetComponent<BirdEffect>() : nullptr;
}

}  // namespace

BirdEffect::BirdEffect(Ref<SkeletonPlayer> effect, Ref<SkeletonPlayer> bird)
    : effect(std::move(effect)), bird(std::move(bird)) {}

void BirdEffect::InitFireEffect(GameObject& bird, int eggType, Rect area, bool showInUI) {
    const bool isFire = eggType == SpineBird::TYPE_FIRE;
    if (!isFire && eggType != SpineBird::TYPE_XMAS) return;
    const std::string type = isFire ? TYPE_FIRE : TYPE_XMAS;
    const SkeletonAsset asset = SkeletonAsset::BuiltIn("effects/" + type);

    const Ref<GameObject> holder = GameObject::Create(HOLDER_NAME, bird);
    const Ref<SkeletonPlayer> player =
        GameObject::Create(type, holder)->AddComponent<SkeletonPlayer>(asset.data, asset.page);
    player->sortingOrder = showInUI ? PREVIEW_SORTING_ORDER : CAGE_SORTING_ORDER;
    // The axes are stretched independently: an area of 3 by 2 over an effect box of 1.5 by 4 gives
    // a scale of 2 and 0.5.
    holder->SetLocalScale(area.Size() / GetBoundingBoxSize(player->skeleton));
    // A preview ignores where the area lies and uses a fixed height. In the cage the effect stands
    // on the area's lower edge, moved slightly in z.
    holder->SetLocalPosition(showInUI ? Vec3(0, isFire ? PREVIEW_FIRE_Y : PREVIEW_SNOW_Y, 0)
                                      : Vec3(area.Center().x, area.Bottom(), JUST_IN_FRONT));

    const Ref<BirdEffect> effect = holder->AddComponent<BirdEffect>(player, bird.GetComponent<SkeletonPlayer>());
    if (isFire) {
        effect->Burn(showInUI);
    } else {
        effect->Snow();
    }
}

void BirdEffect::showFire(const GameObject& bird) {
    if (const Ref<BirdEffect> found = FindEffect(bird)) found->effect->GetObject().SetActive(true);
}

void BirdEffect::hideFire(const GameObject& bird) {
    const Ref<BirdEffect> found = FindEffect(bird);
    if (!found) return;
    found->effect->GetObject().SetActive(false);
    found->bird->isShown = true;  // no blaze would bring it back
}

void BirdEffect::Burn(bool showInUI) {
    QueueAnimation(FirstDelay(), true);
    // The first completed pass hides the bird and the second brings it back. A preview never gets
    // this handler, so its bird stays visible.
    if (!showInUI) effect->state.onComplete += Bind(this, [this] { bird->isShown = !bird->isShown; });
}

void BirdEffect::Snow() {
    QueueAnimation(FirstDelay(), false);
    // The handler is added once, while PlayAnim merely queues another single play. Adding it there
    // as well would start more waits with every round.
    effect->state.onComplete += Bind(this, [this] { StartRoutine(PlayAnim()); });
}

Routine BirdEffect::PlayAnim() {
    co_yield Wait::Seconds(Random::Range(10.f, 25.f));
    QueueAnimation(LATER_SNOW_DELAY, false);
}

void BirdEffect::QueueAnimation(float delay, bool loop) {
    effect->state.Queue("animation", delay, {.loop = loop, .speed = Random::Range(0.8f, 1.2f)});
}

}  // namespace nestvale
