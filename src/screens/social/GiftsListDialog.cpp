/*
 * Sends a randomly drawn gift to the friend being visited and moves the basket's picture on once
 * the server has taken it. InitGiftsListDialog has to supply the basket before PutGift can run, as
 * the request names it by its userItemId. PutGift hides the dialog, draws, records the time and
 * sends; OnGiftPut follows only on success.
 */
#include "screens/social/GiftsListDialog.h"

#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/GoalData.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "engine/Clock.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "rules/GoalManager.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"
#include "social/GiftDraw.h"

namespace nestvale {

void GiftsListDialog::OnAdded() {
    ui::Find(*this, "Message Text", input);
    ui::Find<ui::Button>(*this, "Put")->onClick += Bind(this, &GiftsListDialog::PutGift);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &GiftsListDialog::Hide);
}

void GiftsListDialog::InitGiftsListDialog(const Ref<ItemController>& basket) {
    userBasket = basket;
    // Clears what was typed at an earlier opening. PutGift reads the field after hiding the
    // dialog, so it must not be cleared on hiding.
    input->SetText("");
}

void GiftsListDialog::PutGift() {
    Hide();
    const std::optional<GiftDraw::Gift> gift = GiftDraw::Draw(DataManager::Config());
    // Without a drawn gift nothing is recorded, so no wait begins for this friend.
    if (!gift) return;

    const std::string receiverId = DataManager::User().currentFriend->Id;
    // Kept before the request is, which a next start sends again if its answer is lost: the wait between two gifts for
    // one friend must hold however the game ends.
    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetSentGifByReceiver(receiverId, Clock::Current()->UtcSeconds());
    preferences.SavePreferenceData();
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().AddGiftForFriend(gift->good, gift->type, receiverId,
                                                      userBasket->itemData->userItemId, input->GetText(),
                                                      NewRequest(this, [this] { OnGiftPut(); }));
}

void GiftsListDialog::OnGiftPut() {
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_PUT_GIFT);
    DialogManager::GetInstance().HideLoadingScreen();
    // The basket may be gone by the time the answer comes. With 4 frames the index stops at 3;
    // with none the signed size gives -1 and nothing moves.
    if (userBasket && userBasket->curFrameIndex < std::ssize(userBasket->spriteRegions) - 1) userBasket->nextFrame();
}

}  // namespace nestvale
