#include "screens/shop/TutorialCards.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "screens/social/GiftContentDialog.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

constexpr float SLIDE_SECONDS = 0.4f;

/// How far a card lies from the first, in widget units. Neighbours are a third of the main camera's width apart, which
/// in the world of the UI camera is one screen.
float GetCardOffset(int index) {
    const Camera& camera = Camera::Main();
    const float itemWidth = camera.ScreenToWorld({Screen::WIDTH / 3, 0}).x - camera.ScreenToWorld({0, 0}).x;
    return static_cast<float>(index) * itemWidth / ui::WORLD_PER_UNIT;
}

}  // namespace

void TutorialCards::OnAdded() {
    ui::Find(*this, "Cards", tutorialObjects);
}

void TutorialCards::Show() {
    Dialog::Show();
    currentCard = 0;
    Tween::StopAll(tutorialObjects);
    tutorialObjects->SetLocalPosition(Vec2(0, 0));
}

void TutorialCards::Hide() {
    Dialog::Hide();
    if (!DataManager::User().hasGiftBox) gameScene()->giftContentDialogScript->Show();
}

void TutorialCards::BeginCards(int count) {
    tutorialObjects->DestroyChildren();
    cardCount = count;
}

Ref<ui::Picture> TutorialCards::AddCard(const std::string& title, const std::string& text) {
    const int index = static_cast<int>(tutorialObjects->GetChildCount());
    const bool isLast = index == cardCount - 1;

    const Ref<GameObject> card = ui::Layout::Instantiate("shop/tutorial_card.xml", tutorialObjects);
    card->name = "Card " + std::to_string(index + 1);
    card->SetLocalPosition(Vec2(GetCardOffset(index), 0));
    ui::Find<ui::Label>(card, "Title")->SetText(title);
    ui::Find<ui::Label>(card, "Description")->SetText(text);

    const auto offer = [&](const char* name, bool isOffered, void (TutorialCards::*action)()) {
        const auto button = ui::Find<ui::Button>(card, name);
        button->SetVisible(isOffered);
        button->onClick += Bind(this, action);
    };
    offer("Left", index > 0, &TutorialCards::MoveLeft);
    offer("Right", !isLast, &TutorialCards::MoveRight);
    offer("Skip", !isLast, &TutorialCards::CloseDialog);
    offer("Finish", isLast, &TutorialCards::CloseDialog);
    return ui::Find<ui::Picture>(card, "Picture");
}

void TutorialCards::MoveTo(int card) {
    // By number rather than by distance, so that a tap during a slide still ends squarely on a card.
    currentCard = std::clamp(card, 0, cardCount - 1);
    Tween::MoveLocalTo(tutorialObjects, {-GetCardOffset(currentCard), 0}, SLIDE_SECONDS);
}

}  // namespace nestvale
