/*
 * Drives the whole game once per language from a single parameterised test. The test calls the
 * step methods in a fixed order, and they share one running game, so each step begins with the
 * screen, the chosen tool and the holdings that the step before it left. Shoot takes every picture
 * of the tour and adds the dialogs then open to `shown`, which the end of the test compares with
 * the dialog table. Three players take part one after another: one who goes through the first run,
 * a furnished one for most screens, and one whose cage and inventory are filled. A separate test
 * furnishes a cage and photographs it twelve times.
 */
#include <array>
#include <functional>
#include <map>
#include <set>

#include <fmt/core.h>

#include "creature/BirdAI.h"
#include "data/ConfigData.h"
#include "data/PreferenceManager.h"
#include "engine/Camera.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "rules/RulesFixture.h"
#include "screens/breeding/BreedCompletedDialog.h"
#include "screens/breeding/BreedLabItem.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ShopDialog.h"
#include "screens/social/Chat.h"
#include "screens/social/FriendsBirdDialog.h"
#include "server/Outbox.h"
#include "shell/dialog/DialogTable.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/FullDisk.h"
#include "support/game/ClubSteps.h"

namespace nestvale::test {
namespace {

using backend::Gender;
using backend::Id;
using backend::Place;
using backend::Stage;

/// The languages that the game ships, by the short name of its configuration and the name that the settings store.
const std::map<std::string, std::string> LANGUAGES = {{"en", "English"}, {"es", "Spanish"}, {"ru", "Russian"}};

// The keys serve twice: as the parameters of the test and as the list that the game's own
// configuration must match.
std::vector<std::string> ShortNames() {
    std::vector<std::string> names;
    for (const auto& [shortName, name] : LANGUAGES) names.push_back(shortName);
    return names;
}

// FEATHER_BLOSSOM also forms the name of the object that TheItems taps, so the item must stand in
// the cage and not in the inventory.
constexpr Id LOVEBIRD = 21, MACAW = 41, PEACOCK = 81, FEATHER_BLOSSOM = 361, GIFT_BOX = 419;
constexpr int FEATHERS = 500;
/// A tulip box, a wind chime and a lemon tree wait in the inventory; a paper lantern is wished for.
constexpr std::array<Id, 3> STORED_ITEMS = {503, 393, 516};
constexpr Id WISHED_ITEM = 381;
/// A lemon cockatiel.
constexpr Id STORED_BIRD = 32;
// Held as a string so that the paths of its buttons can be joined to it, as in ALERT + "/Ok".
const std::string ALERT = LayoutManager::ALERT_DIALOG;

/// Plays to every screen of the game by taps, in one language, and saves each as <language>/<name>.png. A text that
/// does not fit, a character the font lacks and a sprite that is missing (a logged error) fail it, and so does a
/// registered dialog that it never had on the screen. `scripts/screens` runs it for every language into build/screens.
class ScreenTour : public RulesFixture, public testing::WithParamInterface<std::string> {
protected:
    // Needs a running scene; Shoot checks the instance before it comes here.
    static GameScene& Scene() { return *GameScene::instance; }

    /// Records which dialogs are on the screen, and saves it. An item of the cage without a picture in its pack fails
    /// it: the cage would show nothing there and say nothing.
    void Shoot(const std::string& name) {
        // A failure here does not end the test, so the picture is still saved and shows the gap.
        // Empty references in the list, and objects without an ItemController, are skipped.
        for (const Ref<GameObject>& object : DataManager::GetInstanse().itemObjects) {
            const Ref<ItemController> item = object ? object->GetComponent<ItemController>() : nullptr;
            if (item && item->spriteRegions.empty()) ADD_FAILURE() << name << ": no picture of " << object->name;
        }
        for (const std::string& dialog : OpenDialogs()) shown.insert(dialog);
        // The chat is recorded by its own open flag, since it can be open while OpenDialogs lists
        // nothing.
        if (GameScene::instance && Scene().chatScript && Scene().chatScript->isOpen) {
            shown.insert(LayoutManager::CHAT_DIALOG);
        }
        Screenshot(GetParam() + "/" + name);
    }

