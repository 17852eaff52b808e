/*
 * Compares an amount with the player's coins or feathers and answers through the events of the
 * stored question, at once or after a confirm dialog. The question stays in `fundsData` because
 * the dialog's buttons call back later without arguments. A new question replaces it, handlers
 * included.
 */
#include "rules/AvailableFundsSpendingManager.h"

#include "data/DataManager.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

using Manager = AvailableFundsSpendingManager;

std::string QuestionFor(const Manager::FundsData& funds) {
    if (funds.fundType == Manager::FUND_TYPE_FOOD) return {};
    const bool isCoins = funds.fundType == Manager::FUND_TYPE_COIN;
    return Util::Substitute(isCoins ? StringsConstants::payCoin : StringsConstants::payFeather, funds.fundAmount);
}

}  // namespace

void AvailableFundsSpendingManager::CheckForFundAvailability(FundsData question, bool showConfirmDialog) {
    fundsData = std::move(question);
    // Zero or less needs no consent, so it goes straight to the comparison.
    if (!showConfirmDialog || fundsData.fundAmount <= 0) {
        return CheckForFundAvailability(fundsData.fundType, fundsData.fundAmount);
    }
    DialogManager::GetInstance().ShowAlertDialog({.title = StringsConstants::empty,
                                                  .description = QuestionFor(fundsData),
                                                  .okLblText = StringsConstants::ok,
                                                  .cancelLblText = StringsConstants::cancel,
                                                  .okBtnClick = Bind(this, &Manager::OkFunction),
                                                  .cancelBtnClick = Bind(this, &Manager::CancelFunction)});
}

void AvailableFundsSpendingManager::CheckForFundAvailability(Funds fundType, int fundAmount) {
    fundsData.fundType = fundType;
    fundsData.fundAmount = fundAmount;
    if (fundType == FUND_TYPE_FOOD) return;

    const int balance = fundType == FUND_TYPE_COIN ? DataManager::User().coin : DataManager::User().feather;
    // The exact amount is enough: a balance of 50 covers a price of 50 but not 51.
    if (balance < fundAmount) {
        fundsData.OnHasNoSufficientFundsEvent();
    } else {
        fundsData.OnHasSufficientFundsEvent();
    }
}

void AvailableFundsSpendingManager::OkFunction() {
    // The dialog closes before the answer goes out, so an alert opened by a handler stays up. The
    // balance is read after the consent and so includes changes made while the dialog was open.
    DialogManager::HideAlertDialog();
    CheckForFundAvailability(fundsData.fundType, fundsData.fundAmount);
}

void AvailableFundsSpendingManager::CancelFunction() {
    DialogManager::HideAlertDialog();
    fundsData.OnConfirmDialogCancelEvent();
}

}  // namespace nestvale
