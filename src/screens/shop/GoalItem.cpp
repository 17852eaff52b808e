/*
 * Fills one row of the goals list and handles its three buttons. InitGoalItem stores the goal and
 * the skip price first, because the steps after it read both, and the handlers use them again on a
 * tap. Claiming and skipping go through GoalManager, while the way to the shop depends on a
 * category that ShowWayToShop looked up beforehand.
 */
#include "screens/shop/GoalItem.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "rules/GoalManager.h"
#include "rules/ShopDataManager.h"
#include "screens/shop/GoalViews.h"
#include "screens/shop/GoalsDialog.h"
#include "screens/shop/ShopDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {

void GoalItem::OnAdded() {
    ui::Find<ui::Button>(*this, "Claim")->onClick += Bind(this, &GoalItem::InitClaim);
    ui::Find<ui::Button>(*this, "Skip")->onClick += Bind(this, &GoalItem::SkipGoal);
    ui::Find<ui::Button>(*this, "Show")->onClick += Bind(this, &GoalItem::GoToShop);
}

void GoalItem::InitGoalItem(const std::shared_ptr<GoalData>& goal) {
    curGoalData = goal;
    SkipPrice = DataManager::Config().goalSkipFeather;
    GetObject().name = fmt::format("Goal {}", goal->Id);

    ShowTexts();
    GoalViews::ShowPicture(*this, *goal);
    GoalViews::ShowRewards(*this, goal->GoalReward, /*complete=*/false);
    ShowProgress();
    ShowWayToShop();
}

void GoalItem::ShowTexts() {
    ui::Find<ui::Label>(*this, "Title")->SetText(curGoalData->Title);
    ui::Find<ui::Label>(*this, "Desc")->SetText(curGoalData->Description);
    ui::Find<ui::Label>(*this, "Skip/Price")->SetText(std::to_string(SkipPrice));

    const auto hint = ui::Find<ui::Label>(*this, "Hint");
    hint->SetVisible(!curGoalData->Hint.empty());
    hint->SetText(StringsConstants::hint + curGoalData->Hint);
}

void GoalItem::ShowProgress() {
    const GoalData& goal = *curGoalData;
    const bool isCompleted = goal.Status == GoalData::STATUS_COMPLETED;
    ui::Find(*this, "Completed")->SetActive(isCompleted);
    ui::Find(*this, "Claim")->SetActive(isCompleted);
    ui::Find(*this, "Skip")->SetActive(!isCompleted);

    const auto progress = ui::Find<ui::ProgressBar>(*this, "Progress");
    // The bar shows only for an unfinished goal with a target. A Count of 0 also ends the method
    // before the division; otherwise 3 of 4 gives a bar value of 0.75 and the caption "3 / 4".
    progress->SetVisible(!isCompleted && goal.Count != 0);
    if (goal.Count == 0) return;
    progress->SetValue(static_cast<float>(goal.CurCount) / static_cast<float>(goal.Count));
    ui::Find<ui::Label>(*progress, "Caption")->SetText(fmt::format("{} / {}", goal.CurCount, goal.Count));
}

// A goal without a good in the catalogue leaves goToCategory empty and the button hidden, which
// keeps a tap from reaching value() on an empty optional in GoToShop.
void GoalItem::ShowWayToShop() {
    if (GoalViews::FindGood(*curGoalData)) {
        goToCategory = ShopDataManager::GetInstance().GetCategoryById(std::to_string(curGoalData->Value),
                                                                      GoalViews::IsAboutItem(*curGoalData));
    }
    ui::Find(*this, "Show")->SetActive(goToCategory.has_value());
}

void GoalItem::InitClaim() {
    GoalManager::getInstance().Claim(curGoalData);
}

void GoalItem::SkipGoal() {
    // The lambda copies the goal and the price and is bound to the scene, so it needs nothing of
    // the row, which a rebuild of the list may destroy while the alert is open. The balance is
    // read at the tap on OK, not when the alert opens.
    const auto skip = [goal = curGoalData, price = SkipPrice] {
        if (DataManager::User().feather < price) return;
        GoalManager::getInstance().SkipGoal(goal, price);
        DialogManager::HideAlertDialog();
    };
    DialogManager::GetInstance().ShowAlertDialog(
        {.description = Util::Substitute(StringsConstants::skipGoalMessage, SkipPrice),
         .okLblText = StringsConstants::ok,
         .cancelLblText = StringsConstants::cancel,
         .okBtnClick = Bind(GameScene::instance, skip),
         .cancelBtnClick = Bind(&DialogManager::HideAlertDialog)});
}

void GoalItem::GoToShop() {
    // While a friend is being viewed, the list stays open and only a toast appears.
    if (Global::currentViewMode == Global::viewModeFriend) {
        return Util::ShowToastMassage(StringsConstants::friendsCageWarning);
    }
    GameScene& scene = *GameScene::instance;
    scene.goalsDialogScript->Hide();
    scene.ShopDialogScript->Show();
    scene.ShopDialogScript->ShowShopView(goToCategory.value(), std::to_string(curGoalData->Value));
}

}  // namespace nestvale
