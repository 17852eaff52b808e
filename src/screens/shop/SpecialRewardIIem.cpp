/*
 * Fills one row of an offer's bundle: a currency sprite with its amount, or a downloaded picture
 * with a name. SpecialOfferDialog adds a row for each part that the bundle has, calls Init on it
 * and hides the plus of the last one.
 */
#include "screens/shop/SpecialRewardIIem.h"

#include "engine/ui/Widgets.h"
#include "screens/DownloadedPicture.h"
#include "shell/texts/LocalizationManager.h"
#include "util/Constants.h"

namespace nestvale {

namespace {

/// The name in the player's language, where the texts have one.
std::string Localized(const std::string& localized, const std::string& name) {
    return localized.empty() ? name : localized;
}

}  // namespace

void SpecialRewardIIem::Init(const RewardData& rewardData, RewardData::RewardType type) {
    // Kept for the purchase, when HandOutRows reads it to tell what each row hands out.
    rewardType = type;
    switch (type) {
        case RewardData::type_coin: return ShowAmount(COIN, rewardData.CoinAmount);
        case RewardData::type_feather: return ShowAmount(FEATHER, rewardData.FeatherAmount);
        case RewardData::type_creature:
            // The id names the picture file: creature 7 gives 7.png, while themes use .jpg.
            return ShowGood(Localized(LocalizationManager::instance->GetBirdTitleById(rewardData.CreatureId),
                                      rewardData.CreatureName),
                            Constants::SHOP_BIRDS_URL() + rewardData.CreatureId + ".png", Constants::SHOP_BIRD_PATH());
        case RewardData::type_theme:
            return ShowGood(
                Localized(LocalizationManager::instance->GetThemeNameById(rewardData.ThemeId), rewardData.ThemeName),
                Constants::SHOP_BACKGROUNDS_URL() + rewardData.ThemeId + ".jpg", Constants::SHOP_BACKGROUND_PATH());
    }
}

void SpecialRewardIIem::HidePlus() {
    // The plus joins a row to the next, so three rows keep two.
    ui::Find(*this, "Plus")->SetActive(false);
}

void SpecialRewardIIem::ShowAmount(const char* sprite, const std::string& amount) {
    ui::Find<ui::Sprite>(*this, "Currency")->SetSprite(sprite);
    // The amount is shown as the text it is stored as, without parsing.
    ui::Find<ui::Label>(*this, "Name")->SetText(amount);
}

void SpecialRewardIIem::ShowGood(const std::string& name, const std::string& url, const std::string& folder) {
    DownloadedPicture::Show(*ui::Find<ui::Picture>(*this, "Picture"), url, folder);
    ui::Find<ui::Label>(*this, "Name")->SetText(name);
}

}  // namespace nestvale
