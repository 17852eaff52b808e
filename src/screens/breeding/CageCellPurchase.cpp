// Buying the next cage.

#include <nlohmann/json.hpp>

#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "engine/Log.h"
#include "rules/GoalManager.h"
#include "screens/breeding/CageCell.h"
#include "screens/breeding/CagesDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// Any other type counts as feathers, in the question, the balance check and the goals alike.
bool CostsCoins(const CagesConfig& offer) {
    return offer.cageBuyType == CagesConfig::TYPE_COIN;
}

void OnCageRefused() {
    DialogManager::GetInstance().HideLoadingScreen();
    Util::ShowToastMassage(StringsConstants::JSON_ERROR);
}

void OnCageBought(const Json& answer, int index, const CagesConfig& offer) {
    std::shared_ptr<CageData> cage;
    // The cage is built before anything else changes, so a malformed answer leaves the player's
    // list and coins as they were.
    try {
        cage = std::make_shared<CageData>(answer.at("user_cage"), index);
    } catch (const std::exception&) {
        return OnCageRefused();  // as for an answer without the cage
    }
    DialogManager::GetInstance().HideLoadingScreen();
    // Appended at the end, which matches `index`: InitView gives a slot the number of cages owned.
    DataManager::User().cages.push_back(cage);
    Util::ShowToastMassage(StringsConstants::SUCCESSFULLY_BOUGHT);

    // A cage for 500 coins reports and spends 500; one for 500 feathers passes 0 to both calls.
    const int coins = CostsCoins(offer) ? offer.price : 0;
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_HAVE_CAGE, coins);
    GoalManager::getInstance().SpendCoin(coins);
}

}  // namespace

void CageCell::ShowDialog() {
    DialogManager& dialogs = DialogManager::GetInstance();
    // The level is compared at the tap, not when the cell was drawn, so a lock opens as soon as
    // the level is reached. An unlocked slot has level 0 and passes.
    if (DataManager::User().level < level) {
        return dialogs.ShowOkDialog("", Util::Substitute(StringsConstants::cantBuy, level), StringsConstants::ok,
                                    Bind(&DialogManager::HideAlertDialog));
    }
    const std::string& question =
        CostsCoins(cagesConfig) ? StringsConstants::newCageMessage : StringsConstants::newCageFeathersMessage;
    dialogs.ShowAlertDialog({.description = Util::Substitute(question, cagesConfig.price),
                             .okLblText = StringsConstants::buy,
                             .cancelLblText = StringsConstants::cancel,
                             .okBtnClick = Bind(this, &CageCell::BuyCage),
                             .cancelBtnClick = Bind(&DialogManager::HideAlertDialog)});
}

void CageCell::BuyCage() {
    const UserData& user = DataManager::User();
    // A balance equal to the price is enough: at a price of 100, 100 coins go on, while 99 leave
    // the question open and send nothing.
    if ((CostsCoins(cagesConfig) ? user.coin : user.feather) < cagesConfig.price) return;

    DialogManager::HideAlertDialog();
    GameScene::instance->cagesDialogScript->Hide();
    DialogManager::GetInstance().ShowLoadingScreen();

    // Index and offer are copied, since the cell may be refilled or destroyed before the answer
    // arrives.
    const Request request = NewRequest(GameScene::instance, [index = index, offer = cagesConfig](const Json& answer) {
        OnCageBought(answer, index, offer);
    });
    // Attached before the request is sent, so that no failure is missed. The handler works on the
    // loading screen and a toast, hence OnMainThread.
    request->onError += OnMainThread(GameScene::instance, [](const std::string& message) {
        Log::Error("Erroooor : " + message);
        OnCageRefused();
    });
    HttpClientManager::GetInstance().AddCage(index, request);
}

}  // namespace nestvale
