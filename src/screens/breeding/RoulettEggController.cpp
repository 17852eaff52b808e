/*
 * Puts an egg on its band, sizes it by the band's segments and lets a tap describe it. Load sets
 * the picture and the text, Place jumps to a position and MoveTo glides there. The text waits in
 * the about label until a tap hands it to the scene together with the egg.
 */
#include "screens/breeding/RoulettEggController.h"

#include <algorithm>

#include "creature/OptimalSpineManager.h"
#include "creature/SpineEggBird.h"
#include "engine/Collider.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/EggTypesDialog.h"
#include "screens/breeding/LabPictures.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

constexpr float SCALE_RATIO = 5;
constexpr float MIN_SCALE = 0.55f;
constexpr float MAX_SCALE = 0.8f;
constexpr float MOVE_SECONDS = 0.5f;

}  // namespace

void RoulettEggController::OnAdded() {
    ui::Find(*this, "Picture", picture);
    ui::Find(*this, "About", about);
    const Ref<ui::Button> button = GetObject().GetComponent<ui::Button>();
    button->onClick += Bind(this, [this] { GameScene::instance->ShowRouletteEggDialog(*about, GetObject()); });
    // The bubble knows an egg by its round collider.
    GetObject().AddComponent<CircleCollider>(button->GetHeight() / 2);
}

void RoulettEggController::Load(int eggType, const EggColors& colors) {
    LabPictures::Clear(picture);
    OptimalSpineManager::GetInstance().LoadRouletteEgg(eggType, picture, colors);
    about->SetText(EggTypesDialog::Describe(eggType));
}

void RoulettEggController::Place(Vec2 position, int segmentCount) {
    // A glide still running from MoveTo would otherwise pull the egg away from its new position.
    Tween::StopAll(GetObject());
    GetObject().SetLocalPosition(position);
    adjustEggsScale(segmentCount);
}

void RoulettEggController::MoveTo(Vec2 position, int segmentCount, Action onArrival) {
    Tween::MoveLocalTo(GetObject(), position, MOVE_SECONDS).With(Ease::InOutSine).OnComplete(std::move(onArrival));
    // Size and visibility change at once, while the position takes half a second to follow.
    adjustEggsScale(segmentCount);
}

// The scale is a fifth of the segment count, kept within 0.55 and 0.8: 2 segments give 0.4, raised
// to 0.55; 3 give 0.6; 5 give 1, cut to 0.8.
void RoulettEggController::adjustEggsScale(int segmentCount) {
    GetObject().SetActive(segmentCount > 0);
    GetObject().SetLocalScale(std::clamp(static_cast<float>(segmentCount) / SCALE_RATIO, MIN_SCALE, MAX_SCALE));
}

}  // namespace nestvale
