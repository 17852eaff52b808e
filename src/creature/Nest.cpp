/*
 * Supplies eggs with a landing place and decides whether a touch on one may open its dialog.
 */
#include "creature/Nest.h"

#include "engine/Random.h"
#include "screens/breeding/EggDialog.h"
#include "screens/social/FriendsBirdDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "util/Constants.h"

namespace nestvale {

float Nest::RandomX() {
    constexpr float WIDTH = 1.5f;
    // NEST_X is the left end, so the result runs from there to 1.5 units further right.
    return Constants::NEST_X + Random::Range(0.f, WIDTH);
}

bool Nest::PrepareEggDialog() {
    const GameScene::GameMode tool = GameScene::gameMode;
    // Leaves before the popups are looked at, so an open one stays open with these tools.
    if (tool == GameScene::game_mode_edit_item || tool == GameScene::game_mode_clean_cage) return false;
    const GameScene& scene = *GameScene::instance;
    if (scene.eggDialogScript->IsOpen || scene.friendsBirdDialogScript->IsOpen) {
        DialogManager::GetInstance().HideEggDialog();
    }
    return true;
}

}  // namespace nestvale
