/*
 * Rebuilds the rows of the goals list from GoalManager's current goals at each opening, and on
 * request while open. Show opens the dialog before it fills the rows, since UpdateGoalView returns
 * at once while IsOpen is false.
 */
#include "screens/shop/GoalsDialog.h"

#include "engine/ui/Widgets.h"
#include "rules/GoalManager.h"
#include "screens/shop/GoalItem.h"

namespace nestvale {

void GoalsDialog::OnAdded() {
    ui::Find(*this, "List", gridPanel);
    ui::Find(*this, "Rows", gridView);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &GoalsDialog::Hide);
}

void GoalsDialog::Show() {
    Dialog::Show();
    UpdateGoalView(GoalManager::getInstance().GetCurrentGoals(true));
}

void GoalsDialog::UpdateGoalView(const Records<GoalData>& goals) {
    if (!IsOpen) return;
    gridView->DestroyChildren();
    for (const auto& goal : goals) {
        ui::Layout::Instantiate("shop/goal_row.xml", gridView)->AddComponent<GoalItem>()->InitGoalItem(goal);
    }
    gridPanel->ResetPosition();
}

}  // namespace nestvale
