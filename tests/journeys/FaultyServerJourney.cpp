// Each action of the player against each way in which the server can fail it after it has applied the command.

#include <algorithm>
#include <atomic>

#include <nlohmann/json.hpp>

#include "data/BirdData.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "rules/ActionManager.h"
#include "screens/breeding/BreedLabItem.h"
#include "shell/GameScene.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "support/game/ClubSteps.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using backend::Exchange;
using backend::Id;

constexpr Id BUDGIE = 11, PRODUCER = 361, LANTERN = 381, GIFT_BOX = 419;
constexpr int LEVEL = 20, MOST_DIALOGS = 4;
constexpr const char* OK = "Alert Dialog/Ok";
constexpr const char* CANCEL = "Alert Dialog/Cancel";

/// Turns every number into a word and every text into a list.
void Mistype(Json& value) {
    if (!value.is_structured()) {
        value = value.is_string() ? Json::array() : Json("many");
        return;
    }
    for (Json& part : value) Mistype(part);
}

/// Without the balances: damage to those raises the alert for any command, and would hide what its own handler does.
void MistypeAnswer(Exchange& exchange) {
    Json answer = Json::parse(exchange.answer);
    if (answer.is_object()) answer.erase("events");
    Mistype(answer);
    exchange.answer = answer.dump();
}

struct Fault {
    const char* name;
    void (*strike)(Exchange&);
    /// Whether the player must not notice it at all.
    bool isHarmless = false;
};

const Fault FAULTS[] = {
    {"dropped connection", [](Exchange& exchange) { exchange.drop = true; }, true},
    {"status 500", [](Exchange& exchange) { exchange.status = 500; }},
    {"garbage", [](Exchange& exchange) { exchange.answer = "<html>\xff{"; }},
    {"keys left out", [](Exchange& exchange) { exchange.answer = "{}"; }},
    {"keys mistyped", &MistypeAnswer},
};

class FaultyServer;

struct PlayerAction {
    const char* command;
    void (*play)(FaultyServer&);
    /// The server draws the reward by lot, so two plays do not compare.
    bool isRewardDrawn = false;
    void (*prepare)(TestServer&, Id) = nullptr;
};

void PrintTo(const PlayerAction& action, std::ostream* out) {
    *out << action.command;
}

class FaultyServer : public Journey, public testing::WithParamInterface<PlayerAction> {
public:
    /// Coins, feathers, birds, items and cages, as the server has them.
    using Wealth = std::array<std::int64_t, 5>;

    void TapAll(std::initializer_list<const char*> targets) {
        for (const char* target : targets) Tap(target);
    }
    void OpenShop(const std::string& category) {
        Tap("Shop Button");
        Tap("Shop Dialog/Menu/" + category);
    }
    /// In the card of the shop that bears that name.
    void TapOnCard(const std::string& name, const std::string& button) {
        for (const Ref<GameObject>& label : Target("Shop Dialog/Name").FindVisible()) {
            if (Text(label) != name) continue;
            Ref<GameObject> card = label;
            while (!IsVisible({card, button})) card = card->GetParent();
            return Tap({card, button});
        }
        throw std::runtime_error("No card shows " + name);
    }
    void OpenBirdPopup() {
        Tap("Bird Tool");
        Tap(GameScene::instance->getBirdById(std::to_string(bird)));
    }
    void OpenItemPopup() {
        Tap("Item Tool");
        Tap("ItemObject" + std::to_string(LANTERN));
    }
    void SpinForAnEgg() {
        DataManager::User().configData.breedProbabilitiesByType.at(1).at(1).specialProb = 0;
        Tap("Breed Button");
        for (const auto& row : Find(LayoutManager::BREED_LAB_DIALOG)->GetComponentsInChildren<BreedLabItem>()) {
            if (row->birdData->name == "Kiwi" || row->birdData->name == "Skye") Tap({row, "Picture"});
        }
        TapAll({"Start", "Hub"});
        WaitUntil([&] { return IsVisible("Finish") && Find<ui::Button>("Finish")->IsEnabled(); });
    }
    void EarnCoinsAndLookAway() {
        constexpr int COINS = 40;
        DataManager::User().coin += COINS;
        ActionManager::instanse->sendingMoney += COINS;
        MinimizeFor(5s);
    }
    void WipeTheCage() {
        const auto& dirts = DataManager::GetInstanse().dirts;
        Tap("Clean Tool");
        Window().Press({640, 360});
        for (int frame = 0; frame < 1000 && !dirts.empty(); ++frame) {
            const Vec2 dirt = Camera::Main().WorldToScreen(dirts.at(frame / 4 % dirts.size())->GetPosition());
            Window().MovePointer(dirt + Vec2(frame % 4));
        }
        Window().Release();
    }

protected:
    /// Plays the action as a new player, lets `strike` at the first answer to its command, and gives what it changed.
    Wealth Play(void (*strike)(Exchange&), bool mayAlert) {
        StartAsPlayer(LEVEL, [this](Id me) { Equip(me); });
        const Wealth before = ServerWealth();
        Arm(strike);
        GetParam().play(*this);
        Settle();
        Wait(0.1f);
        EXPECT_TRUE(*hasStruck) << "the command was not sent";
        ExpectWayOn(mayAlert);
        Close();

        Wealth change = ServerWealth();
        std::ranges::transform(change, before, change.begin(), std::minus());
        return change;
    }

private:
    void Equip(Id me) {
        server.AddCage(me);
        server.AddItem(me, PRODUCER);
        server.AddItem(me, LANTERN);
        bird = server.AddBird(me, BUDGIE, backend::Gender::Male);
        server.EditPlayer(me, [&](backend::Player& player) {
            player.coins = 50000;
            player.feathers = 500;
            backend::Item &producer = player.items.end()[-2], &lantern = player.items.back();
            producer.producesAt = 1;
            producer.position = "dir:1,x:480,y:90,onOff:false,flip:1,zoom:0";
            lantern.position = "dir:1,x:130,y:250,onOff:false,flip:1,zoom:0";
        });
        if (GetParam().prepare) GetParam().prepare(server, me);
    }

