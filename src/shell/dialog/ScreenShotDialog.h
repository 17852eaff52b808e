#pragma once

#include <string>

#include "engine/Texture.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Shows the photograph that was just taken of the cage.
class ScreenShotDialog final : public Dialog {
public:
    void setSprite(TexturePtr texture);
    void setOkLabelText(const std::string& text);

private:
    void OnAdded() override;

    Ref<ui::Picture> photo;
    Ref<ui::Button> okButton;
};

}  // namespace nestvale
