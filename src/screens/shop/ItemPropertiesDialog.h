#pragma once

#include <memory>
#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ItemController;
class ItemData;

/// The popup on an item of the player's cage: it sells, moves and mirrors the item, and resizes a decoration.
class ItemPropertiesDialog final : public Dialog {
public:
    static constexpr float ZOOM_MAX_SCALE = 1.4f;
    static constexpr float ZOOM_MIN_SCALE = 0.6f;
    static constexpr float zoomStep = 0.2f;

    /// The item that was shown last, which the cage switch panel moves.
    static inline std::string userItemId;

    using Dialog::Show;
    void Show(const Ref<ItemController>& itemController);

private:
    void OnAdded() override;
    void SetBgWidth();
    bool IsCollectionItem() const;
    bool IsLastPerch() const;

    void SellItem();
    void ConfirmSale();

    void Move();
    void MoveItemToInventory();
    void InitItemSwitch();

    void FlipItem();
    void ZoomPlusItem() { Zoom(zoomStep); }
    void ZoomMinusItem() { Zoom(-zoomStep); }
    void Zoom(float step);

    Ref<ui::Widget> sellContainer, zoomContainer;
    Ref<ui::Stack> buttonsTable;

    Ref<ItemController> item;
    std::shared_ptr<ItemData> itemData;
};

}  // namespace nestvale
