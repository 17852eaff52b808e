/*
 * Drives the changing remarks and the dots with two independent timers in Update. Each timer is
 * checked before the frame's time is added, and the method that shows the next text or dots sets
 * it back to zero.
 */
#include "shell/dialog/LoadingBlack.h"

#include <array>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/Widgets.h"

namespace nestvale {

namespace {

constexpr float MIN_TIME = 2;
constexpr float MAX_TIME = 8;
constexpr float DOT_ANIM_TIME = 0.5f;
// Has to equal what ShowNextDots builds from three steps of " .", or the row would grow without
// end.
constexpr std::string_view ALL_DOTS = " . . .";

constexpr std::array LOADING_TEXTS = {
    "Waking up the birds ",         "Disinfecting the cages", "Cleaning after a party",
    "Making birds beautiful",       "Applying some make up",  "Bringing birds back to shape",
    "Bringing birds back to cages", "Dusting off birds",      "Shopping for bird items",
};

}  // namespace

Ref<LoadingBlack> LoadingBlack::Create(const Ref<GameObject>& uiRoot) {
    return Instantiate("shell/loading_black.xml", uiRoot)->AddComponent<LoadingBlack>();
}

void LoadingBlack::OnAdded() {
    ui::Find(*this, "Loading Label", loadingLabel);
    ui::Find(*this, "Dots", dotLabel);
}

void LoadingBlack::Update() {
    // The layout's own text stands for the first 4 seconds; after that each remark stays for a
    // random 2 to 8.
    if (currontTime >= LABEL_CHANGE_TIME) ShowNextText();
    currontTime += Clock::DeltaTime();
    if (dotCurrTime >= DOT_ANIM_TIME) ShowNextDots();
    dotCurrTime += Clock::DeltaTime();
}

void LoadingBlack::ShowNextText() {
    currontTime = 0;
    loadingLabel->SetText(LOADING_TEXTS.at(textIndex));
    // The remarks come in their listed order, and the ninth is followed by the first again.
    textIndex = (textIndex + 1) % LOADING_TEXTS.size();
    LABEL_CHANGE_TIME = Random::Range(MIN_TIME, MAX_TIME);
}

void LoadingBlack::ShowNextDots() {
    dotCurrTime = 0;
    // The label runs through " .", " . .", " . . ." and empty, one step about every half second.
    dotLabel->SetText(dotLabel->GetText() == ALL_DOTS ? "" : dotLabel->GetText() + " .");
}

}  // namespace nestvale