    // Presses the back key once. Callers that may still have several dialogs open repeat the press
    // until OpenDialogs is empty.
    void ShootAndGoBack(const std::string& name) {
        Shoot(name);
        PressBack();
    }

    /// For a dialog that nothing in the game opens: the tour opens it itself, and says so.
    void ShowDirectly(const char* dialog, const std::string& name, const std::function<void()>& show) {
        // The dialog's name is only printed here. Shoot records what really opened, so a `show`
        // that opens nothing still leaves the dialog among those never shown.
        fmt::print("{}: nothing in the game opens it, so the tour shows it directly as direct-{}.png\n", dialog, name);
        show();
        ShootAndGoBack("direct-" + name);
    }

    std::string LanguageName() const { return LANGUAGES.at(GetParam()); }

    // Cards count from 1, and the last has Finish where the others have Skip and Right. With three
    // cards, "Card 1/Skip" is reached and "Card 1/Right" tapped, the same for card 2, then "Card
    // 3/Finish" is both reached and tapped.
    void PageThrough(int cards, const std::string& name) {
        for (int number = 1; number <= cards; ++number) {
            const std::string card = "Card " + std::to_string(number);
            Reach(card + (number < cards ? "/Skip" : "/Finish"));  // once it has slid into place
            Shoot(name + "-" + std::to_string(number));
            Tap(card + (number < cards ? "/Right" : "/Finish"));
        }
    }

    /// A goal that the last step completed.
    void ClaimRewards() {
        // The dialog may come a moment after the step that earned it, and another may follow each
        // claim, hence a wait before every look. With no goal completed this costs one second and
        // does nothing else.
        Wait(1);
        while (IsOpen(LayoutManager::GOAL_COMPLETE)) {
            Shoot("goal-complete");
            Tap("Reward Dialog/Claim");
            Wait(1);
        }
    }

    // The player must already hold on the server whatever the next steps need. The game is closed
    // first, so that the new player and the language are both in place before Launch.
    void StartIn(const std::string& language, Id player) {
        Close();
        RememberPlayer(player);
        PreferenceManager::getInstance().SetLocalizationLanguage(language);
        Launch();
        WaitForAviary();
    }

    Id NewPlayer(int level, const std::string& name) {
        const Id id = server.CreateReadyPlayer(level);
        server.EditPlayer(id, [&](backend::Player& player) { player.name = name; });
        return id;
    }

    /// Takes the gift box out of the inventory into the cage, with these gifts in it.
    void PlaceGiftBox(Id id, const std::vector<std::pair<std::string, Id>>& gifts) {
        // Every gift box goes, wherever it is, along with all earlier gifts, and one box is then
        // added. The order matters: erasing after AddItem would take the new box too. An empty
        // list leaves a box with nothing in it, as for Robin.
        server.EditPlayer(id, [](backend::Player& player) {
            std::erase_if(player.items, [](const backend::Item& item) { return item.kind == GIFT_BOX; });
            player.gifts.clear();
        });
        server.AddItem(id, GIFT_BOX);
        for (const auto& [type, good] : gifts) server.AddGift(id, type, good);
    }

    /// The lower-left corner in the server's frame of 800 x 480.
    void PlaceItem(Id player, Id kind, int x, int y) {
        // Stored items of the same kind stay as they are, and with none in the cage nothing
        // changes. For 400 and 60 the position becomes
        // "dir:1,x:400,y:60,onOff:false,flip:1,zoom:0".
        server.EditPlayer(player, [&](backend::Player& each) {
            for (backend::Item& item : each.items) {
                if (item.kind == kind && item.place == Place::Cage) {
                    item.position = Util::Substitute("dir:1,x:{0},y:{1},onOff:false,flip:1,zoom:0", x, y);
                }
            }
        });
    }

