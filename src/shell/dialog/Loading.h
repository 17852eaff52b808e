#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/LoadingCover.h"

namespace nestvale {

/// The veil with a spinner that lies over the aviary while a call to the server is under way.
class Loading final : public LoadingCover {
public:
    static Ref<Loading> Create(const Ref<GameObject>& uiRoot);

    Ref<ui::Label> loadingLabel;

private:
    void OnAdded() override;
    void Update() override;

    Ref<GameObject> spinner;
};

}  // namespace nestvale
