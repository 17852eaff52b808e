#pragma once

#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The list of the news, one NewsItem each. Opening it marks them as read.
class NewsDialog final : public Dialog {
public:
    void Show() override;

private:
    void OnAdded() override;

    Ref<GameObject> gridView;
};

}  // namespace nestvale
