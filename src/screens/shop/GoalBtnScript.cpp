/*
 * Rests the goal button for one second after its first tween, then notifies GameScene; the end of
 * the second tween enables the button and removes this component.
 */
#include "screens/shop/GoalBtnScript.h"

#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

constexpr float REST_SECONDS = 1;

}  // namespace

void GoalBtnScript::OnFirstTweenComplete() {
    CallAfter(REST_SECONDS, Bind(this, &GoalBtnScript::Finish));
}

void GoalBtnScript::Finish() {
    GameScene::instance->GoalBtnTweenComplete();
}

void GoalBtnScript::OnSecondTweenComplete() {
    GetObject().GetComponent<ui::Button>()->SetEnabled(true);
    Remove();
}

}  // namespace nestvale
