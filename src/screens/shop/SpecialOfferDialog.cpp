#include "screens/shop/SpecialOfferDialog.h"

#include "data/BirdData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/OfferData.h"
#include "data/ShopItemData.h"
#include "engine/Random.h"
#include "engine/ui/Widgets.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "rules/InventoryManager.h"
#include "rules/ShopDataManager.h"
#include "rules/SpecialOfferManager.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/ItemBuyDialog.h"
#include "screens/shop/SpecialRewardIIem.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

constexpr const char* ABSENT = "0";

/// The parts that a bundle may have, in the order of their rows.
constexpr std::pair<RewardData::RewardType, std::string RewardData::*> BUNDLE[] = {
    {RewardData::type_coin, &RewardData::CoinAmount},
    {RewardData::type_feather, &RewardData::FeatherAmount},
    {RewardData::type_theme, &RewardData::ThemeId},
    {RewardData::type_creature, &RewardData::CreatureId},
};

/// What the take changes on the server: the bundle's coins and feathers, less the price.
OutboxAmounts CarriedByTheTake(const RewardData& reward, int price) {
    OutboxAmounts carried{};
    carried[MONEY_AMOUNT] = Util::ParseInt(reward.CoinAmount);
    carried[FEATHER_AMOUNT] = Util::ParseInt(reward.FeatherAmount) - price;
    return carried;
}

int GetPercentOff(const RewardData& reward) {
    const double full = Util::ParseDouble(reward.Price);
    return full == 0 ? 0 : static_cast<int>((full - Util::ParseDouble(reward.DiscountPrice)) * 100 / full);
}

void OnThemeGranted(const std::string& themeId) {
    const auto theme = ShopDataManager::GetInstance().GetItemById(themeId);
    if (theme && theme->IsTheme()) theme->HasItem = true;
}

void OnCreatureGranted(const Json& answer) {
    const auto bird = std::make_shared<BirdData>(answer.at("parrot"));
    if (DataManager::GetInstanse().GetUserCurCage()->themeId == Constants::VALENTINE_THEME_ID &&
        bird->isSwimmingBirdSpecie()) {
        bird->swimFlag = true;
    }
    GoalManager& goals = GoalManager::getInstance();
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE, bird->price, Util::ParseInt(bird->specie));
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE, bird->price, Util::ParseInt(bird->birdId));
    DialogManager::GetInstance().HideLoadingScreen();
    InventoryManager::GetInstance().addCreatureDataToInventory(bird);
}

}  // namespace

void SpecialOfferDialog::OnAdded() {
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &SpecialOfferDialog::Hide);
    ui::Find<ui::Button>(*this, "Buy")->onClick += Bind(this, &SpecialOfferDialog::BuyOffer);
}

void SpecialOfferDialog::Start() {
    offer = SpecialOfferManager::GetInstance().currOfferData;
    if (!offer || !offer->rewardData) return;
    rewardData = offer->rewardData;

    ui::Find<ui::Label>(*this, "Title")->SetText(offer->Name);
    ui::Find<ui::Label>(*this, "Description")->SetText(offer->Description);
    ShowPrices();
    AddRows();
    if (!rewardData->Feature.empty()) ShowFeature();
}

void SpecialOfferDialog::ShowPrices() {
    ui::Find(*this, "Prices")->SetActive(true);
    ui::Find<ui::Label>(*this, "Price/Caption")->SetText(rewardData->Price);
    ui::Find<ui::Label>(*this, "DiscountPrice/Caption")->SetText(rewardData->DiscountPrice);
    ui::Find<ui::Label>(*this, "Percent")
        ->SetText(Util::Substitute(StringsConstants::OFFER_PERCENT_OFF, GetPercentOff(*rewardData)));
}

void SpecialOfferDialog::AddRows() {
    const Ref<GameObject> table = ui::Find(*this, "Bundle");
    for (const auto& [type, part] : BUNDLE) {
        if ((*rewardData).*part == ABSENT) continue;
        const auto row = ui::Layout::Instantiate("shop/offer_reward.xml", table)->AddComponent<SpecialRewardIIem>();
        row->Init(*rewardData, type);
        specialRewardIIemList.push_back(row);
    }
    if (!specialRewardIIemList.empty()) specialRewardIIemList.back()->HidePlus();
}

void SpecialOfferDialog::ClearOfferView() {
    ui::Find(*this, "Bundle")->DestroyChildren();
    specialRewardIIemList.clear();
}

void SpecialOfferDialog::ShowFeature() {
    const std::string& featureName = rewardData->Feature;
    ui::Find(*this, "Feature")->SetActive(true);
    ui::Find<ui::Label>(*this, "Feature/Caption")
        ->SetText(Util::Substitute(StringsConstants::OFFER_FEATURE, offer->FeatureName));
    DownloadedPicture::Show(*ui::Find<ui::Picture>(*this, "Feature/Picture"),
                            Constants::OFFER_IMAGES_URL() + featureName + ".png", Constants::OFFER_IMAGES_PATH());
}