    /// Takes the place of the test server's own hook, whose faults cannot end after one answer.
    void Arm(void (*strike)(Exchange&)) {
        hasStruck = std::make_shared<std::atomic<bool>>(false);
        backend::LocalServer& plainServer = server;
        plainServer.AfterExchange([strike, hasStruck = hasStruck, command = GetParam().command](Exchange& exchange) {
            if (exchange.command == command && !hasStruck->exchange(true)) strike(exchange);
        });
    }

    /// The player can answer an alert, or get back to the aviary.
    void ExpectWayOn(bool mayAlert) {
        if (IsOpen(LayoutManager::ALERT_DIALOG)) {
            EXPECT_TRUE(mayAlert || !IsVisible(CANCEL)) << Texts("Alert Dialog").front();
            Reach(OK);
            return;
        }
        const GameScene& scene = *GameScene::instance;
        ASSERT_FALSE(scene.loadingDialog->isOpen) << "the loading screen stays";
        for (int frame = 0; frame < 120 && scene.loadingBlackDialog->isOpen; ++frame) Wait(1 / 60.f);
        ASSERT_FALSE(scene.loadingBlackDialog->isOpen) << "the black screen stays";
        for (int left = MOST_DIALOGS; left > 0 && !OpenDialogs().empty(); --left) PressBack();
        EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
    }

    Wealth ServerWealth() {
        const backend::Player player = ServerPlayer();
        return {player.coins, player.feathers, std::ssize(player.birds), std::ssize(player.items),
                std::ssize(player.cages)};
    }

    std::shared_ptr<std::atomic<bool>> hasStruck;
    Id bird = 0;
};

void SoilTheCage(TestServer& server, Id me) {
    server.EditPlayer(me, [](backend::Player& player) { player.cages.at(0).dirtyAt = 1; });
}

void PutAGiftInTheBox(TestServer& server, Id me) {
    server.EditPlayer(me, [](backend::Player& player) {
        std::erase_if(player.items, [](const backend::Item& item) { return item.kind >= PRODUCER; });
    });
    server.AddItem(me, GIFT_BOX);
    server.EditPlayer(me, [](backend::Player& player) { player.gifts.clear(); });
    server.AddGift(me, "coin", 70);
}

