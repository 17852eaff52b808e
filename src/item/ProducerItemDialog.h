#pragma once

#include <memory>
#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ProducerItem;
class Timer;

/// The bubble above a producer that counts down to its reward.
class ProducerItemDialog final : public Dialog {
public:
    using Dialog::Show;
    void Show(const Ref<ProducerItem>& item);
    void Hide() override;

    /// "1h 0m 5s", "2m 3s", "45s" or, for 0, nothing. It also narrows the bubble to suit the text.
    std::string SecondsToFormattedTime(int time);

private:
    void OnAdded() override;
    void OnDestroy() override { StopCountdown(); }
    void PlaceAbove(const ProducerItem& item);
    void StopCountdown();

    Ref<ui::Widget> background;
    Ref<ui::Label> timerLbl;
    /// The bubble's width as laid out, and what it loses with each unit that the text drops.
    float defaultSize = 0;
    float delta = 0;
    std::shared_ptr<Timer> claimTimer;
};

}  // namespace nestvale
