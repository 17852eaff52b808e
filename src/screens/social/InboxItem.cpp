/*
 * Shows one club invitation and lets the player accept or reject it. InitInboxItem has to supply
 * the message before a button is pressed, since both handlers pass it to MessageLogManager, and
 * they do so only after the player has confirmed.
 */
#include "screens/social/InboxItem.h"

#include "data/DataManager.h"
#include "data/MessageLogData.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/AskToConfirm.h"
#include "screens/social/ClubViews.h"
#include "shell/texts/StringsConstants.h"
#include "social/MessageLogManager.h"
#include "util/Util.h"

namespace nestvale {

void InboxItem::OnAdded() {
    ui::Find<ui::Button>(*this, "Accept")->onClick += Bind(this, &InboxItem::Accept);
    ui::Find<ui::Button>(*this, "Reject")->onClick += Bind(this, &InboxItem::Reject);
}

void InboxItem::InitInboxItem(std::shared_ptr<MessageLogData> curData) {
    logData = std::move(curData);
    ui::Find<ui::Label>(*this, "Sender")->SetText(logData->senderName);
    ui::Find<ui::Label>(*this, "Message")->SetText(logData->message);
    // A message without club details keeps its flag and club name widgets as they were.
    if (!logData->extra) return;
    ShowFlag(*ui::Find<ui::Sprite>(*this, "Flag"), logData->extra->clanIcon);
    ui::Find<ui::Label>(*this, "Club Name")->SetText(logData->extra->clanName);
}

void InboxItem::Accept() {
    // Checked when the button is pressed, before the question, so a member of a club is not asked
    // to confirm something that cannot follow. Reject has no such check: membership does not
    // matter there.
    if (DataManager::User().clanData) {
        return Util::ShowToastMassage(StringsConstants::ALREADY_MEMBER, Constants::TOAST_TIME_SLOW);
    }
    AskToConfirm("", StringsConstants::SURE_TO_CONFIRM,
                 Bind(this, [this] { MessageLogManager::GetInstance().AcceptInvitation(logData); }));
}

void InboxItem::Reject() {
    AskToConfirm("", StringsConstants::SURE_TO_REJECT,
                 Bind(this, [this] { MessageLogManager::GetInstance().RemoveMessage(logData); }));
}

}  // namespace nestvale
