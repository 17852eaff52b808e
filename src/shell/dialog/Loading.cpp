/*
 * Creates the veil from its layout, closed at first, and turns its spinner each frame.
 */
#include "shell/dialog/Loading.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/ui/Widgets.h"

namespace nestvale {

namespace {

constexpr float SPINNER_DEGREES_PER_SECOND = -300;

}  // namespace

Ref<Loading> Loading::Create(const Ref<GameObject>& uiRoot) {
    return Instantiate("shell/loading.xml", uiRoot)->AddComponent<Loading>();
}

void Loading::OnAdded() {
    ui::Find(*this, "Loading Label", loadingLabel);
    ui::Find(*this, "Spinner", spinner);
}

void Loading::Update() {
    // A frame of 0.02 s turns it by -6 degrees. The remainder keeps the angle within one turn, so
    // it loses no precision over time.
    spinner->SetRotation(std::fmod(spinner->GetRotation() + SPINNER_DEGREES_PER_SECOND * Clock::DeltaTime(), 360.0f));
}

}  // namespace nestvale