    void PickInLab(const std::string& name) {
        const Ref<GameObject> lab = Find(LayoutManager::BREED_LAB_DIALOG);
        // Inactive rows are searched as well. The name must match exactly and the first match is
        // tapped, so the birds to be paired need names of their own, such as Hen and Rooster.
        for (const auto& row : lab->GetComponentsInChildren<BreedLabItem>(GameObject::Search::IncludeInactive)) {
            if (row->birdData->name == name) return Tap({row, "Picture"});
        }
        throw std::runtime_error("The lab does not list " + name);
    }

    // Finds the card by its data index, not by its place in the pool. One with that index must be
    // there, because the result of the search is dereferenced.
    Ref<FlingerItem> Card(int dataIndex) {
        const auto& cards = Scene().ShopDialogScript->itemsPool;
        return *std::ranges::find(cards, dataIndex, &FlingerItem::itemDataIndex);
    }

    void TheFirstRun(const std::string& language);
    void TheSettingsAndMenus();
    void TheShop();
    // The ids are those that the server gave to the birds when the test added them.
    void TheBirdsAndTheCages(Id egg, Id teen, Id adult);
    void TheItems();
    void TheLab();
    void TheFriends();
    void TheClub();
    void TheGiftsWithoutRoom(const std::string& language);
    void WhatNothingOpens();

