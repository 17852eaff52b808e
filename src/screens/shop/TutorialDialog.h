#pragma once

#include "screens/shop/TutorialCards.h"

namespace nestvale {

/// The built-in introduction, shown on a first run and from the settings.
class TutorialDialog final : public TutorialCards {
public:
    static constexpr int itemsCount = 5;

    using TutorialCards::Show;
    /// On a first run, the HUD's goal button makes its entry afterwards.
    void Show(bool firstTime);
    void Hide() override;

private:
    void Start() override;

    bool isFirstTime = false;
};

}  // namespace nestvale
