#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"
#include "util/Json.h"

namespace nestvale {

class ItemData;
class ShopItemData;

/// The confirmation over the shop before an item or a theme is bought, or an owned theme is set. The balances follow
/// the server's answer; nothing is charged here.
class ItemBuyDialog final : public Dialog {
public:
    /// The "item_type" that every theme purchase sends.
    static constexpr const char* THEME_ITEM_TYPE = "itemtype";

    /// The position text of a new item: somewhere between the bars of the HUD.
    static std::string GetRandomPosition();

    /// The shop words it "Buy" or "Set".
    Ref<ui::Label> buyLabel;

    /// `image` is the card's picture; null while that is still on its way.
    void InitItemBuy(const std::shared_ptr<ShopItemData>& good, const TexturePtr& image);
    void Hide() override;

private:
    void OnAdded() override;
    void ItemBuy();
    void BuyTheme(const std::shared_ptr<ShopItemData>& theme);
    void BuyItem(const std::shared_ptr<ShopItemData>& good);
    void OnItemBought(const ShopItemData& good, const Json& answer);
    void PlaceItem(const std::shared_ptr<ItemData>& item);

    Ref<ui::Label> title, desc;
    Ref<ui::Picture> itemImage;

    std::shared_ptr<ShopItemData> flingerItemData;
};

}  // namespace nestvale
