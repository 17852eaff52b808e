#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"
#include "util/Json.h"

namespace nestvale {

class BirdData;
struct GiftData;
class ItemData;
struct OptimalData;
class Timer;

/// One received gift: waiting, ready to be claimed, or expired. GiftItemClaim.cpp holds what follows a claim.
class GiftItem final : public Component {
public:
    /// In feathers.
    static constexpr int instantClaimPrice = 1;

    /// "1h 0m 5s ", "4m 59s " or "59s".
    static std::string FormatClaimTime(int seconds);

    std::shared_ptr<GiftData> curGiftData;

    void InitGiftItem(std::shared_ptr<GiftData> gift, int index);
    /// Hides the instant claim of a gift of coins.
    void InitGiftGromClubView();
    /// Shows the state that the gift is in now.
    void Refresh();

private:
    static constexpr int giftTexturesCount = 5;

    void OnAdded() override;
    void OnDestroy() override;
    void Tick();
    void StopTimer();
    void ShowMessage();
    void Link();

    void InstantClaim();
    void Claim(int feathers);
    void OnOpened(const Json& answer, bool toInventory);
    void TakeItem(const std::shared_ptr<ItemData>& item);
    void TakeBird(const std::shared_ptr<BirdData>& bird, bool toInventory);
    /// Destroys this row.
    void Finish(const std::shared_ptr<ItemData>& item, const std::shared_ptr<BirdData>& bird, bool toInventory);
    void OnBirdResources(const Json& answer);
    void OfferSale(const OptimalData& bird);
    void SellGift(int price);
    void OnSold(int price);

    Ref<ui::Button> claimBtn, instantClaimBtn;
    Ref<GameObject> countdown, expireLbl;
    Ref<ui::Label> timeLbl;
    /// Runs while the gift waits.
    std::shared_ptr<Timer> timer;
    /// 1 when the sale follows an instant claim.
    int claimEarly = 0;
};

}  // namespace nestvale
