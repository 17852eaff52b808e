/*
 * Fills one reusable dialog from a completed goal. Show stores the goal before the queued dialog
 * opens, and onShow then runs Fill, which writes the note, picture and rewards.
 */
#include "screens/shop/GoalCompleteDialog.h"

#include "data/GoalData.h"
#include "engine/ui/Widgets.h"
#include "screens/shop/GoalViews.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {

void GoalCompleteDialog::OnAdded() {
    ui::Find(*this, "Note", rewardNote);
    ui::Find(*this, "Claim", ClaimBtn);
    onShow += Bind(this, &GoalCompleteDialog::Fill);
}

void GoalCompleteDialog::Show(const std::shared_ptr<GoalData>& completedGoal) {
    goal = completedGoal;
    Show();
}

void GoalCompleteDialog::Fill() {
    // Without a goal the widgets keep what they had.
    if (!goal) return;
    rewardNote->SetText(Util::Substitute(StringsConstants::rewardNote, goal->Title));
    GoalViews::ShowPicture(*this, *goal);
    GoalViews::ShowRewards(*this, goal->GoalReward, /*complete=*/true);
}

}  // namespace nestvale
