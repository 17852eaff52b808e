/*
 * Takes the running game's state down ahead of a restart: the singletons of the rules, data,
 * social, server, shell and ad layers are cleared one after another, and then the view mode
 * returns to the user's own. A manager that comes to hold a player's data needs its own line here,
 * or that data stays for the next game.
 */
#include "ads/APIManager.h"
#include "ads/AdManager.h"
#include "creature/OptimalSpineManager.h"
#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "rules/AvailableFundsSpendingManager.h"
#include "rules/BreedManager.h"
#include "rules/GoalManager.h"
#include "rules/InventoryManager.h"
#include "rules/NewsManager.h"
#include "rules/ShopDataManager.h"
#include "rules/SpecialOfferManager.h"
#include "rules/UnlockedGoodsManager.h"
#include "rules/WhishListManager.h"
#include "server/HttpClientManager.h"
#include "shell/GlobalScene.h"
#include "shell/SoundManager.h"
#include "shell/TutorialManager.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/LayoutManager.h"
#include "social/ClanChatManager.h"
#include "social/ClanManager.h"
#include "social/FacebookManager.h"
#include "social/MessageLogManager.h"

namespace nestvale {

void GlobalScene::ClearGameData() {
    AvailableFundsSpendingManager::ClearInstance();
    BreedManager::ClearInstance();
    ClanChatManager::ClearInstance();
    ClanManager::ClearInstance();
    MessageLogManager::ClearInstance();
    DataManager::ClearInstance();
    DialogManager::ClearInstance();
    FacebookManager::ClearInstance();
    GoalManager::ClearInstance();
    HttpClientManager::ClearInstance();
    InventoryManager::ClearInstance();
    LayoutManager::ClearInstance();
    OptimalSpineManager::ClearInstance();
    PreferenceManager::ClearInstance();
    ShopDataManager::ClearInstance();
    // The clips outlive this, because SoundManager holds them in static maps; its sources and the
    // mute flag are members.
    SoundManager::ClearInstance();
    TutorialManager::ClearInstance();
    UnlockedGoodsManager::ClearInstance();
    SpecialOfferManager::ClearInstance();
    NewsManager::ClearInstance();
    WhishListManager::ClearInstance();
    AdManager::ClearInstance();
    APIManager::ClearInstance();
    DbAdapter::ClearInstance();
    // A plain global that belongs to no manager. Left at the friend's mode, it would make
    // CageSync::SendItemPositions return without sending.
    Global::currentViewMode = Global::viewModeUser;
}

}  // namespace nestvale
