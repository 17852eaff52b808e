#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// The lab's pulsing notice of a running special breed, with the time left.
class SpecialBreedTimer final : public Component {
public:
    void StartGlow(const std::string& specieName);
    void SetTime(const std::string& time);

private:
    void OnAdded() override;
    void Update() override;

    Ref<ui::Label> timerLbl, text;
    Hsv textColor;
    bool startGlow = false;
    bool up = false;
};

}  // namespace nestvale
