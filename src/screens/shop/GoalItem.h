#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace nestvale {

struct GoalData;

/// One row of the list of goals. A claim or a skip rebuilds the list, and so destroys the row.
class GoalItem final : public Component {
public:
    /// The row takes the name "Goal <id>".
    void InitGoalItem(const std::shared_ptr<GoalData>& goal);

private:
    void OnAdded() override;

    void ShowTexts();
    void ShowProgress();
    void ShowWayToShop();

    void InitClaim();
    void SkipGoal();
    void GoToShop();

    std::shared_ptr<GoalData> curGoalData;
    /// The shop's view with the good that the goal asks for.
    std::optional<std::string> goToCategory;
    /// In feathers.
    int SkipPrice = 0;
};

}  // namespace nestvale
