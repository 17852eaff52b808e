#include "shell/aviary/AviaryDialogs.h"

#include "item/AllCleanDialog.h"
#include "item/ProducerItemDialog.h"
#include "screens/breeding/BirdBuyDialog.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedCompletedDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/CagesDialog.h"
#include "screens/breeding/EggDialog.h"
#include "screens/breeding/EggTypesDialog.h"
#include "screens/breeding/ElixirDialog.h"
#include "screens/breeding/RenameBird.h"
#include "screens/breeding/RenameCage.h"
#include "screens/breeding/RouletteEggDialog.h"
#include "screens/breeding/SpecialRouletteDIalog.h"
#include "screens/shop/GoalCompleteDialog.h"
#include "screens/shop/GoalsDialog.h"
#include "screens/shop/ItemBuyDialog.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "screens/shop/LanguagesSelectDialog.h"
#include "screens/shop/LevelUpDialog.h"
#include "screens/shop/NewsDialog.h"
#include "screens/shop/RateDialog.h"
#include "screens/shop/Rename.h"
#include "screens/shop/SettingsDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/shop/SpecialOfferDialog.h"
#include "screens/shop/SupportDialog.h"
#include "screens/shop/TutorialDialog.h"
#include "screens/shop/TutorialDialogDynamic.h"
#include "screens/social/BoostInfoDialog.h"
#include "screens/social/Chat.h"
#include "screens/social/ClaimedGiftDialog.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/FriendsBirdDialog.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/GiftClaimDialog.h"
#include "screens/social/GiftContentDialog.h"
#include "screens/social/GiftDialog.h"
#include "screens/social/GiftsListDialog.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/HelpDialog.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/dialog/ScreenShotDialog.h"

namespace nestvale {
namespace {

template <typename T>
void BindLayout(Ref<T>& dialog, const char* layoutName) {
    dialog = LayoutManager::GetInstance().GetLayoutByName<T>(layoutName);
}

}  // namespace

void AviaryDialogs::BindDialogs() {
    BindLayout(alertDialogScript, LayoutManager::ALERT_DIALOG);
    BindLayout(levelUpDialogScript, LayoutManager::LEVEL_UP_DIALOG);
    BindLayout(goalCompleteDialogScript, LayoutManager::GOAL_COMPLETE);
    BindLayout(allCleanDialogScript, LayoutManager::ALL_CLEAN_DIALOG);
    BindLayout(screenShotDialogScript, LayoutManager::SCREEN_SHOT);
    BindLayout(supportDialog, LayoutManager::SUPPORT_DIALOG);
    BindLayout(rateDialog, LayoutManager::RATE_DIALOG);
    BindLayout(tutorialDialogScript, LayoutManager::TUTORIAL_DIALOG);
    BindLayout(tutorialDialogDynamic, LayoutManager::TUTORIAL_DIALOG_DYNAMIC);
    BindLayout(newsDialog, LayoutManager::NEWS_DIALOG);
    BindLayout(helpDialog, LayoutManager::HELP_DIALOG);
    BindLayout(languagesSelectDialog, LayoutManager::LANGUAGE_SELECT_DIALOG);
    BindLayout(settingsDialog, LayoutManager::SETTINGS_DIALOG);
    BindLayout(renameBirdScript, LayoutManager::RENAME_CONTAINER);
    BindLayout(renameCageScript, LayoutManager::CAGE_RENAME_CONTAINER);
    BindLayout(renameUserScript, LayoutManager::PROFILE_RENAME_CONTAINER);
    BindLayout(cagesSwitchDialogScript, LayoutManager::CAGES_SWITCH_PANEL);
    BindLayout(cagesDialogScript, LayoutManager::CAGES_DIALOG);
    BindLayout(birdBuyDialogScript, LayoutManager::BIRD_BUY_DIALOG);
    BindLayout(itemBuyDialogScript, LayoutManager::ITEM_BUY_DIALOG);
    BindLayout(ShopDialogScript, LayoutManager::SHOP_DIALOG);
    BindLayout(specialOfferDialog, LayoutManager::SPECIAL_OFFER_DIALOG);
    BindLayout(goalsDialogScript, LayoutManager::GOALS_DIALOG);
    BindLayout(specialRouletteDIalog, LayoutManager::SPECIAL_ROULETTE_DIALOG);
    BindLayout(rouletteEggDialogScript, LayoutManager::ROULETTE_EGG_DIALOG);
    BindLayout(eggTypesDialog, LayoutManager::EGG_TYPES_DIALOG);
    BindLayout(elixirDialog, LayoutManager::ELIXIR_DIALOG);
    BindLayout(breedCompletedScript, LayoutManager::BREED_COMPLETED_DIALOG);
    BindLayout(breedLabScript, LayoutManager::BREED_LAB_DIALOG);
    BindLayout(birdListDialog, LayoutManager::BIRD_LIST_DIALOG);
    BindLayout(claimedGiftDialogScript, LayoutManager::CLAIMED_GIFT_DIALOG);
    BindLayout(giftClaimDialog, LayoutManager::GIFT_CLAIM_DIALOG);
    BindLayout(giftDialogScript, LayoutManager::GIFT_DIALOG);
    BindLayout(giftsListDialogScript, LayoutManager::GIFTS_LIST_DIALOG);
    BindLayout(giftContentDialogScript, LayoutManager::GIFT_CONTENT_DIALOG);
    BindLayout(boostInfoDialogScript, LayoutManager::BOOST_INFO_DIALOG);
    BindLayout(clanDialog, LayoutManager::CLAN_DIALOG);
    BindLayout(friendsDialogScript, LayoutManager::FRIENDS_DIALOG);
    BindLayout(birdDialogScript, LayoutManager::BIRD_DIALOG);
    BindLayout(friendsBirdDialogScript, LayoutManager::FRIENDS_BIRD_DIALOG);
    BindLayout(eggDialogScript, LayoutManager::EGG_DIALOG);
    BindLayout(itemPropertiesDialogScript, LayoutManager::ITEM_PROPERTIES);
    BindLayout(producerItemDialog, LayoutManager::PRODUCER_ITEM_DIALOG);
    BindLayout(chatScript, LayoutManager::CHAT_DIALOG);
}

}  // namespace nestvale
