/*
 * Shows a bird's name, sex and moods in a bubble next to it and pauses the bird's AI meanwhile.
 * InitFriendsBirdDialog fills the bubble, places it and then pauses the bird; Hide resumes it and
 * lets go of the reference, so hiding twice resumes it only once.
 */
#include "screens/social/FriendsBirdDialog.h"

#include "creature/BirdAI.h"
#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "engine/ui/Widgets.h"
#include "screens/PlacePopup.h"

namespace nestvale {
namespace {

/// In the cage's world units.
constexpr float DISTANCE_FROM_BIRD = 1.5f;

// Age is tested first, so a teenage bird gets the same tint whatever its gender.
Color TintOf(const BirdData& bird) {
    if (bird.age == BirdData::teenage) return Color::FromBytes(240, 189, 125);
    return bird.gender == BirdData::male ? Color::FromBytes(107, 218, 255) : Color::FromBytes(255, 69, 173);
}

}  // namespace

void FriendsBirdDialog::InitFriendsBirdDialog(const Ref<BirdAI>& bird) {
    birdAI = bird;
    ShowBird(*bird->GetObject().GetComponent<BirdController>()->birdData);
    StandBeside(bird->GetObject());
    birdAI->pauseAI();
}

void FriendsBirdDialog::Hide() {
    Dialog::Hide();
    if (birdAI) birdAI->resumeAI();
    birdAI = nullptr;
}

void FriendsBirdDialog::ShowBird(const BirdData& bird) {
    // As a float, it keeps the bars' division from being cut to whole numbers: 30 of 40 fills a
    // bar to 0.75.
    const auto most = static_cast<float>(bird.maxValue);
    ui::Find<ui::Label>(*this, "Name")->SetText(bird.name);
    ui::Find<ui::Sprite>(*this, "Sex")->SetSprite(bird.gender == BirdData::male ? "boy" : "girl");
    ui::Find<ui::ProgressBar>(*this, "Happy Bar")->SetValue(bird.happy / most);
    ui::Find<ui::ProgressBar>(*this, "Hunger Bar")->SetValue(bird.hunger / most);
    ui::Find<ui::Sprite>(*this, "Background")->color = TintOf(bird);
}

// The bubble goes towards the middle, with its arrow on the side of the bird. A bird at x = -2
// gets it at -0.5 with the left arrow; one at x = 0 counts as right-hand and gets it at -1.5 with
// the right arrow.
void FriendsBirdDialog::StandBeside(const GameObject& bird) {
    const Vec2 place = bird.GetPosition();
    const bool isOnTheRight = place.x < 0;
    ui::Find(*this, "Left Arrow")->SetActive(isOnTheRight);
    ui::Find(*this, "Right Arrow")->SetActive(!isOnTheRight);
    PlacePopup(GetObject(), place + Vec2(isOnTheRight ? DISTANCE_FROM_BIRD : -DISTANCE_FROM_BIRD, 0));
}

}  // namespace nestvale
