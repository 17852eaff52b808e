/*
 * Shows the time left beside a notice whose color pulses between white and full saturation. The
 * pulse waits for StartGlow; SetTime works without it.
 */
#include "screens/breeding/SpecialBreedTimer.h"

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {
namespace {

/// Saturation per frame.
constexpr float GLOW_SPEED = 0.07f;

}  // namespace

void SpecialBreedTimer::OnAdded() {
    ui::Find(*this, "Time", timerLbl);
    ui::Find(*this, "Text", text);
}

void SpecialBreedTimer::StartGlow(const std::string& specieName) {
    startGlow = true;
    text->SetText(
        Util::Substitute(StringsConstants::SPECIAL_BREED_TIMER, DataManager::Config().SpecialRouletteName, specieName));
    textColor = {1, 1, 1, 1};
    text->color = Color::FromHsv(textColor);
}

void SpecialBreedTimer::SetTime(const std::string& time) {
    timerLbl->SetText(time);
}

void SpecialBreedTimer::Update() {
    if (!startGlow) return;
    textColor.s += up ? GLOW_SPEED : -GLOW_SPEED;
    // Turns the pulse around at either end. Falling from 1, fourteen steps of 0.07 lead to 0.02
    // and the fifteenth passes 0, so up becomes true and the next frame climbs.
    up = up ? textColor.s < 1 : textColor.s <= 0;
    text->color = Color::FromHsv(textColor);
}

}  // namespace nestvale
