/*
 * Prepares the offer of one shop bird and carries the purchase through to the cage. InitBirdBuy
 * fills the widgets and picks a sex. BirdBuy closes the box, puts up the loading screen and sends
 * the choice. OnBirdBought reads the new bird from the answer, counts it for the goals and closes
 * the shop. PlaceBird comes last, after a download if the bird's textures are not at hand, and
 * hides the loading screen.
 */
#include "screens/breeding/BirdBuyDialog.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/ShopBirdData.h"
#include "engine/ui/Widgets.h"
#include "loader/DataLoader.h"
#include "rules/GoalManager.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

int Opposite(int gender) {
    return gender == BirdBuyDialog::FEMALE ? BirdBuyDialog::MALE : BirdBuyDialog::FEMALE;
}

void CountForGoals(const BirdData& bird) {
    GoalManager& goals = GoalManager::getInstance();
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE, bird.price, Util::ParseInt(bird.specie));
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE, bird.price, Util::ParseInt(bird.birdId));
    goals.SpendCoin(bird.price);
}

}  // namespace

void BirdBuyDialog::OnAdded() {
    ui::Find(*this, "Gender", genderLabel);
    ui::Find(*this, "Name", inputValue);
    ui::Find(*this, "Picture", birdImage);
    ui::Find(*this, "Price/Icon", priceImage);
    ui::Find(*this, "Price/Caption", birdPrice);
    ui::Find(*this, "Male", maleBtn);
    ui::Find(*this, "Female", femaleBtn);
    maleBtn->onClick += Bind(this, &BirdBuyDialog::onMaleChange);
    femaleBtn->onClick += Bind(this, &BirdBuyDialog::onFemaleChange);
    ui::Find<ui::Button>(*this, "Refresh")->onClick += Bind(this, &BirdBuyDialog::OnRefresh);
    ui::Find<ui::Button>(*this, "Cancel")->onClick += Bind(this, &BirdBuyDialog::Hide);
    ui::Find<ui::Button>(*this, "Buy")->onClick += Bind(this, &BirdBuyDialog::BirdBuy);
}

void BirdBuyDialog::InitBirdBuy(const std::shared_ptr<ShopBirdData>& good, const TexturePtr& image) {
    flingerItemData = good;
    DownloadedPicture::Show(*birdImage, good->Url, good->Path);
    // Has to follow Show, which sets the texture to what is loaded already or to null and would
    // wipe out the card's picture.
    if (image) birdImage->texture = image;
    // Price only selects the icon: above 0 means coins, otherwise feathers. The number shown is
    // SalePrice().
    SetMoney(good->Price > 0 ? COIN_IMG : FEATHER_IMG, good->SalePrice());
    genderLabel->SetText(StringsConstants::GENDER + ":");
    // GetGenderToOffer reads isFirstTime, so the flag is cleared only afterwards.
    SetCurrentGender(GetGenderToOffer());
    gameScene()->callSyncCage();
    isFirstTime = false;
}

void BirdBuyDialog::Hide() {
    gameScene()->ShopDialogScript->EnableShopTouches();
    Dialog::Hide();
}

void BirdBuyDialog::SetMoney(const char* moneyImage, int price) {
    priceImage->SetSprite(moneyImage);
    birdPrice->SetText(std::to_string(price));
}

/// A mate for a lone bird; otherwise the two sexes take turns.
int BirdBuyDialog::GetGenderToOffer() const {
    const Records<BirdData>& birds = DataManager::User().cageData->birdDataList;
    if (birds.size() == 1) return Opposite(birds.front()->gender);
    // With no bird or several, the first opening offers currentGender as it stands, say MALE. The
    // next offers FEMALE if the player left that alone, or MALE again if they switched to FEMALE.
    return isFirstTime ? currentGender : Opposite(currentGender);
}

void BirdBuyDialog::SetCurrentGender(int gender) {
    currentGender = gender;
    maleBtn->SetSprite(gender == MALE ? "gender_male_down" : "gender_male_up");
    femaleBtn->SetSprite(gender == MALE ? "gender_female_up" : "gender_female_down");
    // Setting the sex replaces a name already typed, even when the sex is the same as before.
    SetNameRandom();
}

void BirdBuyDialog::SetNameRandom() {
    inputValue->SetText(LocalizationManager::instance->GetbirdeNameByGender(currentGender));
}

void BirdBuyDialog::BirdBuy() {
    Hide();
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().BuyBirdAsync(
        DataManager::User().id, flingerItemData->BirdId, inputValue->GetText(), GetCurrentGender(), BirdData::teenage,
        Global::sizeString, Global::animQualityString, /*inventory=*/0, NewRequest(this, &BirdBuyDialog::OnBirdBought));
}

void BirdBuyDialog::OnBirdBought(const Json& answer) {
    try {
        // A missing key makes at() throw, which the catch below turns into an alert.
        const auto bird = std::make_shared<BirdData>(answer.at("parrot"));
        DataManager& data = DataManager::GetInstanse();
        // Marked before PlaceBird, so the scene receives the bird with the flag already set.
        if (data.GetUserCurCage()->themeId == Constants::VALENTINE_THEME_ID && bird->isSwimmingBirdSpecie()) {
            bird->swimFlag = true;
        }
        CountForGoals(*bird);
        gameScene()->ShopDialogScript->Hide();

        // The answer's resources are read only past this line, so a bird whose textures are at
        // hand needs none there. The loading screen stays up until PlaceBird runs.
        if (bird->fromEmbed || data.birdsTextureList.contains(bird->birdId)) return PlaceBird(bird);
        DataLoader::getInstance().DownloadBirdResources(answer.at("resources"),
                                                        Bind(this, [this, bird] { PlaceBird(bird); }));
    } catch (const std::exception& failure) {
        ReportFailureWithAlert(failure);
    }
}

void BirdBuyDialog::PlaceBird(const std::shared_ptr<BirdData>& bird) {
    gameScene()->AddBirdByData(bird);
    gameScene()->AddBird(bird);
    DialogManager::GetInstance().HideLoadingScreen();
}

}  // namespace nestvale
