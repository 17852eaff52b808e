/*
 * Runs one row of the gift list: it finds its widgets, shows the gift as expired, waiting or
 * ready, and leads to the sender or the message. OnAdded has to run before InitGiftItem, because
 * Refresh writes to the widgets found there. While the gift waits, a timer calls Tick every
 * second, which goes through Refresh, and Refresh stops the timer once the wait is over. The
 * buttons lead on to Claim and InstantClaim.
 */
#include "screens/social/GiftItem.h"

#include <fmt/format.h>

#include "data/GiftData.h"
#include "data/PreferenceManager.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ClubViews.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/GiftDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

}  // namespace

// Hours are not rolled over into days: 90000 seconds give 25 hours, 0 minutes and 0 seconds. From
// a minute up the minutes and seconds are both written, even at 0, and the hours only from 3600
// on.
std::string GiftItem::FormatClaimTime(int seconds) {
    if (seconds == 0) return "";
    if (seconds < MINUTE) return std::to_string(seconds) + StringsConstants::second;

    const std::string hours = seconds < HOUR ? "" : fmt::format("{}{} ", seconds / HOUR, StringsConstants::hour);
    return fmt::format("{}{}{} {}{} ", hours, seconds % HOUR / MINUTE, StringsConstants::minute, seconds % MINUTE,
                       StringsConstants::second);
}

void GiftItem::OnAdded() {
    ui::Find(*this, "Claim", claimBtn);
    ui::Find(*this, "Speed Up", instantClaimBtn);
    ui::Find(*this, "Countdown", countdown);
    ui::Find(*this, "Time", timeLbl);
    ui::Find(*this, "Expired", expireLbl);
    ui::Find<ui::Label>(*this, "From")->SetText(StringsConstants::from + ":");
    ui::Find<ui::Label>(*this, "Claim In")->SetText(StringsConstants::claim_in + ":");
    // Searched inside the instant claim button, so that button must have been found first.
    ui::Find<ui::Label>(*instantClaimBtn, "Price")->SetText(std::to_string(instantClaimPrice));

    claimBtn->onClick += Bind(this, [this] { Claim(0); });
    instantClaimBtn->onClick += Bind(this, &GiftItem::InstantClaim);
    ui::Find<ui::Button>(*this, "Message")->onClick += Bind(this, &GiftItem::ShowMessage);
    ui::Find<ui::Button>(*this, "Sender")->onClick += Bind(this, &GiftItem::Link);
}

void GiftItem::OnDestroy() {
    StopTimer();
}

void GiftItem::InitGiftItem(std::shared_ptr<GiftData> gift, int index) {
    curGiftData = std::move(gift);
    // The pictures repeat by position in the list: index 0 shows gift1, index 4 gift5, and index 5
    // gift1 again.
    ui::Find<ui::Sprite>(*this, "Picture")->SetSprite(fmt::format("gift{}", index % giftTexturesCount + 1));
    ui::Find<ui::Label>(*this, "Sender/Name")->SetText(LinkText(curGiftData->SenderName));
    ui::Find(*this, "Message")->SetActive(!curGiftData->Message.empty());

    // Made before Refresh, which disposes of it at once when the gift has nothing to wait for.
    timer = Timer::EverySecond(Bind(this, &GiftItem::Tick));
    GameScene::instance->AddUpdateable(timer);
    Refresh();
}

// Has to follow InitGiftItem, whose Refresh sets the visibility of the same button and would undo
// an earlier hiding.
void GiftItem::InitGiftGromClubView() {
    if (curGiftData->Is(GiftData::GIFT_TYPE_COIN)) instantClaimBtn->SetVisible(false);
}

void GiftItem::Refresh() {
    // Expiry wins over waiting: with ExpireTime 0 the gift is expired whatever ClaimTime says.
    // With ExpireTime 500, a ClaimTime of 90 shows the countdown and a ClaimTime of 0 the claim
    // button.
    const bool isExpired = curGiftData->ExpireTime == 0;
    const bool isWaiting = !isExpired && curGiftData->ClaimTime != 0;
    expireLbl->SetActive(isExpired);
    countdown->SetActive(isWaiting);
    instantClaimBtn->SetVisible(isWaiting);
    claimBtn->SetVisible(!isExpired && !isWaiting);
    isWaiting ? timeLbl->SetText(FormatClaimTime(curGiftData->ClaimTime)) : StopTimer();
}

// Only redraws, and only while the gift dialog is open; the seconds in the gift are not counted
// down here.
void GiftItem::Tick() {
    if (GameScene::instance->giftDialogScript->IsOpen) Refresh();
}

// The pointer is kept, so a row that has stopped waiting disposes of its timer again in OnDestroy.
void GiftItem::StopTimer() {
    if (timer) timer->Dispose();
}

void GiftItem::ShowMessage() {
    DialogManager::GetInstance().ShowOkDialog(Util::Substitute(StringsConstants::giftMessage, curGiftData->SenderName),
                                              curGiftData->Message, StringsConstants::close,
                                              Bind(&DialogManager::HideAlertDialog));
}

// The gift dialog goes first in either case. A player without a name is asked for one and does not
// reach the friends dialog.
void GiftItem::Link() {
    DialogManager::GetInstance().HideGiftDialog();
    if (!PreferenceManager::getInstance().HasName()) return DialogManager::GetInstance().ShowUserRenameDialog();

    FriendsDialog::instance->Show();
    FriendsDialog::instance->CommunityTabSelected(curGiftData->SenderName);
}

}  // namespace nestvale