const PlayerAction ACTIONS[] = {
    {"buy_item",
     [](auto& game) {
         game.OpenShop("Decorations");
         game.TapOnCard("Tulip Box", "Buy");
         game.Tap(std::string(LayoutManager::ITEM_BUY_DIALOG) + "/Buy");
     }},
    {"buy_theme",
     [](auto& game) {
         game.OpenShop("Themes");
         game.TapOnCard("Moonlit Garden", "Buy");
         game.Tap(std::string(LayoutManager::ITEM_BUY_DIALOG) + "/Buy");
     }},
    {"buy_parrot",
     [](auto& game) {
         game.OpenShop("Birds");
         game.TapAll({"Shop Dialog/Buy", "Bird Buy Dialog/Buy"});
     }},
    {"sell_parrot",
     [](auto& game) {
         game.OpenBirdPopup();
         game.TapAll({"Bird Dialog/Sell", OK});
     }},
    {"sell_item",
     [](auto& game) {
         game.OpenItemPopup();
         game.TapAll({"Sell", OK});
     }},
    {"add_cage",
     [](auto& game) {
         game.TapAll({"Cage View Button", "Cages Dialog/Cage 3", OK});
     }},
    {"set_open_chest", [](auto& game) { game.Tap("ItemObjectChest"); }, true},
    {"claim_pearl", [](auto& game) { game.Tap("ItemObject" + std::to_string(PRODUCER)); }},
    {"breeding_new",
     [](auto& game) {
         game.SpinForAnEgg();
         game.Tap("Finish");
         if (game.IsVisible(OK)) game.Tap(OK);
     }},
    {"sync_cage", [](auto& game) { game.EarnCoinsAndLookAway(); }},
    {"clean_cage", [](auto& game) { game.WipeTheCage(); }, false, &SoilTheCage},
    {"open_easter_gift",
     [](auto& game) {
         game.Tap(GameScene::instance->GetGiftBoxItem());
         game.Tap("Gift Row/Claim");
     },
     false, &PutAGiftInTheBox},
    {"set_inventory_flag",
     [](auto& game) {
         game.OpenItemPopup();
         game.TapAll({"Move", OK});
     }},
    {"change_item_cage",
     [](auto& game) {
         game.OpenItemPopup();
         game.TapAll({"Move", CANCEL, "Cages Switch Panel/Cage 2"});
     }},
    {"change_parrot_cage",
     [](auto& game) {
         game.OpenBirdPopup();
         game.TapAll({"Bird Dialog/Move", CANCEL, "Cages Switch Panel/Cage 2"});
     }},
    {"add_clan",
     [](auto& game) {
         game.Tap("Club Button");
         CreateClub(game, "Club " + std::to_string(game.PlayerId()));
     }},
    {"get_cage_info",
     [](auto& game) {
         game.TapAll({"Cage View Button", "Cages Dialog/Cage 2"});
         game.Wait(1);
     }},
    {"change_cage_order",
     [](auto& game) {
         game.TapAll({"Cage View Button", "Cages Dialog/Edit", "Cages Dialog/Cage 2/Make First", OK});
     }},
    {"set_wish_flag",
     [](auto& game) {
         game.OpenShop("Decorations");
         game.TapOnCard("Potted Fern", "Wish");
     }},
    {"get_cross_breeded_parrots",
     [](auto& game) {
         game.TapAll({"Breed Button", "Logs Tab"});
     }},
    {"get_clan_list", [](auto& game) { game.Tap("Club Button"); }},
    {"join_clan",
     [](auto& game) {
         FindClub(game, "Early Birds");
         game.TapAll({"Club Page/Join", OK});
     }},
    {"get_random_users",
     [](auto& game) {
         game.TapAll({"Friends Button", "Community Tab"});
     }},
    {"add_neighbor",
     [](auto& game) {
         game.TapAll({"Friends Button", "Community Tab", "Community Page/Action"});
     }},
    {"set_parrot_name",
     [](auto& game) {
         game.OpenBirdPopup();
         game.Tap("Bird Dialog/Rename");
         game.Type("RenameContainer/Name", "Pip");
         game.Tap("RenameContainer/Rename");
     }},
    {"set_cage_name",
     [](auto& game) {
         game.Tap("Cage Name Button");
         game.Type("CageRenameContainer/Name", "Attic");
         game.Tap("CageRenameContainer/Rename");
     }},
};

TEST_P(FaultyServer, TheGameGoesOnOrAlertsAndNothingIsPaidTwice) {
    server.Answer("get_goals", "[]");
    const Wealth due = Play([](Exchange&) {}, false);

    const ExpectedErrors anyError;
    for (const Fault& fault : FAULTS) {
        SCOPED_TRACE(fault.name);
        const Wealth change = Play(fault.strike, !fault.isHarmless);
        if (GetParam().isRewardDrawn) continue;
        if (fault.isHarmless) {
            EXPECT_EQ(change, due);
        }
        for (std::size_t kind = 0; kind < due.size(); ++kind) {
            EXPECT_THAT(change[kind], testing::AnyOf(due[kind], 0)) << "kind " << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultyServer, testing::ValuesIn(ACTIONS),
                         [](const auto& row) { return std::string(row.param.command); });

}  // namespace
}  // namespace nestvale::test
