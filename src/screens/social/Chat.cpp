/*
 * Draws the club's messages from ClanChatManager into reusable rows, and slides the panel and its
 * HUD button in and out together. InitChat picks between the club view and the advice to join.
 * Open and Close both go through Slide, which sets isOpen at once and leaves the rest to
 * OnSlideComplete when the movement ends.
 */
#include "screens/social/Chat.h"

#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ChatMessageItem.h"
#include "screens/social/ClubViews.h"
#include "shell/GameScene.h"
#include "shell/input/InputController.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanChatManager.h"

namespace nestvale {
namespace {

/// The seconds that a slide takes.
constexpr float chatAnimSpeed = 0.5f;

void SlideTo(const ui::Widget& widget, float x, Action onComplete = {}) {
    Tween::MoveLocalTo(widget.GetObject(), {x, widget.GetLocalPosition().y}, chatAnimSpeed).OnComplete(onComplete);
}

}  // namespace

void Chat::OnAdded() {
    panel = GetObject().GetComponent<ui::Widget>();
    ui::Find(*this, "Message Scroll", messageContainer);
    ui::Find(*this, "Messages", table);
    ui::Find(*this, "No Club", noClubView);
    ui::Find(*this, "Message Text", messageInput);
    ui::Find(*this, "Send", sendButton);
    ui::Find(*this, "Flag", clanIcon);
    ui::Find(*this, "Club Name", clanNameLabel);
    sendButton->onClick += Bind(this, &Chat::Send);
    messageInput->onSubmit += Bind(this, &Chat::Send);
    ui::Find<ui::Button>(*this, "Open Club")->onClick += Bind(this, &Chat::OpenClanDialog);

    moveX = panel->GetWidth();
    // Taken from the layout before any slide has moved the panel; the open position is derived
    // from it as closedX - moveX.
    closedX = panel->GetLocalPosition().x;
    panel->SetVisible(false);
}

void Chat::StartChatTimers() {
    if (DataManager::User().clanData) ClanChatManager::GetInstance().Restart();
}

void Chat::InitChat() {
    if (DataManager::User().clanData) {
        ActivateChatView();
        Init();
    } else {
        clanNameLabel->SetText(StringsConstants::club);
        DeactivateChatView();
    }
}

void Chat::ShowChatView(bool isInClub) {
    messageInput->SetEnabled(isInClub);
    sendButton->SetEnabled(isInClub);
    clanIcon->SetVisible(isInClub);
    messageContainer->SetVisible(isInClub);
    noClubView->SetVisible(!isInClub);
}

// Needs a club, since clanData is dereferenced below; InitChat checks that first.
void Chat::Init() {
    const auto& messages = ClanChatManager::GetInstance().chatItemDataList;
    CreateChatItems(messages.size());
    for (std::size_t i = 0; i < chatItemList.size(); ++i) {
        // Surplus rows are switched off, not destroyed: with 10 rows and 7 messages, rows 7 to 9
        // go inactive and wait for later messages.
        chatItemList[i]->GetObject().SetActive(i < messages.size());
        if (i < messages.size()) chatItemList[i]->drawMessage(messages[i]);
    }
    // A row may now hold another message than the one whose buttons were opened.
    ChatMessageItem::HideButtons();

    const ClanData& club = *DataManager::User().clanData;
    clanNameLabel->SetText(club.name);
    ShowFlag(*clanIcon, club.icon);
    // An open panel counts as read, so the dot shows only while it is closed.
    GameScene::instance->notificationImage->SetActive(!isOpen && ClanChatManager::isChatMessageReceived);
}

void Chat::CreateChatItems(std::size_t count) {
    while (chatItemList.size() < count) {
        chatItemList.push_back(ui::Layout::Instantiate("social/chat_row.xml", *table)->AddComponent<ChatMessageItem>());
    }
}

void Chat::ClearAllChatItems() {
    table->GetObject().DestroyChildren();
    // The list has to be emptied along with the table, or Init would go on drawing into destroyed
    // rows.
    chatItemList.clear();
}

void Chat::showNotificationImage() {
    GameScene::instance->notificationImage->SetActive(true);
}

void Chat::hideNotificationImage() {
    GameScene::instance->notificationImage->SetActive(false);
}

void Chat::Open() {
    // Must come before the slide, as the panel has been invisible since it was last closed.
    panel->SetVisible(true);
    ui::SetColliders(*this, true);
    messageContainer->ResetPosition();
    Slide(true);
    hideNotificationImage();
}

void Chat::Close() {
    // OpenClanDialog and the friend callback call this without asking whether the panel is open; a
    // slide would then enable the HUD buttons and move the tab for nothing.
    if (!isOpen) return;
    messageInput->SetFocused(false);
    Slide(false);
    ChatMessageItem::HideButtons();
}

void Chat::Slide(bool open) {
    isOpen = open;
    const GameScene& scene = *GameScene::instance;
    for (const auto& covered : {scene.settingsBtn, scene.birdListBtn, scene.newsBtn, scene.fullScreenBtn}) {
        covered->SetEnabled(!open);
    }

    ui::Button& tab = *scene.chatButton;
    // The tab takes no taps while it moves, so it cannot start a second slide halfway;
    // OnSlideComplete gives the collider back.
    tab.SetColliderEnabled(false);
    ui::Find<ui::Sprite>(tab, "Arrow")->flipX = open;
    const float panelX = open ? closedX - moveX : closedX;
    SlideTo(*panel, panelX, Bind(this, &Chat::OnSlideComplete));
    // The centres lie half of both widths apart, so the edges touch: with a panel 300 wide at 500
    // and a tab 40 wide, the tab goes to 330 and both edges meet at 350.
    SlideTo(tab, panelX - (moveX + tab.GetWidth()) / 2);
}

void Chat::OnSlideComplete() {
    // Runs after either direction; only a closed panel is hidden, and not before it has left the
    // screen.
    panel->SetVisible(isOpen);
    // Under a dialog the button stays deaf, until the touch dispatch wakes the whole HUD.
    GameScene::instance->chatButton->SetColliderEnabled(InputController::GetInstance().IsUIEnabled);
}

void Chat::OpenClanDialog() {
    Close();
    GameScene::instance->initClanDialog();
}

void Chat::Send() {
    // Also covers the text field's own submit, which does not pass through the Send button.
    if (!DataManager::User().clanData || messageInput->GetText().empty()) return;
    ClanChatManager::GetInstance().SendChatMessage(messageInput->GetText(), ChatItemData::TYPE_MESSAGE);
    messageInput->SetText("");
    InitChat();
    messageContainer->ResetPosition();
}

}  // namespace nestvale
