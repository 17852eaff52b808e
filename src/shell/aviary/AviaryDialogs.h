#pragma once

#include "engine/Ref.h"

namespace nestvale {

class AlertDialog;
class AllCleanDialog;
class BirdBuyDialog;
class BirdDialog;
class BirdListDialog;
class BoostInfoDialog;
class BreedCompletedDialog;
class BreedLabDialog;
class CagesDialog;
class Chat;
class ClaimedGiftDialog;
class ClanDialog;
class EggDialog;
class EggTypesDialog;
class ElixirDialog;
class FriendsBirdDialog;
class FriendsDialog;
class GiftClaimDialog;
class GiftContentDialog;
class GiftDialog;
class GiftsListDialog;
class GoalCompleteDialog;
class GoalsDialog;
class HelpDialog;
class ItemBuyDialog;
class ItemPropertiesDialog;
class LanguagesSelectDialog;
class LevelUpDialog;
class NewsDialog;
class ProducerItemDialog;
class RateDialog;
class Rename;
class RenameBird;
class RenameCage;
class RouletteEggDialog;
class ScreenShotDialog;
class SettingsDialog;
class ShopDialog;
class SpecialOfferDialog;
class SpecialRouletteDIalog;
class SupportDialog;
class TutorialDialog;
class TutorialDialogDynamic;

/// The dialogs of the aviary scene, which GameScene inherits. Include a dialog's own header to use it.
struct AviaryDialogs {
    Ref<AlertDialog> alertDialogScript;
    Ref<LevelUpDialog> levelUpDialogScript;
    Ref<GoalCompleteDialog> goalCompleteDialogScript;
    Ref<AllCleanDialog> allCleanDialogScript;
    Ref<ScreenShotDialog> screenShotDialogScript;
    Ref<SupportDialog> supportDialog;
    Ref<RateDialog> rateDialog;
    Ref<TutorialDialog> tutorialDialogScript;
    Ref<TutorialDialogDynamic> tutorialDialogDynamic;
    Ref<NewsDialog> newsDialog;
    Ref<HelpDialog> helpDialog;
    Ref<LanguagesSelectDialog> languagesSelectDialog;
    Ref<SettingsDialog> settingsDialog;
    Ref<RenameBird> renameBirdScript;
    Ref<RenameCage> renameCageScript;
    Ref<Rename> renameUserScript;
    Ref<CagesDialog> cagesSwitchDialogScript;
    Ref<CagesDialog> cagesDialogScript;
    Ref<BirdBuyDialog> birdBuyDialogScript;
    Ref<ItemBuyDialog> itemBuyDialogScript;
    Ref<ShopDialog> ShopDialogScript;
    Ref<SpecialOfferDialog> specialOfferDialog;
    Ref<GoalsDialog> goalsDialogScript;
    Ref<SpecialRouletteDIalog> specialRouletteDIalog;
    Ref<RouletteEggDialog> rouletteEggDialogScript;
    Ref<EggTypesDialog> eggTypesDialog;
    Ref<ElixirDialog> elixirDialog;
    Ref<BreedCompletedDialog> breedCompletedScript;
    Ref<BreedLabDialog> breedLabScript;
    Ref<BirdListDialog> birdListDialog;
    Ref<ClaimedGiftDialog> claimedGiftDialogScript;
    Ref<GiftClaimDialog> giftClaimDialog;
    Ref<GiftDialog> giftDialogScript;
    Ref<GiftsListDialog> giftsListDialogScript;
    Ref<GiftContentDialog> giftContentDialogScript;
    Ref<BoostInfoDialog> boostInfoDialogScript;
    Ref<ClanDialog> clanDialog;
    Ref<FriendsDialog> friendsDialogScript;
    Ref<BirdDialog> birdDialogScript;
    Ref<FriendsBirdDialog> friendsBirdDialogScript;
    Ref<EggDialog> eggDialogScript;
    Ref<ItemPropertiesDialog> itemPropertiesDialogScript;
    Ref<ProducerItemDialog> producerItemDialog;
    Ref<Chat> chatScript;

protected:
    /// Throws when the scene lacks one.
    void BindDialogs();
};

}  // namespace nestvale
