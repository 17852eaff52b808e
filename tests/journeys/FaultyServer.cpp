/*
 * Plays one action as a fresh player, hands the first answer to its command to a fault, and checks
 * that the player can still go on. Play leads: it equips the player on the server, arms the fault
 * before or after the start, runs the action, judges the screen and closes the game. If the outbox
 * still holds a request, it starts the game once more to settle it. The result is the player's
 * wealth on the server afterwards minus that before. The remaining public methods are gestures
 * from which the actions are put together.
 */
#include "FaultyServer.h"

#include <algorithm>
#include <filesystem>

#include "data/BirdData.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Widgets.h"
#include "platform/Packages.h"
#include "rules/ActionManager.h"
#include "screens/breeding/BreedLabItem.h"
#include "server/Outbox.h"
#include "shell/GameScene.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"

namespace nestvale::test {
namespace {

// MOST_DIALOGS bounds the presses of Back, so a dialog that refuses to close fails the check
// instead of looping.
constexpr int LEVEL = 20, MOST_DIALOGS = 4;

}  // namespace

// GoogleTest finds this by its argument's namespace and names an action by its command instead of
// dumping its bytes.
void PrintTo(const PlayerAction& action, std::ostream* out) {
    *out << action.command;
}

// Actions may replace both of these process-wide hooks, which would otherwise outlive the test.
FaultyServer::~FaultyServer() {
    Packages::Use(nullptr);
    Device::SetUrlOpener({});
}

void FaultyServer::TapAll(std::initializer_list<const char*> targets) {
    for (const char* target : targets) Tap(target);
}

void FaultyServer::OpenShop(const std::string& category) {
    Tap("Shop Button");
    Tap("Shop Dialog/Menu/" + category);
}

// Climbs from the label with exactly this text to its nearest ancestor that shows the button, so
// the card must have that button visible.
void FaultyServer::TapOnCard(const std::string& name, const std::string& button) {
    for (const Ref<GameObject>& label : Target("Shop Dialog/Name").FindVisible()) {
        if (Text(label) != name) continue;
        Ref<GameObject> card = label;
        while (!IsVisible({card, button})) card = card->GetParent();
        return Tap({card, button});
    }
    throw std::runtime_error("No card shows " + name);
}

void FaultyServer::OpenBirdPopup() {
    Tap("Bird Tool");
    Tap(GameScene::instance->getBirdById(std::to_string(bird)));
}

void FaultyServer::OpenItemPopup() {
    Tap("Item Tool");
    Tap("ItemObject" + std::to_string(LANTERN));
}

// The chance is changed in the game's own configuration before the lab opens. 0 keeps the special
// band out, 100 forces it.
void FaultyServer::PickPair(int specialChance) {
    DataManager::User().configData.breedProbabilitiesByType.at(1).at(1).specialProb = specialChance;
    Tap("Breed Button");
    for (const auto& row : Find(LayoutManager::BREED_LAB_DIALOG)->GetComponentsInChildren<BreedLabItem>()) {
        if (row->birdData->name == "Kiwi" || row->birdData->name == "Skye") Tap({row, "Picture"});
    }
}

void FaultyServer::SpinForAnEgg() {
    PickPair();
    TapAll({"Start", "Hub"});
    WaitUntil([&] { return IsVisible("Finish") && Find<ui::Button>("Finish")->IsEnabled(); });
}

// Waits for the wheel itself, as some actions spin without SpinForAnEgg.
void FaultyServer::FinishTheEgg() {
    WaitUntil([&] { return IsVisible("Finish") && Find<ui::Button>("Finish")->IsEnabled(); });
    Tap("Finish");
    if (IsVisible(OK)) Tap(OK);
}

// Raises the balance and the pending amount together, so that the game has coins to report when it
// goes to the background.
void FaultyServer::EarnCoinsAndLookAway() {
    constexpr int COINS = 40;
    DataManager::User().coin += COINS;
    ActionManager::instanse->AddPending(MONEY_AMOUNT, COINS);
    MinimizeFor(5s);
}

void FaultyServer::WipeTheCage() {
    const auto& dirts = DataManager::GetInstanse().dirts;
    Tap("Clean Tool");
    Window().Press({640, 360});
    // Spends four frames on each spot, shifted by 0 to 3 pixels so that the pointer keeps moving.
    // With 3 spots, frame 13 gives 13 / 4 % 3 = 0, the first spot, shifted by 1. The list shrinks
    // meanwhile, so its size is read afresh.
    for (int frame = 0; frame < 1000 && !dirts.empty(); ++frame) {
        const Vec2 dirt = Camera::Main().WorldToScreen(dirts.at(frame / 4 % dirts.size())->GetPosition());
        Window().MovePointer(dirt + Vec2(frame % 4));
    }
    Window().Release();
}

void FaultyServer::StartAgain() {
    Start();
    // Another alert is not answered here but left for the caller.
    if (IsOpen(LayoutManager::ALERT_DIALOG) && Shows("Restore Game")) {
        Tap(OK);
    } else if (IsOpen(LayoutManager::AGE_DIALOG)) {
        Type("Age Dialog/Age", "31");
        TapAll({"Female", "Age Dialog/Ok"});
    } else {
        return;
    }
    WaitUntil([this] { return IsAviaryOnScreen() || !OpenDialogs().empty(); });
    Settle();
}

FaultyServer::Wealth FaultyServer::Play(const PlayerAction& action, const Strike& strike, bool mayAlert) {
    // Each play is on a device of its own, with the packs that earlier ones downloaded.
    std::error_code absent;
    std::filesystem::remove(dataFolder.GetPath() / "settings.json", absent);
    // The store keeps settings in memory, so deleting the file alone would not forget them.
    SettingsStore::Reload();
    me = server.CreateReadyPlayer(LEVEL);
    Equip(action, me);
    RememberPlayer(me);
    // Taken after Equip, so that the gifts of the set-up do not count as change.
    const Wealth before = ServerWealth();
    if (action.isSentAtStart) {
        Arm(action, strike);
        Start();
    } else {
        Launch();
        WaitForAviary();
        // Armed once the aviary is up, so that the same command sent during the start does not use
        // up the strike.
        Arm(action, strike);
    }
    action.play(*this);
    Settle();
    Wait(0.1f);
    // Without this, an action that sends nothing would pass as if it had survived the fault.
    EXPECT_TRUE(*hasStruck) << "the command was not sent";
    ExpectWayOn(mayAlert);
    Close();
    // A lost answer leaves its request in the outbox, and the next start sends it again and settles it.
    if (!Outbox(dataFolder.GetPath() / "outbox.json").Entries().empty()) {
        StartAgain();
        Close();
    }

    Wealth change = ServerWealth();
    // After minus before: 50000 coins that become 49900 give -100.
    std::ranges::transform(change, before, change.begin(), std::minus());
    return change;
}

void FaultyServer::Equip(const PlayerAction& action, backend::Id me) {
    server.AddCage(me);
    server.AddItem(me, PRODUCER);
    server.AddItem(me, LANTERN);
    bird = server.AddBird(me, BUDGIE, backend::Gender::Male);
    server.EditPlayer(me, [&](backend::Player& player) {
        player.coins = 50000;
        player.feathers = 500;
        // Relies on the order above: the lantern was added last and the producer just before it.
        backend::Item &producer = player.items.end()[-2], &lantern = player.items.back();
        producer.producesAt = 1;
        producer.position = "dir:1,x:480,y:90,onOff:false,flip:1,zoom:0";
        lantern.position = "dir:1,x:130,y:250,onOff:false,flip:1,zoom:0";
    });
    // Last, so that an action can take away or replace what was given above.
    if (action.prepare) action.prepare(*this, me);
}

void FaultyServer::Arm(const PlayerAction& action, const Strike& strike) {
    hasStruck = std::make_shared<std::atomic<bool>>(false);
    answer = std::make_shared<std::string>();
    backend::LocalServer& plainServer = server;
    plainServer.AfterExchange(
        [=, hasStruck = hasStruck, answer = answer, command = action.command](backend::Exchange& exchange) {
            // The command is compared first, so other exchanges leave the flag alone;
            // exchange(true) then lets just one caller through.
            if (exchange.command != command || hasStruck->exchange(true)) return;
            *answer = exchange.answer;
            // The answer is copied before this call, which may change it.
            strike(exchange);
        });
}

void FaultyServer::ExpectWayOn(bool mayAlert) {
    wasAlerted = IsOpen(LayoutManager::ALERT_DIALOG);
    if (wasAlerted) {
        // An alert with Cancel is a question and needs the caller's leave; one with OK alone is
        // accepted.
        EXPECT_TRUE(mayAlert || !IsVisible(CANCEL)) << Texts("Alert Dialog").front();
        Reach(OK);
        return;
    }
    // A failed ASSERT leaves this method only; Play still closes the game and measures.
    ASSERT_TRUE(GameScene::instance) << "neither the aviary nor an alert";
    const GameScene& scene = *GameScene::instance;
    ASSERT_FALSE(scene.loadingDialog->isOpen) << "the loading screen stays";
    // Allows up to 120 frames, two seconds, for the black screen to go.
    for (int frame = 0; frame < 120 && scene.loadingBlackDialog->isOpen; ++frame) Wait(1 / 60.f);
    ASSERT_FALSE(scene.loadingBlackDialog->isOpen) << "the black screen stays";
    for (int left = MOST_DIALOGS; left > 0 && !OpenDialogs().empty(); --left) PressBack();
    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
}

// Reads the player whom the device remembers now, who may differ from `me` after an action that
// changes players.
FaultyServer::Wealth FaultyServer::ServerWealth() {
    // A start that failed before it knew the player has forgotten them.
    const backend::Player player = server.ReadPlayer(PreferenceManager::GetUserID().empty() ? me : PlayerId());
    return {player.coins,
            player.feathers,
            player.experience,
            std::ssize(player.birds),
            std::ssize(player.items),
            std::ssize(player.cages)};
}

}  // namespace nestvale::test
