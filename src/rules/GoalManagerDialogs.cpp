// The queue of dialogs that announce completed goals. The newest goal shows a second after it was completed; the others
// follow, oldest first, a second after each dialog has closed.

#include "engine/ui/Button.h"
#include "rules/GoalManager.h"
#include "rules/ShopDataManager.h"
#include "screens/shop/GoalCompleteDialog.h"
#include "screens/shop/GoalsDialog.h"
#include "shell/GameScene.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

constexpr float DIALOG_DELAY_SECONDS = 1;

bool IsClaimed(const std::shared_ptr<GoalData>& goal) {
    return goal->Status == GoalData::STATUS_CLAIMED;
}

/// An open list of goals shows the goal's claim button already.
bool NeedsDialog(const std::shared_ptr<GoalData>& goal) {
    return !IsClaimed(goal) && GameScene::instance && !GameScene::instance->goalsDialogScript->IsOpen;
}

}  // namespace

void GoalManager::Announce(const std::shared_ptr<GoalData>& goal) {
    // The dialog takes its picture from the catalogue.
    if (ShopDataManager::IsInitialized) return QueueCompleteDialog(goal);
    ShopDataManager::GetInstance().onShopDataLoadComplete += Bind(this, [this, goal] { QueueCompleteDialog(goal); });
}

void GoalManager::QueueCompleteDialog(const std::shared_ptr<GoalData>& goal) {
    if (!NeedsDialog(goal)) return;
    completeGoals.push_back(goal);
    ArmDelay(goal);
}

void GoalManager::ArmDelay(const std::shared_ptr<GoalData>& goal) {
    if (!completeDialogDelayTime) {
        completeDialogDelayTime = std::make_shared<Timer>(DIALOG_DELAY_SECONDS);
        completeDialogDelayTime->completeTimerHandler += Bind(this, &GoalManager::ShowCompleteDialog);
        GameScene::instance->AddUpdateable(completeDialogDelayTime);
    }
    completeDialogDelayTime->data = goal;
    completeDialogDelayTime->reset();
    completeDialogDelayTime->start();
}

void GoalManager::ShowCompleteDialog() {
    completeDialogDelayTime->pause();
    if (curentGoal) return;  // the dialog is taken; its dismissal goes on with the queue

    const auto goal = std::any_cast<std::shared_ptr<GoalData>>(completeDialogDelayTime->data);
    std::erase(completeGoals, goal);
    if (!NeedsDialog(goal)) return;

    curentGoal = goal;
    GoalCompleteDialog& dialog = *GameScene::instance->goalCompleteDialogScript;
    dialog.onHide.AddOnce(Bind(this, &GoalManager::OnDismiss));
    dialog.ClaimBtn->onClick.AddOnce(Bind(this, &GoalManager::ClaimGoal));
    dialog.Show(goal);
}

void GoalManager::ClaimGoal() {
    if (curentGoal) Claim(curentGoal);
    GameScene::instance->goalCompleteDialogScript->Hide();
}

void GoalManager::OnDismiss() {
    curentGoal = nullptr;
    std::erase_if(completeGoals, IsClaimed);
    if (completeGoals.empty()) return completeDialogDelayTime->pause();
    ArmDelay(completeGoals.front());
}

}  // namespace nestvale