    // Gathered across all three players of one run. Each language has its own fixture, so each
    // must show every registered dialog by itself.
    std::set<std::string> shown;
};

void ScreenTour::TheFirstRun(const std::string& language) {
    server.Behave("get_goals");
    PreferenceManager::getInstance().SetLocalizationLanguage(language);
    Launch();
    WaitFor("Age Dialog/Ok", 60);
    EXPECT_EQ(Text("Loading Text"), StringsConstants::loading + "...") << "in the language of the texts that arrived";
    Type("Age Dialog/Age", "31");
    Tap("Female");
    Shoot("start-age");
    // A bare tap on the window with no Settle after it, because the next picture is of the
    // loading: it is taken once more than ten files have been fetched and before the wait for the
    // aviary.
    Window().Tap(Reach("Age Dialog/Ok"));
    WaitUntil([&] { return server.FetchedFiles().size() > 10; });
    Shoot("start-loading");
    WaitForAviary();
    PageThrough(5, "first-run");
    ShootAndGoBack("first-run-gift");
    Wait(3);
    Shoot("first-run-aviary");

    // Only a beginner is shown the kinds of eggs.
    Tap("Breed Button");
    PickInLab("Kiwi");
    PickInLab("Skye");
    Wait(1.5f);
    Shoot("lab-beginner");
    Tap("Egg Types 1");
    ShootAndGoBack("lab-egg-types");
    PressBack();
}

void ScreenTour::TheSettingsAndMenus() {
    // The goals button slides in as the aviary opens.
    WaitUntil(
        [&] { return Distance(Scene().goalButton->GetPosition(), Scene().goalButtonPosition->GetPosition()) < 0.01f; });
    Shoot("aviary");
    Tap("Settings Button");
    Shoot("settings");
    Tap("Language Button");
    ShootAndGoBack("languages");
    Tap("Settings Dialog/Help");
    ShootAndGoBack("help");
    // Going back from the languages leaves the settings open, but after the help and the support
    // they have to be opened again.
    Tap("Settings Button");
    Tap("Settings Dialog/Support");
    ShootAndGoBack("support");
    Tap("Settings Button");
    Tap("Settings Dialog/Tutorial");
    PageThrough(5, "tutorial");

    Tap("Goal Button");
    ShootAndGoBack("goals");
    Tap("News Button");
    Shoot("news");
    Tap("News 2/Tutorial");
    PageThrough(3, "news-card");

    Tap(Scene().screenShotBtn);
    Shoot("photograph");
    Tap("ScreenShot Dialog/Ok");

    EarnNextLevel();
    Shoot("level-up");
    Tap("LevelUp Dialog/Ok");
    // The new level completes a goal.
    WaitUntil([&] { return IsOpen(LayoutManager::GOAL_COMPLETE) || IsOpen(LayoutManager::RATE_DIALOG); });
    // Either dialog may come first. Goals are claimed before the stars are tapped, so that none of
    // their dialogs lies over the rating.
    ClaimRewards();
    Tap("Star 3");
    Shoot("rate");
    Tap("Rate Dialog/Send");
    ShootAndGoBack("rate-support");
    // Picks up goals completed in the meantime, before the advertisement's icon is looked for.
    ClaimRewards();

    WaitFor("Ad Icon");
    Tap("Ad Icon");
    Wait(1);
    Shoot("house-ad");
    Tap("Close Ad");
    Tap("Free Feather Button");
    Wait(2);
    Shoot("rewarded-video");
    PressBack();
    Wait(0.5f);
}

void ScreenTour::TheShop() {
    Tap("Special Offer Button");
    // English is left out because there these words are the right ones. The check comes before
    // ShootAndGoBack, which closes the offer.
    if (GetParam() != "en") {
        EXPECT_FALSE(Shows("Scarlet Macaw")) << "The offer names its goods in the player's language";
        EXPECT_FALSE(Shows("Starter")) << "and its feature";
    }
    ShootAndGoBack("special-offer");
    Tap("Shop Button");
    Shoot("shop");
    // Each category is entered from the menu and left by Back, which returns to the menu for the
    // next one. The loop variable is a std::string, so the comparison with "Inventory" below
    // compares text and not pointers.
    for (const std::string category : {"Featured", "Birds", "Decorations", "Accessories", "Themes", "Inventory"}) {
        Tap("Shop Dialog/Menu/" + category);
        Shoot("shop-" + category);
        if (category == "Inventory") {
            // These two tabs show what the test stored for them: STORED_ITEMS and WISHED_ITEM.
            Tap("StoredItems");
            Shoot("shop-Inventory-items");
            Tap("Wishes");
            Shoot("shop-Inventory-wishes");
        }
        Tap("Shop Dialog/Back");
    }
    Tap("Shop Dialog/Menu/Decorations");
    Tap(Card(1));
    ShootAndGoBack("item-buy");
    Tap("Shop Dialog/Back");
    Tap("Shop Dialog/Menu/Birds");
    // A bird is bought by the button on its card, whereas the decoration above opens by a tap on
    // the card itself.
    Tap({Card(1), "Buy"});
    ShootAndGoBack("bird-buy");
    while (!OpenDialogs().empty()) PressBack();
}

void ScreenTour::TheBirdsAndTheCages(Id egg, Id teen, Id adult) {
    // The scene looks birds up by their id as text.
    const auto bird = [](Id id) { return Scene().getBirdById(std::to_string(id)); };
    Tap("Bird List Button");
    ShootAndGoBack("bird-list");
    // The tool stays chosen after a popup closes, so the birds that follow are tapped without
    // choosing it again.
    Tap("Bird Tool");
    Tap(bird(egg));
    ShootAndGoBack("egg-popup");
    Tap(bird(teen));
    ShootAndGoBack("teen-popup");
    Tap(bird(adult));
    Shoot("adult-popup");
    Tap("Bird Dialog/Rename");
    ShootAndGoBack("bird-rename");
    Tap(bird(adult));
    Tap("Bird Dialog/Move");
    Shoot("alert");
    Tap(ALERT + "/Cancel");
    ShootAndGoBack("cage-switch");
    while (!OpenDialogs().empty()) PressBack();
    {
        // The block bounds the fault. `disk` is declared after `noRoom` and so is destroyed before
        // it, which keeps the error expected for as long as the disk can be full.
        const ExpectedErrors noRoom("The outbox cannot be written");
        FullDisk disk;
        Outbox::Get().SetNote(DataManager::User().id, "tour", Json::object());  // something to write at the step end
        Wait(1);
        Shoot("cannot-save");
        // Room returns before the alert is answered, so that writing can succeed from then on. The
        // note served only to give the outbox something to write, and is erased again.
        disk.hasRoom = true;
        Tap(ALERT + "/Ok");
        Outbox::Get().EraseNote(DataManager::User().id, "tour");
    }

    Tap("Cage View Button");
    Shoot("cages");
    Tap("Cages Dialog/Edit");
    ShootAndGoBack("cages-edit");
    Tap("Cage Name Button");
    ShootAndGoBack("cage-rename");
}

void ScreenTour::TheItems() {
    Tap("Item Tool");
    Tap(Scene().getRandomStick(nullptr));
    ShootAndGoBack("item-properties");
    // With the item tool a tap opens an item's properties; with the hand tool it opens what the
    // item itself offers, here the producer's dialog and the gift box.
    Tap("Hand Tool");
    // The name comes out as "ItemObject361".
    Tap("ItemObject" + std::to_string(FEATHER_BLOSSOM));
    ShootAndGoBack("producer");
    Tap(Scene().GetGiftBoxItem());
    Shoot("gift-box");
    Tap("Gift Row/Claim");
    // The claimed gift is the bird that the test put into the box; its dialog is waited for, not
    // expected at once.
    WaitFor("Claimed Gift Dialog/Ok");
    Shoot("gift-claimed");
    Tap("Claimed Gift Dialog/Ok");
    while (!OpenDialogs().empty()) PressBack();
}

void ScreenTour::TheLab() {
    Tap("Breed Button");
    Shoot("lab");
    PickInLab("Kiwi");
    PickInLab("Skye");
    Wait(1.5f);
    Shoot("lab-pair");
    Tap("Add Elixir");
    ShootAndGoBack("lab-elixirs");

    auto& odds = User().configData.breedProbabilitiesByType.at(1).at(1);
    // `odds` refers to the live configuration, so the change must come before Start. With the
    // chance at zero the first wheel has no special band and this breeding ends in an ordinary
    // egg; the old value is kept for the second one.
    const float specialProb = std::exchange(odds.specialProb, 0.0f);
    // One spin, from whichever button the wheel shows, until it has an outcome: the special label,
    // or a Finish button that can be pressed. Finish can be visible while still disabled, so both
    // are checked.
    const auto spin = [&] {
        Tap(IsVisible("Spin Button") ? "Spin Button" : "Hub");
        WaitUntil([&] {
            return IsVisible("Special Label") || (IsVisible("Finish") && Find<ui::Button>("Finish")->IsEnabled());
        });
    };
    Tap("Start");
    Wait(1);
    spin();
    Wait(0.5f);
    Shoot("lab-wheel");
    Tap("Colored Egg");
    ShootAndGoBack("lab-egg");

    // The alert after Finish does not always come, so it is answered only when open.
    const auto finish = [&] {
        Tap("Finish");
        if (IsOpen(ALERT)) Tap(ALERT + "/Ok");
    };
    finish();
    Wait(1.5f);
    Shoot("lab-hearts");
    ClaimRewards();

    // Another pair, with a wheel that holds the special band.
    odds.specialProb = specialProb;
    // Hen and Rooster were added for this second breeding, as Kiwi and Skye have just been used.
    Tap("Breed Button");
    PickInLab("Hen");
    PickInLab("Rooster");
    Tap("Start");
    Wait(1);
    // Chance decides, so the wheel is spun until the egg stick disappears, which the special band
    // brings about. The first spin happens whatever is visible. Spins 0 to 99 may all miss; at 100
    // the tour gives up instead of running on forever.
    for (int spins = 0; spins == 0 || IsVisible("Egg Stick"); ++spins) {
        if (spins == 100) throw std::runtime_error("The wheel never stopped on its special band");
        spin();
    }
    WaitUntil([&] { return IsOpen(LayoutManager::SPECIAL_ROULETTE_DIALOG); });
    if (GetParam() != "en") {
        EXPECT_FALSE(Shows("Glow Wheel")) << "The wheel is named in the player's language";
    }
    ShootAndGoBack("lab-special-notice");
    Wait(1);
    // The same helper now turns the special wheel, which appears once the notice is closed.
    spin();
    Wait(0.5f);
    Shoot("lab-special-wheel");
    finish();
    ClaimRewards();

    // The log lists both breedings, newest first.
    Tap("Breed Button");
    Tap("Logs Tab");
    WaitFor("Log Entry");
    Tap("Log Entry");
    Wait(1);
    ShootAndGoBack("lab-log");
}

void ScreenTour::TheFriends() {
    Tap("Friends Button");
    Shoot("friends");
    Tap("Community Tab");
    Shoot("friends-community");
    Tap("Profile Tab");
    Shoot("friends-profile");
    Tap("Profile Page/Rename");
    ShootAndGoBack("profile-rename");
    Tap("Friends Tab");
    Tap({RowWith(*this, "Friend Row", "Robin"), "Action"});
    // Robin's name alone would not do, as the friends list already shows it. The visit has begun
    // once the shop button is in reach as well.
    WaitUntil([&] { return CanTap("Shop Button") && Shows("Robin"); });
    Shoot("visit");
    // The box was placed in Robin's cage without gifts; a tap on it during a visit opens the form
    // for sending one.
    Tap(Scene().GetGiftBoxItem());
    Type("Gifts List Dialog/Message Text", "For you");
    ShootAndGoBack("visit-gift");
    Tap("Cage View Button");
    ShootAndGoBack("visit-cages");

    // Must run during the visit, when the first of the bird objects is one of Robin's. The dialog
    // is shown first and filled with the bird afterwards.
    ShowDirectly(LayoutManager::FRIENDS_BIRD_DIALOG, "friend-bird", [] {
        const Ref<BirdAI> friendsBird =
            DataManager::GetInstanse().birdObjects.at(0)->getGameObject()->GetComponent<BirdAI>();
        Scene().friendsBirdDialogScript->Show();
        Scene().friendsBirdDialogScript->InitFriendsBirdDialog(friendsBird);
    });
    Tap("Shop Button");
    WaitForAviary();
}

void ScreenTour::TheClub() {
    Tap("Chat Button");
    Wait(1);
    Shoot("chat-empty");
    // The same button opens and closes the chat. It is photographed twice, before joining a club
    // and after.
    Tap("Chat Button");
    Tap("Club Button");
    Shoot("club-join");
    Tap("Search Tab");
    Type("Search Panel/Search Text", "Night");
    Tap("Search Panel/Search Button");
    WaitFor("Search List/Club Row");
    Shoot("club-search");
    Tap("Inbox Tab");
    WaitFor("Invitation");
    Shoot("club-inbox");
    Tap("Create Tab");
    Shoot("club-create");
    Tap("Form/Browse");
    Shoot("club-flags");
    Tap("Flags/flag-7");
    Tap("Join Tab");
    // An existing club is joined, so the form that was just photographed is never sent.
    Tap(RowWith(*this, "Club Row", "Early Birds"));
    Tap("Club Page/Join");
    // Joining asks for confirmation, and the club's page is only photographed after it.
    Tap(ALERT + "/Ok");
    Shoot("club");
    Tap("Club Page/All Boosts");
    Shoot("club-boosts");
    Tap("Boosts Panel/Back");
    Tap("Club Page/Current Boost");
    Shoot("club-boost");
    Tap("Boost Info Dialog/Close");
    Tap("Clan Dialog/Close");
    Tap("Chat Button");
    Wait(1);
    Shoot("chat");
    Tap("Chat Button");
}

void ScreenTour::TheGiftsWithoutRoom(const std::string& language) {
    const Id player = server.CreateReadyPlayer(5);
    // Adds 28 birds to the cage, beside those a ready player starts with, and the next line puts
    // 12 into the inventory, so that the bird in the gift box has nowhere to go.
    for (int bird = 2; bird < 30; ++bird) server.AddBird(player, 11, Gender::Male, Stage::Adult);
    for (int bird = 0; bird < 12; ++bird) server.AddBird(player, 11, Gender::Male, Stage::Adult, Place::Inventory);
    PlaceGiftBox(player, {{"bird", 12}});
    // Gives the cage the dirt that the Clean Tool is to wipe away. Like the birds, it must be on
    // the server before StartIn launches the game.
    server.EditPlayer(player, [](backend::Player& each) { each.cages.at(0).dirtyAt = 1; });
    StartIn(language, player);
    Wait(1.5f);  // the goal button slides in
    Shoot("full-cage");

    Tap("Clean Tool");
    // A reference and not a copy: the list shrinks as dirt is wiped away, and the loop ends when
    // it is empty.
    const auto& dirts = DataManager::GetInstanse().dirts;
    // The pointer stays down for the whole loop and is released after it, which makes the wiping
    // one long stroke.
    Window().Press({640, 360});
    for (int frame = 0; frame < 2000 && !dirts.empty(); ++frame) {
        // Each dirt is rubbed for four frames in turn, with a shift of 0 to 3 that keeps the
        // pointer moving. With five dirts, frames 0 to 3 go to the first, 4 to 7 to the second,
        // and frame 20 returns to the first. Taking the remainder by the current size keeps the
        // index in range while dirts vanish.
        const Vec2 dirt = Camera::Main().WorldToScreen(dirts.at(frame / 4 % dirts.size())->GetPosition());
        Window().MovePointer(dirt + Vec2(static_cast<float>(frame % 4)));
        if (frame == 30) Shoot("cleaning");
    }
    Window().Release();
    Settle();
    ShootAndGoBack("all-clean");
    Tap("Hand Tool");
    Tap(Scene().GetGiftBoxItem());
    Tap("Gift Row/Claim");
    ShootAndGoBack("gift-no-room");
}

void ScreenTour::WhatNothingOpens() {
    ShowDirectly(LayoutManager::BREED_COMPLETED_DIALOG, "breed-completed",
                 [] { Scene().breedCompletedScript->Show(); });
    // With no dialog left open, the back key asks whether to quit. Cancel keeps the game running.
    PressBack();
    Shoot("quit");
    Tap(ALERT + "/Cancel");
}

TEST_P(ScreenTour, ShowsEveryScreen) {
    const std::string language = LanguageName();
    TheFirstRun(language);
    std::vector<std::string> offered;
    // Read after the first run, by which time the game has loaded its configuration.
    for (const auto& each : DataManager::Config().supportedLanguages) offered.push_back(each.shortName);
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(ShortNames()))
        << "The tour runs in each language that the game offers";

