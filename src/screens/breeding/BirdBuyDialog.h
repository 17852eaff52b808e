#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"
#include "util/Json.h"

namespace nestvale {

class BirdData;
class ShopBirdData;

/// The confirmation over the shop in which the player chooses a new bird's sex and name. The bird arrives as a teen.
/// The balances follow the server's answer; nothing is charged here.
class BirdBuyDialog final : public Dialog {
public:
    static constexpr int FEMALE = 0;
    static constexpr int MALE = 1;
    static constexpr const char* COIN_IMG = "coin";
    static constexpr const char* FEATHER_IMG = "feather";

    /// The sex that was offered or chosen last.
    static inline int currentGender = MALE;

    /// `image` is the card's picture; null while that is still on its way.
    void InitBirdBuy(const std::shared_ptr<ShopBirdData>& good, const TexturePtr& image);
    void Hide() override;
    static int GetCurrentGender() { return currentGender; }

private:
    void OnAdded() override;
    void SetMoney(const char* moneyImage, int price);
    int GetGenderToOffer() const;
    void SetCurrentGender(int gender);
    void onMaleChange() { SetCurrentGender(MALE); }
    void onFemaleChange() { SetCurrentGender(FEMALE); }
    void OnRefresh() { SetNameRandom(); }
    void SetNameRandom();

    void BirdBuy();
    void OnBirdBought(const Json& answer);
    void PlaceBird(const std::shared_ptr<BirdData>& bird);

    Ref<ui::Label> genderLabel, birdPrice;
    Ref<ui::TextInput> inputValue;
    Ref<ui::Sprite> priceImage;
    Ref<ui::Picture> birdImage;
    Ref<ui::Button> maleBtn, femaleBtn;

    std::shared_ptr<ShopBirdData> flingerItemData;
    bool isFirstTime = true;
};

}  // namespace nestvale
