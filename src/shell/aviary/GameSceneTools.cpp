// The four tools, and the cleaning tool's bubbles.

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "shell/GameScene.h"
#include "shell/effects/CageParticles.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {

// Each handler runs only when its toggle turns on. The toggle that turns off is ignored, because
// the tool changes through the one that replaces it.
void GameScene::BindTools() {
    const auto bind = [this](ui::Toggle& toggle, void (GameScene::*choose)()) {
        toggle.onChange += Bind(this, [this, choose](bool isOn) {
            if (isOn) (this->*choose)();
        });
    };
    bind(*handToggle, &GameScene::onHandChange);
    bind(*birdToggle, &GameScene::onBirdChange);
    bind(*itemToggle, &GameScene::onItemChange);
    bind(*cleanToggle, &GameScene::onCleanChange);
    // ChooseTool compares against this and falls back to it after a refusal, so it has to name a
    // toggle before the first choice.
    currentToggle = handToggle;
}

void GameScene::onHandChange() {
    ChooseTool(handToggle, game_mode_interaction);
}

void GameScene::onBirdChange() {
    ChooseTool(birdToggle, game_mode_edit_bird, &StringsConstants::cantSeeBirdsFriendsCage);
}

void GameScene::onItemChange() {
    ChooseTool(itemToggle, game_mode_edit_item, &StringsConstants::cantDragInFriendsCage);
}

void GameScene::onCleanChange() {
    ChooseTool(cleanToggle, game_mode_clean_cage);
}

// A null refusalAtFriends means that the tool is allowed in every view. Otherwise a friend's view
// keeps the former tool: with the hand chosen, pressing the bird toggle shows the toast and leaves
// currentToggle and gameMode at the hand.
void GameScene::ChooseTool(const Ref<ui::Toggle>& toggle, GameMode tool, const std::string* refusalAtFriends) {
    if (toggle == currentToggle) return;
    if (tool != game_mode_clean_cage) RemoveCleanParticles();

    if (refusalAtFriends && Global::currentViewMode == Global::viewModeFriend) {
        Util::ShowToastMassage(*refusalAtFriends);
    } else {
        currentToggle = toggle;
        gameMode = tool;
    }
    // After a refusal this is still the former toggle, so this line turns it back on.
    currentToggle->SetOnSilently(true);
}

void GameScene::CreateCleanParticles(Vec2 screenPosition) {
    // The bubbles are made on first use and kept for later strokes; they are moved under the
    // finger before they play, not left at the origin.
    if (!currentCleanParticle) currentCleanParticle = CageParticles::CreateBubbles({0, 0});
    UpdateCleanParticles(screenPosition);
    currentCleanParticle->Play();
}

void GameScene::UpdateCleanParticles(Vec2 screenPosition) {
    if (currentCleanParticle)
        currentCleanParticle->GetObject().SetPosition(Camera::Main().ScreenToWorld(screenPosition));
}

void GameScene::RemoveCleanParticles() {
    if (currentCleanParticle) currentCleanParticle->Stop();
    cleanSoundSource->SetLoop(false);
}

}  // namespace nestvale
