#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Singleton.h"

namespace nestvale {

class AlertDialog;
class BirdAI;
class BirdData;
class EggBirdAI;
class GameObject;
struct GiftData;
class ItemController;
class ItemData;
struct OptimalData;
class ProducerItem;
class SpineEggBird;

/// What an alert says and does. Its buttons do not close it: a callback that should calls HideAlertDialog.
struct Alert {
    std::string title;
    std::string description;
    std::string okLblText;
    /// Without one there is no cancel button, and OK is centred.
    std::optional<std::string> cancelLblText;
    bool isCloseBtnExists = false;
    Action okBtnClick;
    Action cancelBtnClick;
    /// Stays registered, so it also runs when a later alert closes.
    Action onDialogClose;
    bool greenCancel = false;
};

/// The one way to open the dialogs that many parts of the game share, and the loading screens.
class DialogManager : public Singleton<DialogManager> {
public:
    /// The alert that was filled last.
    Ref<AlertDialog> alertDialog;

    /// ShowAlertDialog({.description = text, .okLblText = label, .okBtnClick = Bind(this, &Row::Sell)});
    void ShowAlertDialog(const Alert& alert);
    /// An alert with an OK button only, which stays until that is pressed.
    void ShowOkDialog(const std::string& title, const std::string& description, const std::string& okLblText,
                      Action okBtnClick, Action onHide = {});
    /// Static, so that it serves as a button's callback: Bind(&DialogManager::HideAlertDialog).
    static void HideAlertDialog();
    /// "Something went wrong", with a choice between quitting and restarting.
    void ShowFailureAlert();
    /// The same text with only the button that quits.
    void ShowFailureDialog(Action onHide = {});
    /// "No network connection", whose only button quits.
    void ShowNoNetworkDialog();
    /// "Cannot save", for want of room on the disk or because too much waits for the server; its only button tries
    /// again, and the dialog comes back while that fails.
    void ShowCannotSaveDialog(bool isOutboxFull);

    void ShowLoadingScreen();
    void HideLoadingScreen();
    void ShowLoadingBlackScreen();
    void HideLoadingBlackScreen();

    void ShowLevelUpDialog(const std::string& title, const std::string& description, const std::string& level,
                           const std::string& okLblText, Action okBtnClick);
    void HideLevelUp();
    /// Only while the player has not rated the game, and four times at most.
    void ShowRateDialogImmediate();

    // These five do nothing in a friend's aviary.
    void ShowBirdDialog(const Ref<BirdAI>& bird);
    void HideBirdDialog();
    void ShowEggDialog(const Ref<EggBirdAI>& egg);
    void ShowSpineEggDialog(const Ref<SpineEggBird>& egg);
    void HideEggDialog();

    void ShowItemPropertiesDialog(const Ref<ItemController>& item);
    void HideItemPropertiesDialog();
    void ShowProducerItemDialog(const Ref<ProducerItem>& item);
    void HideProducerItemDialog();

    void ShowBirdRenameDialog(const Ref<GameObject>& bird);
    void ShowCageRenameDialog();
    void ShowUserRenameDialog();

    void ShowGiftClaimDialog(const OptimalData& bird, const std::string& title, const std::string& description,
                             Action okBtnClick, Action cancelBtnClick, Action onDialogClose = {});
    void HideGiftClaimDialog();
    void ShowGiftsListDialog(const Ref<ItemController>& userBasket);
    void HideGiftsListDialog();
    void ShowGiftDialog(const std::shared_ptr<std::vector<std::shared_ptr<GiftData>>>& gifts,
                        const Ref<ItemController>& userBasket);
    void HideGiftDialog();
    void ShowClaimedGiftDialog(const std::shared_ptr<GiftData>& gift, const std::shared_ptr<ItemData>& item,
                               const std::shared_ptr<BirdData>& bird, bool addToInventory);
    void HideClaimedGiftDialog();

    void ShowSupportDialog(int rating);
    void HideSupportDialog();
    void ShowLanguageSelectDialog();
    void ShowAgeDialog();
    void HideAgeDialog();
};

}  // namespace nestvale
