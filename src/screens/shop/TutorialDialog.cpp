/*
 * Builds five cards from a fixed table through BeginCards and AddCard, and plays the goal button's
 * animation when a dialog opened with Show(true) is hidden.
 */
#include "screens/shop/TutorialDialog.h"

#include <array>
#include <utility>

#include "engine/Resources.h"
#include "engine/ui/Picture.h"
#include "shell/GameScene.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

struct Card {
    const std::string& title;
    const std::string& text;
    const char* picture;
};

// The size is the same itemsCount that goes to BeginCards, so index 4 counts as the last card and
// gets the Finish button.
const std::array<Card, TutorialDialog::itemsCount> CARDS{{
    {StringsConstants::welcome_to, StringsConstants::tutorial_1, "tutorial/welcome"},
    {StringsConstants::shop, StringsConstants::tutorial_2, "tutorial/shop"},
    {StringsConstants::customize, StringsConstants::tutorial_3, "tutorial/customize"},
    {StringsConstants::tikle, StringsConstants::tutorial_4, "tutorial/tickle"},
    {StringsConstants::create_a_family, StringsConstants::tutorial_5, "tutorial/family"},
}};

}  // namespace

void TutorialDialog::Start() {
    BeginCards(itemsCount);
    for (const Card& card : CARDS) AddCard(card.title, card.text)->texture = Resources::LoadTexture(card.picture);
}

void TutorialDialog::Show(bool firstTime) {
    Show();
    isFirstTime = firstTime;
}

void TutorialDialog::Hide() {
    TutorialCards::Hide();
    // Reading the flag also clears it, so hiding again after a plain Show() does not repeat the
    // animation.
    if (std::exchange(isFirstTime, false)) gameScene()->AnimateGoalBtn();
}

}  // namespace nestvale
