#include "shell/dialog/DialogTable.h"

#include "engine/ui/Widgets.h"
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
#include "shell/dialog/AgeDialog.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/HelpDialog.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/dialog/ScreenShotDialog.h"

namespace nestvale::DialogTable {
namespace {

/// The HUD lies below the dialogs, the loading screens between them and the alert, and the toasts above all.
constexpr int LOWEST_DIALOG_DEPTH = 100;
constexpr int ALERT_DEPTH = 300;

template <typename T>
void Add(GameObject& object) {
    object.AddComponent<T>();
}

// The alert comes first, and every dialog before those that open it.
constexpr Entry ENTRIES[] = {
    {LayoutManager::ALERT_DIALOG, "shell/alert.xml", Add<AlertDialog>, BOTH},
    {LayoutManager::AGE_DIALOG, "shell/age.xml", Add<AgeDialog>, LOADING},
    {LayoutManager::LEVEL_UP_DIALOG, "shop/level_up.xml", Add<LevelUpDialog>},
    {LayoutManager::GOAL_COMPLETE, "shop/goal_complete.xml", Add<GoalCompleteDialog>},
    {LayoutManager::ALL_CLEAN_DIALOG, "item/all_clean.xml", Add<AllCleanDialog>},
    {LayoutManager::SCREEN_SHOT, "shell/screen_shot.xml", Add<ScreenShotDialog>},
    {LayoutManager::SUPPORT_DIALOG, "shop/support.xml", Add<SupportDialog>},
    {LayoutManager::RATE_DIALOG, "shop/rate.xml", Add<RateDialog>},
    {LayoutManager::TUTORIAL_DIALOG, "shop/tutorial.xml", Add<TutorialDialog>},
    {LayoutManager::TUTORIAL_DIALOG_DYNAMIC, "shop/tutorial.xml", Add<TutorialDialogDynamic>},
    {LayoutManager::NEWS_DIALOG, "shop/news.xml", Add<NewsDialog>},
    {LayoutManager::HELP_DIALOG, "shell/help.xml", Add<HelpDialog>},
    {LayoutManager::LANGUAGE_SELECT_DIALOG, "shop/languages.xml", Add<LanguagesSelectDialog>},
    {LayoutManager::SETTINGS_DIALOG, "shop/settings.xml", Add<SettingsDialog>},
    {LayoutManager::RENAME_CONTAINER, "breeding/rename_bird.xml", Add<RenameBird>},
    {LayoutManager::CAGE_RENAME_CONTAINER, "breeding/rename_cage.xml", Add<RenameCage>},
    {LayoutManager::PROFILE_RENAME_CONTAINER, "shop/rename_user.xml", Add<Rename>},
    {LayoutManager::CAGES_SWITCH_PANEL, "breeding/cages_switch.xml", Add<CagesDialog>},
    {LayoutManager::CAGES_DIALOG, "breeding/cages.xml", Add<CagesDialog>},
    {LayoutManager::BIRD_BUY_DIALOG, "breeding/bird_buy.xml", Add<BirdBuyDialog>},
    {LayoutManager::ITEM_BUY_DIALOG, "shop/item_buy.xml", Add<ItemBuyDialog>},
    {LayoutManager::SHOP_DIALOG, "shop/shop.xml", Add<ShopDialog>},
    {LayoutManager::SPECIAL_OFFER_DIALOG, "shop/special_offer.xml", Add<SpecialOfferDialog>},
    {LayoutManager::GOALS_DIALOG, "shop/goals.xml", Add<GoalsDialog>},
    {LayoutManager::SPECIAL_ROULETTE_DIALOG, "breeding/special_roulette.xml", Add<SpecialRouletteDIalog>},
    {LayoutManager::ROULETTE_EGG_DIALOG, "breeding/roulette_egg.xml", Add<RouletteEggDialog>},
    {LayoutManager::EGG_TYPES_DIALOG, "breeding/egg_types.xml", Add<EggTypesDialog>},
    {LayoutManager::ELIXIR_DIALOG, "breeding/elixir.xml", Add<ElixirDialog>},
    {LayoutManager::BREED_COMPLETED_DIALOG, "breeding/breed_completed.xml", Add<BreedCompletedDialog>},
    {LayoutManager::BREED_LAB_DIALOG, "breeding/breed_lab.xml", Add<BreedLabDialog>},
    {LayoutManager::BIRD_LIST_DIALOG, "breeding/bird_list.xml", Add<BirdListDialog>},
    {LayoutManager::CLAIMED_GIFT_DIALOG, "social/claimed_gift.xml", Add<ClaimedGiftDialog>},
    {LayoutManager::GIFT_CLAIM_DIALOG, "social/gift_claim.xml", Add<GiftClaimDialog>},
    {LayoutManager::GIFT_DIALOG, "social/gift.xml", Add<GiftDialog>},
    {LayoutManager::GIFTS_LIST_DIALOG, "social/gifts_list.xml", Add<GiftsListDialog>},
    {LayoutManager::GIFT_CONTENT_DIALOG, "social/gift_content.xml", Add<GiftContentDialog>},
    {LayoutManager::BOOST_INFO_DIALOG, "social/boost_info.xml", Add<BoostInfoDialog>},
    {LayoutManager::CLAN_DIALOG, "social/clan.xml", Add<ClanDialog>},
    {LayoutManager::FRIENDS_DIALOG, "social/friends.xml", Add<FriendsDialog>},
    {LayoutManager::BIRD_DIALOG, "breeding/bird.xml", Add<BirdDialog>},
    {LayoutManager::FRIENDS_BIRD_DIALOG, "social/friends_bird.xml", Add<FriendsBirdDialog>},
    {LayoutManager::EGG_DIALOG, "breeding/egg.xml", Add<EggDialog>},
    {LayoutManager::ITEM_PROPERTIES, "shop/item_properties.xml", Add<ItemPropertiesDialog>},
    {LayoutManager::PRODUCER_ITEM_DIALOG, "item/producer.xml", Add<ProducerItemDialog>},
    {LayoutManager::CHAT_DIALOG, "social/chat.xml", Add<Chat>},
};

void BuildDialog(const Entry& entry, int depth, const Ref<GameObject>& container) {
    const Ref<GameObject> variant =
        ui::Layout::Instantiate(entry.layoutFile, GameObject::Create(entry.name, container));
    variant->name = "Small";
    variant->GetComponent<ui::Widget>()->SetDepth(depth);
    // The chat panel is no Dialog: it stays active, and slides in from beside the screen.
    variant->SetActive(std::string_view(entry.name) == LayoutManager::CHAT_DIALOG);
    entry.addComponent(*variant);
}

}  // namespace

std::span<const Entry> Entries() {
    return ENTRIES;
}

void Build(Scenes scene, const Ref<GameObject>& uiRoot) {
    const Ref<GameObject> container = GameObject::Create(CONTAINER, uiRoot);
    for (const Entry& entry : ENTRIES) {
        const int depth = LOWEST_DIALOG_DEPTH + static_cast<int>(std::end(ENTRIES) - &entry);
        if (entry.scenes & scene) BuildDialog(entry, &entry == ENTRIES ? ALERT_DEPTH : depth, container);
    }
}

}  // namespace nestvale::DialogTable
