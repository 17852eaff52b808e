#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Singleton.h"

namespace nestvale {

/// Tells whether the player can pay an amount, after asking first if the caller wishes. It spends nothing. No screen
/// uses it so far.
class AvailableFundsSpendingManager : public Singleton<AvailableFundsSpendingManager> {
public:
    enum Funds { FUND_TYPE_FEATHER, FUND_TYPE_COIN, FUND_TYPE_FOOD };
    using AvailableFundsCheckListner = Event<>;

    /// One question and its three possible answers. Food gets no answer.
    struct FundsData {
        FundsData(Funds fundType, int fundAmount) : fundType(fundType), fundAmount(fundAmount) {}

        void OnHasSufficientFundsEvent() const { hasSufficientFundsEvent(); }
        void OnHasNoSufficientFundsEvent() const { hasNoSufficientFundsEvent(); }
        void OnConfirmDialogCancelEvent() const { confirmDialogCancelEvent(); }

        Funds fundType;
        int fundAmount;
        AvailableFundsCheckListner hasSufficientFundsEvent;
        AvailableFundsCheckListner hasNoSufficientFundsEvent;
        AvailableFundsCheckListner confirmDialogCancelEvent;
    };

    static AvailableFundsSpendingManager& getInstance() { return GetInstance(); }

    void CheckForFundAvailability(FundsData question, bool showConfirmDialog);
    /// Answers through the handlers of the last question.
    void CheckForFundAvailability(Funds fundType, int fundAmount);

private:
    void OkFunction();
    void CancelFunction();

    FundsData fundsData{FUND_TYPE_FEATHER, 0};
};

}  // namespace nestvale
