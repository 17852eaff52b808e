#pragma once

#include <memory>

#include "engine/ui/Fwd.h"
#include "screens/shop/QueuedDialog.h"

namespace nestvale {

struct GoalData;

/// Announces a completed goal with its rewards. Closed without a claim, the goal waits in the list of goals.
class GoalCompleteDialog final : public QueuedDialog {
public:
    /// Its handler is GoalManager's.
    Ref<ui::Button> ClaimBtn;

    void Show(const std::shared_ptr<GoalData>& completedGoal);

private:
    using QueuedDialog::Show;

    void OnAdded() override;
    void Fill();

    Ref<ui::Label> rewardNote;
    std::shared_ptr<GoalData> goal;
};

}  // namespace nestvale
