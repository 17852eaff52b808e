#pragma once

#include <cstddef>

#include "engine/ui/Fwd.h"
#include "shell/dialog/LoadingCover.h"

namespace nestvale {

/// The black screen that hides the aviary while another cage loads, with changing remarks and growing dots.
class LoadingBlack final : public LoadingCover {
public:
    static Ref<LoadingBlack> Create(const Ref<GameObject>& uiRoot);

    Ref<ui::Label> loadingLabel;
    Ref<ui::Label> dotLabel;

    void onLoadingBlackHide() { onLoadingHide(); }

private:
    void OnAdded() override;
    void Update() override;

    void ShowNextText();
    void ShowNextDots();

    /// Seconds from one text to the next; drawn anew each time.
    float LABEL_CHANGE_TIME = 4;
    float currontTime = 0;
    std::size_t textIndex = 0;
    float dotCurrTime = 0;
};

}  // namespace nestvale