    Id egg = 0, teen = 0, adult = 0;
    // Robin comes first, because Wren's list of friends needs the id.
    const Id robin = NewPlayer(5, "Robin");
    PlaceGiftBox(robin, {});
    const Id me = NewPlayer(3, "Wren");
    server.EditPlayer(me, [&](backend::Player& player) {
        player.coins = 5000;
        player.feathers = FEATHERS;
        player.friends.insert(robin);
    });
    egg = server.AddBird(me, LOVEBIRD, Gender::Female, Stage::Egg);
    teen = server.AddBird(me, MACAW, Gender::Male, Stage::Teen);
    adult = server.AddBird(me, PEACOCK, Gender::Male);
    for (const auto& [name, kind, gender] : {std::tuple{"Hen", 11, Gender::Female}, {"Rooster", 13, Gender::Male}}) {
        server.AddBird(me, kind, gender);
        // Names the bird just added, which is the last in the player's list. PickInLab finds it by
        // this name.
        server.EditPlayer(me, [birdName = name](backend::Player& player) { player.birds.back().name = birdName; });
    }
    server.AddItem(me, FEATHER_BLOSSOM);
    for (const Id stored : STORED_ITEMS) server.AddItem(me, stored, Place::Inventory);
    server.AddItem(me, WISHED_ITEM, Place::WishList);
    server.AddBird(me, STORED_BIRD, Gender::Female, Stage::Adult, Place::Inventory);
    PlaceGiftBox(me, {{"bird", 21}});
    // The two stand far apart in the frame of 800, at 400 and 690, so that each can be tapped
    // without the other in the way.
    PlaceItem(me, FEATHER_BLOSSOM, 400, 60);
    PlaceItem(me, GIFT_BOX, 690, 60);
    StartIn(language, me);

