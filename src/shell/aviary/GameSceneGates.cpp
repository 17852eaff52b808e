// The HUD's buttons that a level unlocks.

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/social/Chat.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

/// Only a tint: a locked button still takes clicks.
constexpr Color disabledButtonsColor{0.6f, 0.6f, 0.6f};

// The level itself counts as reached: a button for level 5 opens at 5, not at 6.
bool HasReached(int level) {
    return DataManager::User().level >= level;
}

}  // namespace

void GameScene::SetChatButtonMode() {
    HasReached(Constants::CHAT_BUTTON_LEVEL) ? EnableChatButton() : DisableChatButton();
}

void GameScene::EnableChatButton() {
    // On a visit the room button is left as it is, hidden by ArrangeHudForView; the chat button
    // shows in both views.
    if (Global::currentViewMode == Global::viewModeUser) chatRoomButton->SetVisible(true);
    chatButton->SetVisible(true);
}

void GameScene::DisableChatButton() {
    // initChat closes a chat that is open. This must happen before the button goes, as it is the
    // player's way to close the chat.
    if (chatScript->isOpen) initChat();
    chatButton->SetVisible(false);
    chatRoomButton->SetVisible(false);
}

void GameScene::SetCageButtonMode() {
    const bool isVisiting = Global::currentViewMode == Global::viewModeFriend;
    // On a visit the button lists the friend's cages, so the player's own level doesn't matter.
    isVisiting || HasReached(Constants::CAGES_BUTTON_LEVEL) ? EnableCagesButton() : DisableCagesButton();
}

void GameScene::EnableCagesButton() {
    cagesBtn->color = Color::WHITE;
}

void GameScene::DisableCagesButton() {
    cagesBtn->color = disabledButtonsColor;
}

void GameScene::SetFriendButtonMode() {
    HasReached(Constants::FRIENDS_BUTTON_LEVEL) ? EnableFriendButton() : DisableFriendButton();
}

// Sets the colour as well as the visibility, so that an earlier tint doesn't stay on the button.
void GameScene::EnableFriendButton() {
    friendsBtn->color = Color::WHITE;
    friendsBtn->SetVisible(true);
}

void GameScene::DisableFriendButton() {
    friendsBtn->SetVisible(false);
}

void GameScene::EnableShopButton() {
    shopBtn->color = Color::WHITE;
}

void GameScene::EnableShopInfoButton() {
    shopInfoSprite->SetActive(true);
}

void GameScene::DisableShopInfoButton() {
    shopInfoSprite->SetActive(false);
}

}  // namespace nestvale
