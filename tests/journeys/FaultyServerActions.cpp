// What a player does to make the game send each of its commands.

#include <filesystem>
#include <set>

#include "FaultyServer.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "platform/Packages.h"
#include "rules/ShopDataManager.h"
#include "screens/breeding/EggStick.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "support/game/ClubSteps.h"
#include "util/Constants.h"

namespace nestvale::test {
namespace {

using backend::Id;
using Game = FaultyServer;

constexpr const char* OK = FaultyServer::OK;
constexpr const char* CANCEL = FaultyServer::CANCEL;
constexpr Id MOONLIT_GARDEN = 3;
// The full path tells this button from the Buy buttons on the shop's cards.
const std::string PURCHASE = std::string(LayoutManager::ITEM_BUY_DIALOG) + "/Buy";

// Set on the server before the start, so the game loads a cage that already needs cleaning.
void SoilTheCage(Game& game, Id me) {
    game.server.EditPlayer(me, [](backend::Player& player) { player.cages.at(0).dirtyAt = 1; });
}

/// The gift box alone, in place of the producer and the lantern, and one gift in it.
void PutAGiftInTheBox(Game& game, Id me, const std::string& type, Id good) {
    // The bound is a range, not a list: whatever has a kind of 361 or more goes, including a gift
    // box the player already had, so the one added next is the only box.
    game.server.EditPlayer(me, [](backend::Player& player) {
        std::erase_if(player.items, [](const backend::Item& item) { return item.kind >= FaultyServer::PRODUCER; });
    });
    game.server.AddItem(me, FaultyServer::GIFT_BOX);
    // Emptied before the gift is added, so "Gift Row" can mean just one row.
    game.server.EditPlayer(me, [](backend::Player& player) { player.gifts.clear(); });
    game.server.AddGift(me, type, good);
}

/// A bird from a friend for which neither the cages nor the inventory have room.
void GiveABirdWithoutRoom(Game& game, Id me) {
    using namespace backend;
    PutAGiftInTheBox(game, me, "bird", 12);
    // These fill the cages, and the loop below the inventory. A claimed bird then has nowhere to
    // go, which brings up the dialog where it can be sold.
    for (int more = 0; more < 30; ++more) game.server.AddBird(me, FaultyServer::BUDGIE, Gender::Male);
    for (int more = 0; more < 12; ++more) {
        game.server.AddBird(me, FaultyServer::BUDGIE, Gender::Male, Stage::Adult, Place::Inventory);
    }
}

/// A friend whose empty gift box awaits a gift.
void BefriendRobin(Game& game, Id me) {
    const Id robin = game.server.CreateReadyPlayer(5);
    game.server.EditPlayer(robin, [](backend::Player& player) {
        player.name = "Robin";
        player.invitations.clear();
        // The old box is taken out before a new one is added, which leaves Robin with exactly one.
        std::erase_if(player.items, [](const backend::Item& item) { return item.kind == FaultyServer::GIFT_BOX; });
        player.gifts.clear();
    });
    game.server.AddItem(robin, FaultyServer::GIFT_BOX);
    // The friendship is entered on the player's side alone; Robin's own list stays as it was.
    game.server.EditPlayer(me, [&](backend::Player& player) { player.friends.insert(robin); });
}

// With the theme already owned, the taps that would send buy_theme send set_theme instead.
void OwnTheMoonlitGarden(Game& game, Id me) {
    game.server.EditPlayer(me, [](backend::Player& player) { player.themes.insert(MOONLIT_GARDEN); });
}

/// An account of each player's own, so that no play finds the account of an earlier one.
void SignInToPlayGames(Game& game, Id me) {
    game.deployment.playGamesAccount = "robin-" + std::to_string(me);
}

void SignInToFacebook(Game& game, Id me) {
    game.deployment.facebookAccount = "Wren & Son " + std::to_string(me);
}

void AllowTracking(Game& game, Id) {
    game.deployment.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
}

/// Drops what the device keeps of the catalogue and the goals, so that the start fetches them again.
void ForgetTheCatalogue(Game&, Id) {
    // The error code keeps a file that is not there from mattering, as on a device that has cached
    // nothing yet.
    std::error_code absent;
    std::filesystem::remove(ShopDataManager::PATH_JSON_CACHE(), absent);
    std::filesystem::remove(Constants::GOAL_DATA_FILE_PATH(), absent);
}

/// A phone on which visiting the advertised store page installs the game, which is the ad that is drawn first.
void InstallOnVisit(Game&, Id) {
    // Pretends that the game is installed from the moment its page is opened. CanLaunch says no
    // before that, so the visit makes the difference.
    struct Phone : Packages {
        bool hasPuddleHop = false;
        bool CanLaunch(const std::string& name) override { return hasPuddleHop && name == "example.puddlehop"; }
    };
    const auto phone = std::make_shared<Phone>();
    Packages::Use(phone);
    // The assignment is also the result: a link with the right ending installs the game and counts
    // as opened, while another returns false and clears the flag. The lambda shares ownership of
    // the phone, so both hooks see one state. The destructor of FaultyServer takes them out again.
    Device::SetUrlOpener([phone](const std::string& url) { return phone->hasPuddleHop = url.ends_with("puddle-hop"); });
}

/// Early Birds, the club that anyone may join, has room for 25, and a test may send many players to it.
void MakeRoomInTheOpenClub(Game& game, Id) {
    constexpr Id MAPLE = 1;  // a computer neighbour, and a member
    // The club is found through a member known to be in it, so its id need not be written here.
    const Id club = game.server.ReadPlayer(MAPLE).clubId;
    // Collected before the edit, so that the edit itself only looks up ids and asks the server
    // nothing. Computer members stay, and the clubId in the removed players' own records is not
    // touched.
    std::set<Id> humans;
    for (const backend::Member& member : game.server.ReadClub(club).members) {
        if (!game.server.ReadPlayer(member.id).isComputer) humans.insert(member.id);
    }
    game.server.EditClub(club, [&](backend::Club& record) {
        std::erase_if(record.members, [&](const backend::Member& member) { return humans.contains(member.id); });
    });
}

/// A goal that buying a potted fern reaches, on a device that has not seen it claimed.
void SetAGoal(Game& game, Id me) {
    // With a cached list the start would not ask for the goals, and the answer prepared below
    // would go unused.
    ForgetTheCatalogue(game, me);
    // One purchase is enough, as the goal's count is 1, and its levels 1 to 999 include the level
    // 20 at which Play creates the player. The reward is JSON text inside a string, not a nested
    // object.
    constexpr Id POTTED_FERN = 501;
    // "A Touch of Green", whose reward the server pays from its own goals.
    const Json goal{{"goal_id", 7},     {"goal_type", GoalData::TYPE_GET_X_OF_Y_ITEM},
                    {"count", 1},       {"value", POTTED_FERN},
                    {"cage", 0},        {"min_level", 1},
                    {"max_level", 999}, {"released", 1},
                    {"title", "Fern"},  {"reward", R"({"Coin":50,"Exp":10})"}};
    // The answer is an array even for a single goal.
    game.server.Answer("get_goals", Json::array({goal}).dump());
}

void FoundAClub(Game& game) {
    game.Tap("Club Button");
    // The player's id makes the name differ from one play to the next, as the clubs of earlier
    // plays may still be on the server.
    CreateClub(game, "Club " + std::to_string(game.PlayerId()));
}

/// Up to the answer to the request to join, which may raise an alert.
void AskToJoin(Game& game) {
    FindClub(game, "Early Birds");
    game.TapAll({"Club Page/Join", OK});
}

/// Founds a club and lets Robin, a friend, join it.
void FoundAClubWithRobin(Game& game) {
    // Needs BefriendRobin as the action's preparation, since Robin is looked up among the player's
    // friends.
    FoundAClub(game);
    // Read after the founding, when the server's record of the player names the new club.
    const Id club = game.ServerPlayer().clubId;
    // Takes the last of the ordered friends, the highest id. That is Robin, who was created after
    // the player and the neighbours.
    const Id robin = *game.ServerPlayer().friends.rbegin();
    // Membership is kept in two places, the player's clubId and the club's list of members, and
    // both must agree.
    game.server.EditPlayer(robin, [&](backend::Player& player) { player.clubId = club; });
    game.server.EditClub(club, [&](backend::Club& record) { record.members.push_back({robin}); });
    // Robin was added on the server behind the game's back, so the game has to load the club anew
    // to show the new member.
    game.Reopen();
    game.Tap("Club Button");
}

void ChatInTheClub(Game& game) {
    JoinClub(game, "Early Birds");
    game.Tap("Chat Button");
    game.Type("Chat Dialog/Message Text", "Hello");
    game.Tap("Chat Dialog/Send");
}

// Expects a player named Robin on the server, which BefriendRobin provides.
void FindRobin(Game& game) {
    game.TapAll({"Friends Button", "Community Tab"});
    game.Type("Community Page/Search Text", "Robin");
    game.Tap("Community Page/Search Button");
}

void ForgetThePlayer(Game& game) {
    // Closed first, so that a running game cannot write its settings back after they are deleted.
    // The reload then drops the copy in memory, and the next start knows no player.
    game.Close();
    std::filesystem::remove(game.dataFolder.GetPath() / "settings.json");
    SettingsStore::Reload();
}

void LinkFacebook(Game& game) {
    game.TapAll({"Friends Button", "Profile Tab", "Profile Page/Facebook"});
}

// A row gives the command, the play, whether the reward is drawn by lot, the preparation and
// whether the start sends the command; what is left out keeps its default. A play may send other
// commands on its way, since the fault waits for the one named in its row. The lambdas capture
// nothing, as the fields are plain function pointers.
const PlayerAction ACTIONS[] = {
    // Shop and the goods in the cage
    {"buy_item",
     [](Game& game) {
         game.OpenShop("Decorations");
         game.TapOnCard("Tulip Box", "Buy");
         game.Tap(PURCHASE);
     }},
    {"buy_theme",
     [](Game& game) {
         game.OpenShop("Themes");
         game.TapOnCard("Moonlit Garden", "Buy");
         game.Tap(PURCHASE);
     }},
    {"set_theme",
     [](Game& game) {
         game.OpenShop("Themes");
         game.TapOnCard("Moonlit Garden", "Buy");
         game.Tap(PURCHASE);
     },
     false, &OwnTheMoonlitGarden},
    {"buy_parrot",
     [](Game& game) {
         game.OpenShop("Birds");
         game.TapAll({"Shop Dialog/Buy", "Bird Buy Dialog/Buy"});
     }},
    {"get_bird_resources",
     [](Game& game) {
         // Claiming a bird sends this command; the same taps on a gift of coins send
         // open_easter_gift. The type of the gift decides, not the gesture.
         game.Tap(GameScene::instance->GetGiftBoxItem());
         game.Tap("Gift Row/Claim");
     },
     false, &GiveABirdWithoutRoom},
    {"sell_parrot",
     [](Game& game) {
         game.OpenBirdPopup();
         game.TapAll({"Bird Dialog/Sell", OK});
     }},
    {"sell_item",
     [](Game& game) {
         game.OpenItemPopup();
         game.TapAll({"Sell", OK});
     }},
    {"set_items_position",
     [](Game& game) {
         game.Tap("Item Tool");
         game.DragBy("ItemObject" + std::to_string(FaultyServer::LANTERN), {200, 0});
         // Going to the background gives the game the occasion to send the new position.
         game.MinimizeFor(5s);
     }},
    {"set_inventory_flag",
     [](Game& game) {
         game.OpenItemPopup();
         // OK puts the item into the inventory. The next action answers the same question with
         // CANCEL and picks a cage instead.
         game.TapAll({"Move", OK});
     }},
    {"change_item_cage",
     [](Game& game) {
         game.OpenItemPopup();
         // Cage 2 is there because Equip adds a cage for each player.
         game.TapAll({"Move", CANCEL, "Cages Switch Panel/Cage 2"});
     }},
    {"change_parrot_cage",
     [](Game& game) {
         game.OpenBirdPopup();
         game.TapAll({"Bird Dialog/Move", CANCEL, "Cages Switch Panel/Cage 2"});
     }},
    {"set_wish_flag",
     [](Game& game) {
         game.OpenShop("Decorations");
         game.TapOnCard("Potted Fern", "Wish");
     }},
    {"set_offer_end_date",
     [](Game& game) {
         game.TapAll({"Special Offer Button", "Prices/Buy"});
     }},

    // The cage
    {"add_cage",
     [](Game& game) {
         game.TapAll({"Cage View Button", "Cages Dialog/Cage 3", OK});
     }},
    {"get_cage_info",
     [](Game& game) {
         game.TapAll({"Cage View Button", "Cages Dialog/Cage 2"});
         // Gives the switch to the other cage a second to run before the play ends.
         game.Wait(1);
     }},
    {"change_cage_order",
     [](Game& game) {
         game.TapAll({"Cage View Button", "Cages Dialog/Edit", "Cages Dialog/Cage 2/Make First", OK});
     }},
    {"set_cage_name",
     [](Game& game) {
         game.Tap("Cage Name Button");
         game.Type("CageRenameContainer/Name", "Attic");
         game.Tap("CageRenameContainer/Rename");
     }},
    {"set_open_chest", [](Game& game) { game.Tap("ItemObjectChest"); }, true},
    {"claim_pearl", [](Game& game) { game.Tap("ItemObject" + std::to_string(FaultyServer::PRODUCER)); }},
    {"clean_cage", [](Game& game) { game.WipeTheCage(); }, false, &SoilTheCage},
    {"sync_cage", [](Game& game) { game.EarnCoinsAndLookAway(); }},
    {"sync",
     [](Game& game) {
         // Buying the fern reaches the goal from SetAGoal, and claiming its reward completes the
         // play.
         game.OpenShop("Decorations");
         game.TapOnCard("Potted Fern", "Buy");
         game.Tap(PURCHASE);
         // The reward comes up some time after the purchase, so a tap straight away could find no
         // dialog.
         game.WaitFor("Reward Dialog/Claim");
         game.Tap("Reward Dialog/Claim");
     },
     false, &SetAGoal},

    // Birds and breeding
    {"set_parrot_name",
     [](Game& game) {
         game.OpenBirdPopup();
         game.Tap("Bird Dialog/Rename");
         game.Type("RenameContainer/Name", "Pip");
         game.Tap("RenameContainer/Rename");
     }},
    {"breeding_new",
     [](Game& game) {
         game.SpinForAnEgg();
         game.FinishTheEgg();
     }},
    {"activate_special_breed",
     [](Game& game) {
         // A chance of 100 makes the special band certain, so the play does not depend on luck to
         // get there.
         game.PickPair(100);
         game.TapAll({"Start", "Hub"});
         game.WaitUntil([&] { return game.IsOpen(LayoutManager::SPECIAL_ROULETTE_DIALOG); });
         game.PressBack();
         // The fault may show as an alert at this point. It is left open for ExpectWayOn to judge,
         // and the spin is skipped.
         if (game.IsOpen(LayoutManager::ALERT_DIALOG)) return;
         game.Wait(1);
         // Either control may be the one on screen after the special wheel is dismissed, so the
         // visible one is tapped.
         game.Tap(game.IsVisible("Spin Button") ? "Spin Button" : "Hub");
         game.FinishTheEgg();
     },
     true},
    {"get_cross_breeded_parrots",
     [](Game& game) {
         game.TapAll({"Breed Button", "Logs Tab"});
     }},

    // Gifts
    {"open_easter_gift",
     [](Game& game) {
         game.Tap(GameScene::instance->GetGiftBoxItem());
         game.Tap("Gift Row/Claim");
     },
     false, [](Game& game, Id me) { PutAGiftInTheBox(game, me, "coin", 70); }},
    {"sell_gift",
     [](Game& game) {
         game.Tap(GameScene::instance->GetGiftBoxItem());
         // Goes one step further than get_bird_resources: as there is no room, the bird is sold
         // from the dialog that the claim opens.
         game.TapAll({"Gift Row/Claim", "Gift Claim Dialog/Sell"});
     },
     false, &GiveABirdWithoutRoom},
    {"add_gift_for_friend",
     [](Game& game) {
         game.Tap("Friends Button");
         // Picks the row by Robin's name, as the player may have other friends in the list.
         game.Tap({RowWith(game, "Friend Row", "Robin"), "Action"});
         // The visit loads another aviary. The scene is asked for its gift box only once the Shop
         // Button can be tapped, and the box may still appear later than that.
         game.WaitUntil([&] { return game.CanTap("Shop Button") && GameScene::instance->GetGiftBoxItem(); });
         game.Tap(GameScene::instance->GetGiftBoxItem());
         game.Tap("Gifts List Dialog/Put");
     },
     false, &BefriendRobin},

    // Friends
    {"get_random_users",
     [](Game& game) {
         // Opening the tab is enough to send the request.
         game.TapAll({"Friends Button", "Community Tab"});
     }},
    {"search_user_by_name", &FindRobin, false, &BefriendRobin},
    {"add_neighbor",
     [](Game& game) {
         game.TapAll({"Friends Button", "Community Tab", "Community Page/Action"});
     }},
    {"remove_neighbor",
     [](Game& game) {
         game.TapAll({"Friends Button", "Remove Friends", "Friend Row/Remove", OK});
     },
     false, &BefriendRobin},
    {"rename_user_name",
     [](Game& game) {
         game.TapAll({"Friends Button", "Profile Tab", "Profile Page/Rename"});
         game.Type("ProfileRenameContainer/Name", "Pip");
         game.Tap("ProfileRenameContainer/Rename");
     }},

    // Clubs
    {"get_clan_list", [](Game& game) { game.Tap("Club Button"); }},
    {"search_clan",
     [](Game& game) {
         game.TapAll({"Club Button", "Search Tab"});
         game.Type("Search Panel/Search Text", "Early Birds");
         game.Tap("Search Panel/Search Button");
     }},
    {"add_clan", &FoundAClub},
    {"edit_clan",
     [](Game& game) {
         FoundAClub(game);
         // The club page has to be opened again after the founding before it can be edited.
         game.TapAll({"Club Button", "Club Page/Edit"});
         game.Type("Form/Description Text", "Quiet, please");
         game.Tap("Form/Save");
     }},
    {"join_clan", &AskToJoin, false, &MakeRoomInTheOpenClub},
    {"leave_clan",
     [](Game& game) {
         JoinClub(game, "Early Birds");
         game.TapAll({"Club Button", "Club Page/Leave", OK});
     },
     false, &MakeRoomInTheOpenClub},
    {"set_role_in_clan",
     [](Game& game) {
         FoundAClubWithRobin(game);
         game.Tap({RowWith(game, "Member Row", "Robin"), "Member"});
         game.TapAll({"Members/Promote", OK});
     },
     false, &BefriendRobin},
    {"send_inbox_message",
     [](Game& game) {
         // The player needs a club of their own before the row of a found player can offer an
         // invitation.
         FoundAClub(game);
         FindRobin(game);
         game.Tap({RowWith(game, "Friend Row", "Robin"), "Invite"});
         game.Tap(OK);
     },
     false, &BefriendRobin},
    {"delete_inbox_message",
     [](Game& game) {
         // Relies on an invitation that a ready player already has, as this row prepares none.
         game.TapAll({"Club Button", "Inbox Tab", "Invitation/Reject", OK});
     }},
    {"send_message", &ChatInTheClub, false, &MakeRoomInTheOpenClub},
    {"pull_message",
     [](Game& game) {
         AskToJoin(game);
         // The command is sent by the game's regular poll and not by a tap, so the play has to
         // last until one comes.
         WaitForPoll(game);
     },
     false, &MakeRoomInTheOpenClub},
    {"add_clan_exp",
     [](Game& game) {
         // Joined before breeding, since an egg can bring club experience only to a member.
         JoinClub(game, "Early Birds");
         game.PickPair();
         game.Tap("Start");
         // Only an egg that takes colours from both parents brings the club experience.
         for (int spins = 0; spins < 20 && (spins == 0 || game.Find<EggStick>("Egg Stick")->GetEggType() == 1);
              ++spins) {
             // The first round runs without a look at the egg, as there is none yet; later ones
             // follow while the egg is of type 1, the kind that brings no experience. After 20
             // spins the play goes on regardless, and if the command was not sent, Play reports
             // it.
             game.Tap(game.IsVisible("Spin Button") ? "Spin Button" : "Hub");
             // The wheel must have stopped before the loop reads the type of the egg.
             game.WaitUntil([&] { return game.IsVisible("Finish") && game.Find<ui::Button>("Finish")->IsEnabled(); });
         }
         game.FinishTheEgg();
     },
     true, &MakeRoomInTheOpenClub},

    // Settings, support and accounts
    {"send_mail",
     [](Game& game) {
         game.TapAll({"Settings Button", "Settings Dialog/Support"});
         game.Type("Support Dialog/Subject", "Thanks");
         game.Tap("Submit");
     }},
    {"check_app_review_state",
     [](Game& game) {
         // Opened directly by code, so the play need not first meet the conditions under which the
         // game asks for a rating.
         DialogManager::GetInstance().ShowRateDialogImmediate();
         game.TapAll({"Star 5", "Rate Dialog/Send"});
     }},
    {"connect_google_plus",
     [](Game& game) {
         game.TapAll({"Settings Button", "Settings Dialog/Sign In"});
     },
     false, &SignInToPlayGames},
    {"connect_fb", &LinkFacebook, false, &SignInToFacebook},
    {"update_google_plus_or_fb_map",
     [](Game& game) {
         // Ties the account to the first player. The second then links the same account, which
         // raises the question that CANCEL answers below.
         LinkFacebook(game);
         game.Close();
         // The account stays set in the deployment, while the device now remembers a different
         // player.
         game.RememberPlayer(game.server.CreateReadyPlayer(5));
         game.Reopen();
         LinkFacebook(game);
         game.Tap(CANCEL);
     },
     false, &SignInToFacebook},
    {"set_ad_reward_recieved",
     [](Game& game) {
         game.WaitFor("Ad Icon");
         game.TapAll({"Ad Icon", "Ad Link"});
         // Leaves the game time to notice that the advertised game can now be launched.
         game.Wait(6);
     },
     false, &InstallOnVisit},

    // The start
    {"check_new_user",
     [](Game& game) {
         ForgetThePlayer(game);
         game.StartAgain();
     }},
    {"check_google_connect",
     [](Game& game) {
         // Links the account to the player first. After the settings are gone, the start finds
         // that account again and offers to restore the game, which StartAgain accepts.
         game.TapAll({"Settings Button", "Settings Dialog/Sign In"});
         ForgetThePlayer(game);
         game.StartAgain();
     },
     false, &SignInToPlayGames},
    {"supported_language_texts", [](Game&) {}, false, nullptr, true},
    {"get_user_info", [](Game&) {}, false, nullptr, true},
    {"get_resources_spine1", [](Game&) {}, false, nullptr, true},
    {"get_inventory_items", [](Game&) {}, false, nullptr, true},
    {"get_user_wishlist", [](Game&) {}, false, nullptr, true},
    {"get_shop_items", [](Game&) {}, false, &ForgetTheCatalogue, true},
    {"get_goals", [](Game&) {}, false,
     [](Game& game, Id me) {
         // Without a cached list the start has to ask the server for the goals.
         ForgetTheCatalogue(game, me);
         // Lets the server give its own answer, in place of one that the test may have set for
         // this command.
         game.server.Behave("get_goals");
     },
     true},
    {"get_news", [](Game&) {}, false, nullptr, true},
    {"get_messages_log", [](Game&) {}, false, nullptr, true},
    {"get_all_ads", [](Game&) {}, false, nullptr, true},
    {"register_advertising_id", [](Game&) {}, false, &AllowTracking, true},
};

}  // namespace

// The view stays valid for the whole run, as the table is static.
std::span<const PlayerAction> PlayerActions() {
    return ACTIONS;
}

}  // namespace nestvale::test
