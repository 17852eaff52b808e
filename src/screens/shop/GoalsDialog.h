#pragma once

#include "data/Records.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct GoalData;

/// The list of the current goals, one GoalItem each.
class GoalsDialog final : public Dialog {
public:
    void Show() override;
    /// Makes the rows anew. A closed list leaves that to its next opening.
    void UpdateGoalView(const Records<GoalData>& goals);

private:
    void OnAdded() override;

    Ref<ui::ScrollView> gridPanel;
    Ref<GameObject> gridView;
};

}  // namespace nestvale
