/*
 * Shows one chat message, or a club event told as a coloured sentence, in a bubble that grows with
 * its text. drawMessage can be called again on the same row, so it sets anew whatever depends on
 * the message. A tap goes to InitListener, which opens this row's buttons and closes those of
 * another row through the shared currentButtons.
 */
#include "screens/social/ChatMessageItem.h"

#include <array>
#include <cmath>

#include "data/ChatItemData.h"
#include "data/ClanMemberData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/Chat.h"
#include "screens/social/ClubViews.h"
#include "shell/GameScene.h"
#include "shell/input/InputController.h"
#include "shell/texts/StringsConstants.h"
#include "social/AddNeighbor.h"
#include "util/Util.h"

namespace nestvale {
namespace {

/// How an event in the club is told.
struct Notice {
    const std::string& type;
    const std::string& text;
    // Points to the field of the message whose name is put into the text.
    std::string ChatItemData::*subject;
    bool isGoodNews;
};

// A donation is told of the member who made it, the other events of the member they happened to.
const std::array<Notice, 5> NOTICES{{
    {ChatItemData::TYPE_PROMOTE, StringsConstants::WAS_PROMOTED_BY, &ChatItemData::targetName, true},
    {ChatItemData::TYPE_DEMOTE, StringsConstants::WAS_DEMOTED_BY, &ChatItemData::targetName, false},
    {ChatItemData::TYPE_KICK, StringsConstants::WAS_KICKED_OUY_BY, &ChatItemData::targetName, false},
    {ChatItemData::TYPE_BAN, StringsConstants::WAS_BANNED_BY, &ChatItemData::targetName, false},
    {ChatItemData::TYPE_DONATE_MONEY, StringsConstants::HAS_DONATED_CONS, &ChatItemData::userName, true},
}};

// Times are in seconds and fractions are cut off: a server time of 1000 and a timestamp of "940.5"
// give 59. Zero or less, as when the timestamp is ahead of the server time, reads as just now.
std::string AgeText(const std::string& timestamp) {
    const auto elapsed =
        static_cast<std::int64_t>(static_cast<double>(DataManager::User().serverTime) - Util::ParseDouble(timestamp));
    return elapsed <= 0 ? StringsConstants::JUST_NOW
                        : Util::convertTimeInSecondsToString(elapsed) + StringsConstants::AGO;
}

/// The row's heights are halved in whole units, rounded toward zero.
float Half(float length) {
    return std::trunc(length / 2);
}

// Bound without a row, so it does not depend on the one that was tapped.
void OnFriendAdded() {
    GameScene::instance->chatScript->Close();
    InputController::GetInstance().EnableUITouches();
}

}  // namespace

void ChatMessageItem::OnAdded() {
    ui::Find(*this, "Bubble", bg);
    ui::Find(*this, "Sender", name);
    ui::Find(*this, "Role", grade);
    ui::Find(*this, "Time", time);
    ui::Find(*this, "Message", message);
    ui::Find(*this, "Actions", buttons);
    ui::Find(*this, "Add Friend", addFriendBtn);
    bg->onClick += Bind(this, &ChatMessageItem::InitListener);
    addFriendBtn->onClick += Bind(this, &ChatMessageItem::AddUser);
    ui::Find<ui::Button>(*this, "Visit")->onClick += Bind(this, &ChatMessageItem::Visit);

    // The layout's own colour, kept because ShowText overwrites it for events.
    messageColor = message->color;
    greenColor = ui::Find<ui::Widget>(*this, "Good News")->color;
    redColor = ui::Find<ui::Widget>(*this, "Bad News")->color;
    ui::Find(*this, "Header", header);
    // From the bubble's top edge to the header's: a bubble 100 high with a header 20 high at y =
    // 30 gives 50 - 30 - 10 = 10.
    borderHeight = Half(bg->GetHeight()) - header->GetLocalPosition().y - Half(header->GetHeight());
}

void ChatMessageItem::drawMessage(std::shared_ptr<ChatItemData> data) {
    chatItemData = std::move(data);
    bg->SetSprite(chatItemData->userId == DataManager::User().id ? "chat_bubble_own" : "chat_bubble");
    name->SetText(chatItemData->userName);
    grade->SetText(ClanMemberData::RoleText(chatItemData->role));
    time->SetText(AgeText(chatItemData->timestamp));
    // The text has to be set before the height, which is measured from the message label.
    ShowText();
    InitRowHeight();
}

void ChatMessageItem::ShowText() {
    const ChatItemData& data = *chatItemData;
    for (const Notice& notice : NOTICES) {
        if (notice.type != data.messageType) continue;
        message->color = notice.isGoodNews ? greenColor : redColor;
        return message->SetText(Util::Substitute(notice.text, data.*notice.subject));
    }
    // A reused row may still be green or red from an event.
    message->color = messageColor;
    // A type that is neither a plain message nor in NOTICES leaves the bubble empty.
    message->SetText(data.messageType == ChatItemData::TYPE_MESSAGE ? data.message : "");
}

void ChatMessageItem::InitRowHeight() {
    const float nameHeight = header->GetHeight();
    // With a header of 20, a border of 10 and a text of 40, the bubble becomes 90 high and the
    // header moves to 45 - 10 - 10 = 25.
    bg->SetHeight(nameHeight + std::trunc(3 * borderHeight) + message->GetHeight());
    // After the new height, which puts the name back at its distance from the top.
    const Vec2 namePosition = header->GetLocalPosition();
    header->SetLocalPosition({namePosition.x, Half(bg->GetHeight()) - borderHeight - Half(nameHeight)});
}

void ChatMessageItem::HideButtons() {
    if (currentButtons) currentButtons->SetVisible(false);
    currentButtons = nullptr;
}

void ChatMessageItem::InitListener() {
    // Must be read before HideButtons, which may hide this very row's buttons; a second tap
    // therefore closes them.
    const bool wasShown = buttons->IsVisible();
    HideButtons();
    // The player's own messages offer no buttons.
    if (wasShown || chatItemData->userId == DataManager::User().id) return;

    // Asked at each opening, since the sender may have become a friend since the message was
    // drawn.
    InitFriendButton();
    currentButtons = buttons;
    buttons->SetVisible(true);
    GetObject().GetComponentInParents<ui::ScrollView>()->Reveal(*buttons);
}

void ChatMessageItem::InitFriendButton() {
    addFriendBtn->SetVisible(!DataManager::User().getFriendById(chatItemData->userId));
}

void ChatMessageItem::Visit() {
    HideButtons();
    VisitPlayer(chatItemData->userId, chatItemData->userName);
}

void ChatMessageItem::AddUser() {
    AddNeighbor(chatItemData->userId, Bind(&OnFriendAdded));
}

}  // namespace nestvale
