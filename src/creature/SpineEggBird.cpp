/*
 * Puts the egg of a skeletal species on screen and opens its dialog when it is touched.
 * InitSpineEgg shows the skeleton before it animates, measures and tints it. The bird controller
 * found on the same game object decides the rest: with one, the egg asks the scene for its height
 * check and answers touches; without one, it is a picture that does neither.
 */
#include "creature/SpineEggBird.h"

#include "animation/SkeletonAsset.h"
#include "creature/Nest.h"
#include "creature/Plumage.h"
#include "engine/Collider.h"
#include "engine/Random.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "util/Constants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr float NEST_DEPTH = 0.8f;
constexpr float COLLIDER_LIFT = 0.2f;

}  // namespace

void SpineEggBird::InitSpineEgg(int eggType, const std::optional<std::vector<std::string>>& colors, bool doAnim) {
    Show(SkeletonAsset::BuiltIn("Eggs/" + std::to_string(eggType), SkeletonAsset::SMALL_SCALE));
    if (doAnim) playerAnim->state.Play("animation", {.speed = Random::Range(0.3f, 1.f)});
    // Runs on a track of its own, so it plays beside the rocking instead of replacing it, and also
    // when `doAnim` is false.
    playerAnim->state.Play("animation2", {.track = 1, .speed = Random::Range(0.3f, 2.f)});

    GameObject& object = GetObject();
    object.AddComponent<BoxCollider>(GetSkeletonSize(), Vec2(0, COLLIDER_LIFT));
    object.SetPosition(Vec3{Nest::RandomX(), Constants::NEST_Y + Random::Range(0.f, NEST_DEPTH), -1});
    birdController = object.GetComponent<BirdController>();
    if (eggType == COLOURED_EGG_TYPE && colors && !colors->empty()) Tint(*colors);
}

void SpineEggBird::Tint(const std::vector<std::string>& colors) {
    std::size_t position = 0;  // counts the slots that are not painted too
    for (skeleton::Skeleton::Slot& slot : playerAnim->skeleton.Slots()) {
        // The texts repeat when there are more slots than texts: with two texts, the slot at
        // position 3 takes text 3 % 2 = 1. An empty list would divide by zero, which is why the
        // caller rules it out.
        const std::string& text = colors[position++ % colors.size()];
        if (slot.data->name.find("color") != std::string::npos) slot.color = Plumage::Quantise(Util::HexToColor(text));
    }
}

void SpineEggBird::Start() {
    if (birdController) GameScene::instance->CheckY(GameScene::instance->allItemsCheckY, true);
}

void SpineEggBird::OnTouchDown(InputData&) {
    if (birdController && Nest::PrepareEggDialog()) DialogManager::GetInstance().ShowSpineEggDialog(this);
}

}  // namespace nestvale