    TheSettingsAndMenus();
    TheShop();
    TheBirdsAndTheCages(egg, teen, adult);
    TheItems();
    TheLab();
    TheFriends();
    TheClub();
    WhatNothingOpens();
    // Comes last because it closes Wren's game and goes on as another player.
    TheGiftsWithoutRoom(language);

    std::vector<std::string> neverShown;
    for (const DialogTable::Entry& entry : DialogTable::Entries()) {
        if (!shown.contains(entry.name)) neverShown.push_back(entry.name);
    }
    EXPECT_THAT(neverShown, testing::IsEmpty()) << "The tour never had these registered dialogs on the screen";
}

/// The README's picture of a furnished cage: screens/readme/aviary-<second>.png, of which the best is picked by eye.
TEST_F(RulesFixture, AFurnishedCageForTheReadme) {
    struct Placed {
        Id kind;
        int x, y;
    };
    // Perches up high and apart, so that the birds spread out; the ground things along the front.
    const std::vector<Placed> items = {{304, 110, 60}, {302, 290, 260}, {305, 480, 240}, {301, 660, 210},
                                       {321, 320, 40}, {502, 40, 50},   {503, 440, 35},  {505, 215, 40}};
    StartAsPlayer(12, [&](Id me) {
        // Empties the cage of items and birds, so that it holds nothing but what is added below.
        server.EditPlayer(me, [](backend::Player& player) {
            std::erase_if(player.items, [](const backend::Item& item) { return item.place == Place::Cage; });
            player.birds.clear();
        });
        for (const Placed& item : items) server.AddItem(me, item.kind);
        server.EditPlayer(me, [&](backend::Player& player) {
            // Lines the player's items up with `items`. The cage was emptied, so its items are
            // just the eight added, and a stable sort keeps them in the order of adding. This
            // relies on Place::Cage sorting before the other places: then index 0 is kind 304 and
            // gets x 110 and y 60.
            std::ranges::stable_sort(player.items, {}, &backend::Item::place);
            for (std::size_t i = 0; i < items.size(); ++i) {
                player.items.at(i).position =
                    Util::Substitute("dir:1,x:{0},y:{1},onOff:false,flip:1,zoom:0", items[i].x, items[i].y);
            }
        });
        for (const Id kind : {11, 21, 41, 51, 81}) server.AddBird(me, kind, Gender::Male);
    });
    // The birds move between the pictures, so twelve are taken a second apart to choose from.
    for (int second = 1; second <= 12; ++second) {
        Wait(1);
        Screenshot("readme/aviary-" + std::to_string(second));
    }
}

// Each test ends in its language's short name, as in Languages/ScreenTour.ShowsEveryScreen/ru,
// which a filter can pick out.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTour, testing::ValuesIn(ShortNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace nestvale::test
