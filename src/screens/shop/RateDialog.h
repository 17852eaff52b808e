#pragma once

#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Asks for one to five stars. Five lead to the game's store page, fewer to the support form.
class RateDialog final : public Dialog {
public:
    /// The last level after which the player is asked.
    static constexpr int SHOW_RATE_DIALOG_LEVEL = 8;
    /// How often one installation asks at most.
    static constexpr int DIALOG_MUST_SHOW_COUNT = 4;

    static int GetRateDialogShowedCount();
    static void IncrementShowedCount();
    static void OpenStorePage();

    void Show() override;

private:
    void OnAdded() override;

    void StarClicked(int starIndex) { SetStars(starIndex + 1); }
    void SetStars(int stars);
    void SendRating();
    void NeverAsk();
    void SendState(int state);

    Ref<ui::Button> sendBtn;
    std::vector<Ref<ui::Sprite>> starBtnSprites;
    /// 0 while none is chosen.
    int rateStars = 0;
};

}  // namespace nestvale
