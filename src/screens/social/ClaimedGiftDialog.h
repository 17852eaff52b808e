#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdData;
struct GiftData;
class ItemData;

/// Shows what was inside a gift. Coins and feathers fly up when it closes.
class ClaimedGiftDialog final : public Dialog {
public:
    /// After Show. `item` and `bird` are null unless the gift held one.
    void InitClaimedGiftDialog(const std::shared_ptr<GiftData>& gift, const std::shared_ptr<ItemData>& item,
                               const std::shared_ptr<BirdData>& bird, bool addToInventory);
    void Hide() override;

private:
    void OnAdded() override;
    // Each shows the picture and returns the name.
    std::string ShowItem(const ItemData& item);
    std::string ShowBird(const BirdData& bird);
    std::string ShowMoney();

    Ref<ui::Picture> picTex;
    Ref<ui::Label> description, inventoryDescription;
    std::shared_ptr<GiftData> giftData;
    /// The kind of CoinPrefab that is still to fly.
    std::optional<int> type;
};

}  // namespace nestvale
