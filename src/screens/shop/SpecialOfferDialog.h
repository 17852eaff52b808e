#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/RewardData.h"
#include "server/OutboxAmounts.h"
#include "server/RequestObject.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class SpecialRewardIIem;
struct OfferData;

/// Presents the current special offer and sells it for feathers: coins, feathers, a theme and a bird, sometimes with a
/// new feature of the game. It is built once; without an offer or its reward it stays empty and sells nothing.
class SpecialOfferDialog final : public Dialog {
public:
    /// Removes the rows of the bundle.
    void ClearOfferView();

private:
    void OnAdded() override;
    void Start() override;
    void ShowPrices();
    void AddRows();
    void ShowFeature();

    void BuyOffer();
    void PurchaseCompleted(int price);
    static void SendTheGoods(const std::vector<Request>& goods);
    void OnRefused(const OutboxAmounts& carried);
    void HandOutRows(bool areGoods);
    void HandOut(RewardData::RewardType type);
    void AddTheme(const std::string& themeId);
    void AddCreature(const std::string& birdId);

    std::shared_ptr<OfferData> offer;
    std::shared_ptr<RewardData> rewardData;
    std::vector<Ref<SpecialRewardIIem>> specialRewardIIemList;
};

}  // namespace nestvale
