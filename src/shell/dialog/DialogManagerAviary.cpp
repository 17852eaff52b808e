// The dialogs that only the aviary has.

#include "data/DataManager.h"
#include "data/OptimalData.h"
#include "data/UserData.h"
#include "engine/ui/Button.h"
#include "item/ProducerItemDialog.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/breeding/EggDialog.h"
#include "screens/breeding/RenameBird.h"
#include "screens/breeding/RenameCage.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "screens/shop/LanguagesSelectDialog.h"
#include "screens/shop/LevelUpDialog.h"
#include "screens/shop/RateDialog.h"
#include "screens/shop/Rename.h"
#include "screens/shop/SupportDialog.h"
#include "screens/social/ClaimedGiftDialog.h"
#include "screens/social/GiftClaimDialog.h"
#include "screens/social/GiftDialog.h"
#include "screens/social/GiftsListDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "util/Constants.h"

namespace nestvale {

namespace {

// Needs a living aviary scene, since the instance is dereferenced unchecked. DialogManager's
// loading screen methods test for it, but the methods below do not.
const AviaryDialogs& Dialogs() {
    return *GameScene::instance;
}

bool IsOwnView() {
    return Global::currentViewMode == Global::viewModeUser;
}

}  // namespace

// The same dialog object serves every level, so all texts and the callback are replaced before it
// is shown.
void DialogManager::ShowLevelUpDialog(const std::string& title, const std::string& description,
                                      const std::string& level, const std::string& okLblText, Action okBtnClick) {
    LevelUpDialog& dialog = *Dialogs().levelUpDialogScript;
    dialog.setTitle(title);
    dialog.setDescription(description);
    dialog.setLevel(level);
    dialog.setOkLabelText(okLblText);
    dialog.okButton->onClick.Set(std::move(okBtnClick));
    dialog.Show();
}

void DialogManager::HideLevelUp() {
    Dialogs().levelUpDialogScript->Hide();
}

void DialogManager::ShowRateDialogImmediate() {
    if (DataManager::User().appRateState != Constants::APP_CAN_RATE) return;
    // The count rises only when the dialog is really shown, so calls turned away here use up no
    // showing. With a limit of 4, counts 0 to 3 pass and 4 is refused.
    if (RateDialog::GetRateDialogShowedCount() >= RateDialog::DIALOG_MUST_SHOW_COUNT) return;
    Dialogs().rateDialog->Show();
    RateDialog::IncrementShowedCount();
}

void DialogManager::ShowBirdDialog(const Ref<BirdAI>& bird) {
    if (IsOwnView()) Dialogs().birdDialogScript->Show(bird);
}

void DialogManager::HideBirdDialog() {
    // Hiding is guarded like showing: a bird dialog that is still open when the view changes to a
    // friend's is not closed by this call.
    if (IsOwnView()) Dialogs().birdDialogScript->Hide();
}

void DialogManager::ShowEggDialog(const Ref<EggBirdAI>& egg) {
    if (IsOwnView()) Dialogs().eggDialogScript->Show(egg);
}

// Both kinds of egg share one dialog, so HideEggDialog closes it for either.
void DialogManager::ShowSpineEggDialog(const Ref<SpineEggBird>& egg) {
    if (IsOwnView()) Dialogs().eggDialogScript->Show(egg);
}

void DialogManager::HideEggDialog() {
    if (IsOwnView()) Dialogs().eggDialogScript->Hide();
}

// There is no check of the view mode here or in the methods below, so a caller that wants one has
// to make it.
void DialogManager::ShowItemPropertiesDialog(const Ref<ItemController>& item) {
    Dialogs().itemPropertiesDialogScript->Show(item);
}

void DialogManager::HideItemPropertiesDialog() {
    Dialogs().itemPropertiesDialogScript->Hide();
}

void DialogManager::ShowProducerItemDialog(const Ref<ProducerItem>& item) {
    Dialogs().producerItemDialog->Show(item);
}

void DialogManager::HideProducerItemDialog() {
    Dialogs().producerItemDialog->Hide();
}

void DialogManager::ShowBirdRenameDialog(const Ref<GameObject>& bird) {
    // One dialog serves every bird, so it is told which one before it opens. On the first call
    // this runs ahead of the dialog's Start, so InitDialog can rely only on what OnAdded has set
    // up.
    Dialogs().renameBirdScript->InitDialog(bird);
    Dialogs().renameBirdScript->Show();
}

void DialogManager::ShowCageRenameDialog() {
    Dialogs().renameCageScript->Show();
}

void DialogManager::ShowUserRenameDialog() {
    Dialogs().renameUserScript->Show();
}

void DialogManager::ShowGiftClaimDialog(const OptimalData& bird, const std::string& title,
                                        const std::string& description, Action okBtnClick, Action cancelBtnClick,
                                        Action onDialogClose) {
    GiftClaimDialog& dialog = *Dialogs().giftClaimDialog;
    // Added to the handlers already there, whereas the button callbacks below are set anew for
    // each call. Like an alert's onDialogClose, it stays registered on the reused dialog and runs
    // at later closings too.
    dialog.onHide += std::move(onDialogClose);
    dialog.setTitle(title);
    dialog.setDescription(description);
    dialog.SetImage(bird);
    dialog.setSellPrice(std::to_string(bird.sellPriceCoins));
    // buyBtn plays the part of the OK button here, and the price shown is the bird's
    // sellPriceCoins.
    dialog.buyBtn->onClick.Set(std::move(okBtnClick));
    dialog.cancelBtn->onClick.Set(std::move(cancelBtnClick));
    dialog.Show();
}

void DialogManager::HideGiftClaimDialog() {
    Dialogs().giftClaimDialog->Hide();
}

void DialogManager::ShowGiftsListDialog(const Ref<ItemController>& userBasket) {
    // Show comes before the filling, the reverse of the bird's rename dialog. Start runs at the
    // head of the first Show, so InitGiftsListDialog finds its work done; swapped, the first call
    // would fill a dialog that has not started.
    Dialogs().giftsListDialogScript->Show();
    Dialogs().giftsListDialogScript->InitGiftsListDialog(userBasket);
}

void DialogManager::HideGiftsListDialog() {
    Dialogs().giftsListDialogScript->Hide();
}

void DialogManager::ShowGiftDialog(const std::shared_ptr<std::vector<std::shared_ptr<GiftData>>>& gifts,
                                   const Ref<ItemController>& userBasket) {
    // Shown first for the same reason as the gifts list: the dialog has started before the gifts
    // and the basket reach it.
    Dialogs().giftDialogScript->Show();
    Dialogs().giftDialogScript->InitGiftDialog(gifts, userBasket);
}

void DialogManager::HideGiftDialog() {
    Dialogs().giftDialogScript->Hide();
}

void DialogManager::ShowClaimedGiftDialog(const std::shared_ptr<GiftData>& gift, const std::shared_ptr<ItemData>& item,
                                          const std::shared_ptr<BirdData>& bird, bool addToInventory) {
    // The same order again, so handlers of onShow run before this gift is handed over and should
    // not count on it.
    Dialogs().claimedGiftDialogScript->Show();
    Dialogs().claimedGiftDialogScript->InitClaimedGiftDialog(gift, item, bird, addToInventory);
}

void DialogManager::HideClaimedGiftDialog() {
    Dialogs().claimedGiftDialogScript->Hide();
}

void DialogManager::ShowSupportDialog(int rating) {
    // Only Init is called, so the opening of the dialog is left to it.
    Dialogs().supportDialog->Init(rating);
}

void DialogManager::HideSupportDialog() {
    Dialogs().supportDialog->Hide();
}

void DialogManager::ShowLanguageSelectDialog() {
    // Init runs at every opening, and the first time before Start, so it cannot use what Start
    // prepares.
    Dialogs().languagesSelectDialog->Init();
    Dialogs().languagesSelectDialog->Show();
}

}  // namespace nestvale
