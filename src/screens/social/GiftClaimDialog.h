#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct OptimalData;

/// Offers to sell a gift bird that fits neither the cage nor the inventory. DialogManager fills and shows it.
class GiftClaimDialog final : public Dialog {
public:
    /// `buyBtn` is the one that sells.
    Ref<ui::Button> buyBtn, cancelBtn;

    /// Without a title there is no ribbon.
    void setTitle(const std::string& text);
    void setDescription(const std::string& text);
    void setSellPrice(const std::string& price);
    void SetImage(const OptimalData& bird);

    void Show() override;
    void Hide() override;

private:
    void OnAdded() override;

    Ref<ui::Picture> itemImage;
};

}  // namespace nestvale