void SpecialOfferDialog::BuyOffer() {
    if (!rewardData || !SpecialOfferManager::GetInstance().OfferExists()) return;
    const int price = Util::ParseInt(rewardData->DiscountPrice);
    if (DataManager::User().feather < price) return Util::ShowToastMassage(StringsConstants::HAVE_NOT_MONEY);
    PurchaseCompleted(price);
}

void SpecialOfferDialog::PurchaseCompleted(int price) {
    Hide();
    // The take carries the price and the bundle's coins and feathers, which the server pays in it, so that the purse
    // shows them from the tap. The bundle's theme and bird are written with it, and leave only once it has succeeded:
    // the server gives them for nothing only to an offer that it has just handed over.
    HttpClientManager& client = HttpClientManager::GetInstance();
    client.SendTogether([&] {
        HandOutRows(false);
        const OutboxAmounts carried = CarriedByTheTake(*rewardData, price);
        const auto goods = std::make_shared<std::vector<Request>>();
        const Request take = NewRequest(this, [goods] { SendTheGoods(*goods); });
        take->onRefused += OnMainThread(this, [this, carried](const std::string&) { OnRefused(carried); });
        take->carries = carried;
        client.SetOfferEndDate(offer->UserOfferId, take);
        ActionManager::instanse->ShowPendingAction(ActionManager::ACTION_BUY_OFFER, price);
        *goods = client.Hold(take, [&] { HandOutRows(true); });
    });
    gameScene()->offerBuyComplete();
    if (rewardData->Feature.empty()) return;
    DialogManager::GetInstance().ShowOkDialog(StringsConstants::OFFER_ACTIVATING, StringsConstants::OFFER_RESTART,
                                              StringsConstants::restart, Bind(&GlobalScene::RestartGame));
}

void SpecialOfferDialog::SendTheGoods(const std::vector<Request>& goods) {
    for (const Request& good : goods) HttpClientManager::GetInstance().Queue(good);
}

/// Taken on another device, or ended: the server took nothing and gives nothing, so the purse takes back what the tap
/// showed. The bundle's goods never leave: the refusal has dropped their entries, which wait for the take.
void SpecialOfferDialog::OnRefused(const OutboxAmounts& carried) {
    ActionManager& actions = *ActionManager::instanse;
    if (carried[MONEY_AMOUNT] != 0) actions.ShowPendingAction(ActionManager::ACTION_ADD_COIN, -carried[MONEY_AMOUNT]);
    if (carried[FEATHER_AMOUNT] != 0) {
        actions.ShowPendingAction(ActionManager::ACTION_ADD_FEATHER, -carried[FEATHER_AMOUNT]);
    }
    // An answer merged since the refusal was read no longer counted the take.
    DataManager::GetInstanse().ShowNewestBalances();
    DialogManager& dialogs = DialogManager::GetInstance();
    dialogs.HideLoadingScreen();
    // In place of the call to restart for the feature, which the player has not got.
    if (rewardData && !rewardData->Feature.empty()) DialogManager::HideAlertDialog();
    dialogs.ShowOkDialog(offer ? offer->Name : "", StringsConstants::OFFER_GONE, StringsConstants::ok,
                         Bind(&DialogManager::HideAlertDialog));
}

/// The theme and the bird, which have requests of their own, or else the coins and feathers, which the take pays.
void SpecialOfferDialog::HandOutRows(bool areGoods) {
    for (const Ref<SpecialRewardIIem>& row : specialRewardIIemList) {
        const bool isGood = row->rewardType == RewardData::type_theme || row->rewardType == RewardData::type_creature;
        if (isGood == areGoods) HandOut(row->rewardType);
    }
}

void SpecialOfferDialog::HandOut(RewardData::RewardType type) {
    ActionManager& actions = *ActionManager::instanse;
    switch (type) {
        case RewardData::type_coin: return actions.DoAction(ActionManager::ACTION_GET_PURCHASED_OFFER_COIN);
        case RewardData::type_feather: return actions.DoAction(ActionManager::ACTION_GET_PURCHASED_OFFER_FEATHER);
        case RewardData::type_theme: return AddTheme(rewardData->ThemeId);
        case RewardData::type_creature: return AddCreature(rewardData->CreatureId);
    }
}

void SpecialOfferDialog::AddTheme(const std::string& themeId) {
    if (themeId == DataManager::User().currentTheme) return;
    const Request request = NewRequest(this, [themeId] { OnThemeGranted(themeId); });
    request->onError += OnMainThread(this, [] { DialogManager::GetInstance().ShowFailureAlert(); });
    HttpClientManager::GetInstance().BuyTheme(themeId, ItemBuyDialog::THEME_ITEM_TYPE, Global::sizeString, true,
                                              request);
}

void SpecialOfferDialog::AddCreature(const std::string& birdId) {
    constexpr int TO_INVENTORY = 1;
    const int gender = Random::Range(BirdData::female, BirdData::male + 1);
    const std::string name = gender == BirdData::male ? Util::GetRandomMaleName() : Util::GetRandomFemaleName();
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().BuyBirdAsync(DataManager::User().id, birdId, name, gender, BirdData::adult,
                                                  Global::sizeString, Global::animQualityString, TO_INVENTORY,
                                                  NewRequest(this, OnCreatureGranted));
}

}  // namespace nestvale
