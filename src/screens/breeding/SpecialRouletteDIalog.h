#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Announces that the player has won the special wheel. The lab goes on when it hides.
class SpecialRouletteDIalog final : public Dialog {
public:
    static constexpr const char* SPECIAL_IMAGE = "specialImage";
    static constexpr const char* SPECIAL_IMAGE_FIRE = "specialImageFire";
    static constexpr const char* SPECIAL_IMAGE_WINTER = "specialWinter";

    void Init(const std::string& descStr, const std::string& titleStr, const std::string& imageName);

private:
    void OnAdded() override;

    Ref<ui::Label> title, desc;
    Ref<ui::Sprite> image;
};

}  // namespace nestvale
