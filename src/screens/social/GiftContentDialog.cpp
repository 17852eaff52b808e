/*
 * Requests the gift box when the player accepts the offer. SetGiftBox closes the dialog, puts up
 * the loading screen and sends the purchase; the answer goes to GiftDelivery, which is given
 * OnBoxPlaced to finish with.
 */
#include "screens/social/GiftContentDialog.h"

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"
#include "social/GiftDelivery.h"
#include "util/Global.h"

namespace nestvale {
namespace {

constexpr const char* BOX_POSITION = "dir:1,x:180,y:189";

// The profile is marked only here and not when the request is sent, so an unanswered purchase does
// not count as a box.
void OnBoxPlaced() {
    DataManager::User().hasGiftBox = true;
    DialogManager::GetInstance().HideLoadingScreen();
}

}  // namespace

void GiftContentDialog::OnAdded() {
    ui::Find<ui::Button>(*this, "Get Box")->onClick += Bind(this, &GiftContentDialog::SetGiftBox);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &GiftContentDialog::Hide);
}

void GiftContentDialog::SetGiftBox() {
    Hide();
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().BuyItem(
        Constants::GIFT_BOX_ID, BOX_POSITION, true, Global::sizeString,
        NewRequest(this, [](const Json& answer) { GiftDelivery::ReceiveItem(answer, Bind(&OnBoxPlaced)); }));
}

}  // namespace nestvale
